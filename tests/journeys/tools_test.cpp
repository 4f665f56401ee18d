/*
 * Opens test and tool scenes directly by name, without title or lobby, and plays through them with
 * their own buttons. The fixtures differ only in the scene they pass to the game, and the tests
 * share no state.
 */
#include "tests/support/journey.h"

namespace {

class BoxOpenScene : public Journey {
protected:
    BoxOpenScene() : Journey({"--scene", "sc_test_boxopen"}) {}
};

class NumberScene : public Journey {
protected:
    NumberScene() : Journey({"--scene", "sc_test_numbers"}) {}
};

class ToolStage : public Journey {
protected:
    ToolStage() : Journey({"--scene", "sc_tool_stage"}) {}
};

class ChallengeScene : public Journey {
protected:
    ChallengeScene() : Journey({"--scene", "sc_test_sfg"}) {}
};

// Close and Fast have to lead back to a box that can be opened, so a second round is possible.
TEST_F(BoxOpenScene, BoxIsOpenedAndOpenedAgain) {
    mGame.Tap("OpenAll");
    mGame.WaitText("Meteor");
    mGame.Step(120);
    mGame.Shot("sc_test_boxopen");
    mGame.Tap("Buttons/Close");
    mGame.Tap("Fast");
    mGame.WaitShown("OpenAll");
}

TEST_F(NumberScene, NumbersFollowTheirButtons) {
    for (const char* button : {"Set", "Increase", "Fractions"}) mGame.Tap(button);
    mGame.Step(90);
    mGame.Shot("sc_test_numbers");
    EXPECT_TRUE(mGame.Look().Shows("Gate Guard"));
    mGame.Tap("Hide");
    // Looked at right after the tap, with no wait: hiding has to take effect at once.
    EXPECT_FALSE(mGame.Look().Shows("Gate Guard"));
}

TEST_F(ToolStage, LoadsTwoModelsAndPlaysAndStopsAScript) {
    for (const char* button :
         {"Editor/Next", "Editor/Next", "Target/Previous", "Script/Previous", "Loops/Previous", "Play"})
        mGame.Tap(button);
    EXPECT_EQ(mGame.Look().TextOf("Editor/Value"), "ysolt");
    // Only the start of the status is compared, because the rest may change while the script
    // plays.
    mGame.WaitUntil([](const View& view) { return view.TextOf("Status").starts_with("Loop"); });
    mGame.Step(20);
    mGame.Shot("sc_tool_stage");
    mGame.Tap("Stop");
    EXPECT_EQ(mGame.Look().TextOf("Status"), "Stopped, x1");
}

TEST_F(ChallengeScene, StartsAChallengeWithoutASignIn) {
    mGame.WaitScene("sc_ingame");
    // The condition also acts: each time it is asked, it taps away one more piece of guidance,
    // until the dice can be rolled.
    mGame.WaitUntil([&](const View& view) {
        // The guidance waits for taps.
        mGame.Pointer("tap", {640, 120});
        return view.CanTouch("Dice/Roll");
    });
    mGame.Shot("sc_test_sfg");
}

}  // namespace
