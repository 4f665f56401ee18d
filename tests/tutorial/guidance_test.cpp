/*
 * Drives the tutorial guide over a small stage of two buttons and a hidden object, and watches
 * what it shows, blocks and reports. Tests build action lists with Act and Say, and Load or Write
 * stores them as a JSON resource for the guide to read. Actions that share a group number play
 * together, and a group must finish before the next begins. Clicks that reach the buttons and
 * completed callbacks are recorded in the fixture, so a test can tell a blocked tap from one let
 * through.
 */
#include "account/player_manager.h"
#include "frame/widgets/scale_bg_label.h"
#include "platform/core/json.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_root.h"
#include "tests/support/online_test.h"
#include "tutorial/tutorial_manager.h"

namespace {

// The numbers are the `actionType` values in tutorial files, counting up from 1 to 8 for
// functions.
enum Kind { kHighlight = 1, kMessage, kTooltip, kResource, kEnable, kDisable, kLock, kFunction };

uActionData Act(int group, int kind, std::string objectName = "", int seconds = 0, std::string key = "") {
    return {.Index = group,
            .actionType = kind,
            .actionName = "",
            .timesec = seconds,
            .objectName = std::move(objectName),
            .gskey = std::move(key)};
}

// The text to show goes into `gskey`, and the delay into the same field as the seconds of other
// actions.
uActionData Say(int group, std::string text, int delay = 0) {
    return Act(group, kMessage, "", delay, std::move(text));
}

// Logs in before anything else and turns skip mode off, since in that mode Play ends at once.
class GuidanceTest : public OnlineTest {
protected:
    GuidanceTest() {
        LogIn();
        Guide()->bSkipTuto = false;
        Build(R"(<ui name="Stage">
                   <button name="Wanted" text="Wanted"/>
                   <button name="Other" text="Other" at="500 0"/>
                   <object name="Hidden" active="false"/>
                 </ui>)");
        for (const char* name : {"Wanted", "Other"})
            Scenes::Find(name)->GetComponent<Button>()->onClick.Add([this, name] { mClicks.push_back(name); });
    }

    static Ref<sMGRTutorial> Guide() { return sMGRTutorial::Instance(); }
    static void Write(const std::string& name, std::vector<uActionData> actions) {
        const uTutorialData file{true, 700, 400, std::move(actions)};
        AddResources({{std::string(sMGRTutorial::kFolder) + name + ".json", ToJson(file)}});
    }
    static void Load(std::vector<uActionData> actions) {
        // Stored as "Sample.json" but asked for as "Sample.txt": the guide finds the JSON resource
        // under the name with the old ending.
        Write("Sample", std::move(actions));
        Guide()->LoadActionList("Sample.txt");
    }
    static void TapAndWait(std::string_view path) {
        // Lets the guide settle before the tap, and react to it after. Each call therefore adds a
        // second to the timings that tests count.
        StepSeconds(0.5);
        Tap(path);
        StepSeconds(0.5);
    }
    Action Count() {
        return [this] { ++mCallbacks; };
    }

