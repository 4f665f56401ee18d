// The fixture for tests of the tool scenes.
#pragma once

#include "tests/support/online_test.h"

class ToolSceneTest : public OnlineTest {
protected:
    static constexpr int kSettleFrames = 30;

    /// Waits until its boot has activated the tool.
    static void Open(const std::string& scene, int frames = kSettleFrames) {
        ASSERT_TRUE(Scenes::LoadNow(scene));
        ASSERT_TRUE(StepUntil([&] { return IsShown(scene + "/Tool"); }, 120));
        Step(frames);
    }
    static void Press(std::string_view button) {
        Tap(button);
        Step(kSettleFrames);
    }
};
