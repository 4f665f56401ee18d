/*
 * Taps, types and scrolls in the widget gallery: a dialog blocks what is behind it, and a drag is
 * not a tap.
 */
#include "tests/support/game.h"

TEST(UiGallery, APlayerTapsTypesAndScrolls) {
    Game game({"--scene", "ui_gallery"});
    game.TapText("Dialog");
    game.WaitShown("Dialog/Frame");
    EXPECT_FALSE(game.Look().CanTouch("Controls/Play"));
    EXPECT_FALSE(game.Try("tap", "path", "Controls/Play"));
    game.Key("escape");
    game.Tap("Controls/Play");
    game.WaitText("Play clicked");

    game.Tap("Nickname");
    game.Type("용사님");
    // Removes one whole syllable, which is three bytes in UTF-8, not a single byte.
    game.Key("backspace");
    game.Key("enter");
    EXPECT_EQ(game.Look().TextOf("Status"), "Welcome, 용사");

    const Vector2 list = game.Look().Find("Ranking")->Centre();
    EXPECT_FALSE(game.Look().Shows("Challenger 8"));
    // An upward drag of 200 brings later rows into view.
    game.Drag(list + Vector2(0, 100), list - Vector2(0, 100));
    game.WaitText("Challenger 8");
    EXPECT_EQ(game.Look().TextOf("Status"), "Welcome, 용사");
    game.Shot("ui_gallery");
}