    LogCapture mLog;
    std::vector<std::string> mClicks;
    int mCallbacks = 0;
};

TEST_F(GuidanceTest, StepsPlayInTheOrderOfTheirFirstAppearanceAndReportTheTutorial) {
    sMGRPlayer::Instance()->CreateTutorialList();
    // Group 3 appears first, then 1, then 2, and they play in that order whatever their numbers.
    // The kind 77 and the misspelt function must not hold up group 1.
    Write("TutorialData_Training_4",
          {Say(3, "first"), Act(1, kHighlight, "Wanted"), Act(3, kEnable, "Hidden"), Act(1, 77),
           Act(1, kFunction, "Misspelt"), Act(2, kTooltip, "Sideways", 3, "last"), Act(2, kDisable, "Other")});
    Guide()->LoadActionList(212);
    Guide()->Play(false, Count());
    EXPECT_TRUE(mLog.Has("Misspelt"));
    EXPECT_EQ(TextOf("Message/Bubble/Label"), "first");
    EXPECT_TRUE(IsShown("Hidden"));

    TapAndWait("Wanted");
    EXPECT_EQ(Guide()->CurrentActionIndex(), 1) << "the message has taken the tap";
    Shot("highlight");
    // While "Wanted" is highlighted a tap on "Other" is swallowed, so just one click is recorded.
    TapAndWait("Other");
    TapAndWait("Wanted");
    EXPECT_THAT(mClicks, testing::ElementsAre("Wanted"));
    EXPECT_FALSE(Guide()->IsLockCamera());
    EXPECT_FALSE(IsShown("Other"));

    // The tooltip lasts 3 seconds and half a second went by in the last TapAndWait: 0.5 + 2.3 =
    // 2.8 still shows it, and another 0.3 ends it.
    StepSeconds(2.3);
    EXPECT_TRUE(IsTextShown("last"));
    StepSeconds(0.3);
    EXPECT_FALSE(Guide()->IsPlaying());
    EXPECT_TRUE(StepUntil([] { return sMGRPlayer::Instance()->IsCompleteTutorial(212); }));
    EXPECT_EQ(mCallbacks, 1);
}

TEST_F(GuidanceTest, TheSkipButtonAsksBeforeItEndsTheTutorial) {
    // With a delay of -1 a tap on the message does not finish it, which leaves the skip button as
    // the way out.
    Load({Say(1, "unskippable but for the button", -1)});
    Guide()->Play(false, Count());
    TapAndWait("Message");
    TapAndWait("prTutorialUI/Skip");
    // Cancelling must leave the tutorial running, so that the button can be used again below.
    TapAndWait("OkCancelRow/Cancel");
    EXPECT_TRUE(Guide()->IsPlaying());

    TapAndWait("prTutorialUI/Skip");
    TapAndWait("OkCancelRow/Ok");
    EXPECT_EQ(mCallbacks, 1);
    EXPECT_FALSE(Guide()->IsLockCamera());
    EXPECT_FALSE(IsShown("prTutorialUI/Skip"));
}

TEST_F(GuidanceTest, AMessageDimsTheScreenButWhatThePointerShowsIsNotDarkened) {
    Load({Say(1, "look"), Act(2, kHighlight, "Wanted"), Say(3, "again")});
    Guide()->Play(false, Count());
    StepSeconds(0.5);
    const auto dim = Scenes::Find("prTutorialUI/CommonDim")->GetComponent<Sprite>();
    const float messageDim = dim->Alpha();
    EXPECT_GT(messageDim, 0);

    TapAndWait("Message");
    ASSERT_TRUE(IsShown("prTutorialUI/Pointer"));
    EXPECT_TRUE(IsShown("prTutorialUI/CommonDim"));
    // The dim object stays shown while its alpha is 0, so visibility alone would not tell the two
    // states apart.
    EXPECT_EQ(dim->Alpha(), 0) << "the pointer's own shade has a hole over the button";

    TapAndWait("Wanted");
    EXPECT_TRUE(IsTextShown("again"));
    EXPECT_EQ(dim->Alpha(), messageDim);
}

TEST_F(GuidanceTest, ATutorialThatDidNotLoadIsNotReported) {
    sMGRPlayer::Instance()->CreateTutorialList();
    AddResources({{std::string(sMGRTutorial::kFolder) + "TutorialData_Lobby_Craft.json", "{broken"}});
    // Two of these types end with no data and one is not defined. Complete is called after each,
    // to show that it sends nothing for a tutorial that was never loaded.
    for (const int type : {206, 202, 211}) {
        Guide()->LoadActionList(type);
        Guide()->Complete();
    }
    // Leaves time for a request to reach the server before the list is expected to be empty.
    StepSeconds(1);
    EXPECT_EQ(mLog.Count("@@ tutorial data is null"), 2);
    EXPECT_TRUE(mLog.Has("Undefine Tutorial Type"));
    EXPECT_THAT(mStandIn.Requests("AchieveTutorCompleteReq"), testing::IsEmpty());
}

TEST_F(GuidanceTest, EveryOneShotGroupCallsBackOnceHoweverItEnds) {
    Guide()->bSkipTuto = true;
    // Three ways to cut a group short: starting one that does not exist, completing it, and
    // loading a list over it.
    const std::function<void()> endings[] = {
        [] { Guide()->PlayOneShot(404); },
        [] { Guide()->Complete(); },
        [] { Guide()->LoadActionList("Sample.txt"); },
    };
    Load({Act(1, kHighlight, "Wanted"), Say(2, "second")});
    Guide()->Play();
    // Skip mode ends Play at once, yet the one-shot groups below still run in it.
    EXPECT_FALSE(Guide()->IsPlaying()) << "in skip mode";
    for (const auto& end : endings) {
        mCallbacks = 0;
        Guide()->PlayOneShot(1, Count());
        EXPECT_TRUE(Guide()->IsLockCamera());
        end();
        EXPECT_EQ(mCallbacks, 1);
        // Each ending also has to release the camera lock and remove the pointer, or the screen
        // would stay blocked.
        EXPECT_FALSE(Guide()->IsPlaying() || Guide()->IsLockCamera() || IsShown("Pointer"));
    }

    mCallbacks = 0;
    Guide()->PlayOneShot(404, Count());
    EXPECT_EQ(mCallbacks, 1);

    // Starting group 2 ends the first group, whose callback starts group 1 again. That inner group
    // is ended as well and takes the count from 1 to 2, and group 2 is the one left playing.
    Guide()->PlayOneShot(1, [this] { Guide()->PlayOneShot(1, Count()); });
    Guide()->PlayOneShot(2);
    EXPECT_EQ(mCallbacks, 2);
    EXPECT_TRUE(Guide()->IsPlaying());
    EXPECT_FALSE(IsShown("Pointer"));
}

TEST_F(GuidanceTest, ALockHoldsItsButtonUntilItHasSprungOpen) {
    Load({Act(1, kLock, "Wanted", 2)});
    Guide()->PlayOneShot(1, Count());
    TapAndWait("Stage");  // where the locked button is
    Shot("lock");
    TapAndWait("Other");
    // The taps have taken 2 seconds, so this makes 2.8: past the lock's 2 seconds, but the
    // callback waits until it has sprung open. By 3.2 it has come.
    StepSeconds(0.8);
    EXPECT_EQ(mCallbacks, 0);
    StepSeconds(0.4);
    EXPECT_EQ(mCallbacks, 1);
    TapAndWait("Wanted");
    // The early tap on the locked button left no click, while "Other" worked throughout.
    EXPECT_THAT(mClicks, testing::ElementsAre("Other", "Wanted"));
    EXPECT_EQ(Scenes::Find("prTutorialUI/Locks")->ChildCount(), 0);
}

TEST_F(GuidanceTest, TheSeventhTooltipShowsNothingAndAllComeBack) {
    std::vector<uActionData> tooltips;
    // A time of 0 sets no end, so the tooltips are still there after 5 seconds. Six can show at
    // once, and the seventh is dropped without disturbing them.
    for (int i = 1; i <= 7; ++i) tooltips.push_back(Act(1, kTooltip, "UP", 0, Format("tip {0}", i)));
    Load(tooltips);
    Guide()->PlayOneShot(1);
    StepSeconds(5);
    EXPECT_TRUE(IsTextShown("tip 6"));
    EXPECT_FALSE(IsTextShown("tip 7"));
    Guide()->CompleteOneShot();
    // The counter is back at -1, its value when no tooltip is in use.
    EXPECT_EQ(Guide()->TutorialUI()->TolltipUseCnt, -1);
}

TEST_F(GuidanceTest, AnchorsCountPixelsInTheWorldAndUnitsOnTheOverlay) {
    const auto overlay = Guide()->TutorialUI();
    const Rect screen = overlay->uiCamera->PixelRect();
    const Vector3 pixel =
        overlay->uiCamera->WorldToScreenPoint(overlay->AnchorToWorldPosition(AnchorTypes::TopRight, -100, -50));
    // In the world the offset counts screen pixels, so the point lies 100 and 50 pixels inside the
    // corner whatever the window's size.
    EXPECT_NEAR(pixel.x, screen.width - 100, 0.01);
    EXPECT_NEAR(pixel.y, screen.height - 50, 0.01);

    const Vector3 place = overlay->AnchorToUIPosition(AnchorTypes::TopRight, -100, -50);
    // The overlay measures from its centre, with the top right corner at (960, 540). Adding (-100,
    // -50) gives (860, 490), and UIToAnchorPosition turns that back into the offset.
    EXPECT_EQ(Vector2(place), Vector2(860, 490));
    EXPECT_NEAR(overlay->UIToAnchorPosition(AnchorTypes::TopRight, place).x, -100, 0.01);
    // An anchor number outside the enum falls back to the bottom left corner.
    EXPECT_EQ(Vector2(overlay->AnchorToUIPosition(static_cast<AnchorTypes>(11), 0, 0)), Vector2(-960, -540));
}

TEST_F(GuidanceTest, PraiseRunsThroughItsFramesAndFades) {
    Guide()->TutorialUI()->PopGreat(kZero);
    StepSeconds(0.5);
    const auto sprite = Scenes::Find("prPopGreat")->GetComponent<Sprite>();
    // Halfway through the second that the praise lasts, it is on a later frame and already fading.
    EXPECT_EQ(sprite->SpriteName(), "tutorial/great_3");
    EXPECT_LT(sprite->Alpha(), 1);
    StepSeconds(0.5);
    EXPECT_FALSE(IsShown("prPopGreat"));
}

}  // namespace
