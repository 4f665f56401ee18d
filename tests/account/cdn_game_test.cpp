/*
 * Plays the dice popup through taps and stepped time, and checks the score text against the die
 * face turned to the player. The fixture opens the popup and taps Play, so a test body starts
 * inside a running game.
 */
#include "account/title/cdn_game_popup.h"
#include "tests/support/game_test.h"

namespace {

class DiceGame : public GameTest {
protected:
    DiceGame() : mGame(Boot()->CreatePopup<uCDNGamePopup>("prefabUI/Popup/prPopup_CDNGame", 0)) {
        mGame->Initialize();
        StepSeconds(0.5);
        Tap("First/Play");
    }

    static int Score() { return std::stoi(TextOf("Score/Value")); }

    /// The face that is turned to the player.
    int ShownFace() const {
        const auto towardsPlayer = [this](int face) {
            return mGame->Object()->FindBelow(Format("Face{0}", face))->Forward().z;
        };
        // The projection ranks the faces by the z of their forward vector, so the largest z names
        // the face shown.
        return std::ranges::max({1, 2, 3, 4, 5, 6}, {}, towardsPlayer);
    }

    Ref<uCDNGamePopup> mGame;
};

TEST_F(DiceGame, ScoresTheFaceThatItShowsAndDoublesARepeat) {
    int best = 0, repeats = 0;
    for (int play = 0; play < 4; ++play) {
        int expected = 0, last = 0;
        for (int roll = 0; roll < 12; ++roll) {
            Tap("Body/Hold");
            Tap("Body/Hold");  // still rolling
            StepSeconds(0.7);
            const int face = ShownFace();
            repeats += face == last;
            // std::exchange stores the new face and hands back the previous one, so faces 4, 4, 2
            // score 4 + 8 + 2 = 14. Since last starts at 0, the first roll can't count as a
            // repeat.
            expected += std::exchange(last, face) == face ? 2 * face : face;
            ASSERT_EQ(Score(), expected);
        }
        best = std::max(best, expected);
        ASSERT_TRUE(StepUntil([] { return IsShown("Again/Play"); }));
        Tap("Again/Play");
        EXPECT_EQ(TextOf("Best/Value"), std::to_string(best));
    }
    // Without a repeat among the 48 rolls, the doubling would go unchecked.
    EXPECT_GT(repeats, 0);
}

TEST_F(DiceGame, AHeldDieRollsWhenTheLastPlayEnds) {
    mGame->OnPress_Game();
    mGame->StopRestart();
    StepSeconds(uCDNGamePopup::sfGameTime + 1);
    EXPECT_EQ(Score(), ShownFace());
    EXPECT_EQ(TextOf("Time/Value"), "0.00");
    EXPECT_TRUE(IsShown("Body/Over") && !IsShown("Again/Play"));

    mGame->OnClick_Game();
    EXPECT_EQ(mGame->GameState(), uCDNGamePopup::E_GAME_STATE::eGS_RESTART);
}

}  // namespace
