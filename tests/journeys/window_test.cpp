// The game in a real window on a virtual X display, with the pointer and keyboard of that display.

#include "platform/core/text.h"
#include "tests/support/game.h"
#include "tests/support/virtual_display.h"

namespace {

/// The window fills the display, so its pixels are the display's.
void Click(Game& game, std::string_view path) {
    const View view = game.WaitUntil([&](const View& now) { return now.CanTouch(path); });
    const glm::ivec2 at = view.Find(path)->Centre();
    ASSERT_EQ(std::system(Format("xdotool mousemove {0} {1} click 1", at.x, at.y).c_str()), 0);
}

TEST(Window, TakesClicksAndKeysFromTheDisplay) {
    const VirtualDisplay display;
    {
        Game game({"--scene", "ui_gallery"}, Game::Display::Window);
        Click(game, "Controls/Play");
        game.WaitText("Play clicked");

        Click(game, "Nickname");
        game.WaitUntil([&](const View&) { return game.Try("type", "text", "Sir "); });
        ASSERT_EQ(std::system("xdotool key D i c e Return"), 0);
        game.WaitText("Welcome, Sir Dice");
    }
}

}  // namespace
