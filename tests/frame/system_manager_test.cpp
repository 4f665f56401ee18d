/*
 * Follows the system manager through booting, scene changes, added scenes, the connecting blocker,
 * time scale, power saving and error reports. The scenes are small resources whose RecordingScene
 * writes each step it is taken through into a shared list. Tests ask for a change, step frames
 * until the wanted scene is current and the change is over, and then compare that list with the
 * expected order.
 */
#include "frame/popup/message_popup_util.h"
#include "frame/scene/base_scene.h"
#include "frame/scene/sub_scene.h"
#include "platform/app/settings.h"
#include "platform/core/files.h"
#include "platform/render/screen.h"
#include "platform/render/window.h"
#include "platform/scene/registry.h"
#include "platform/ui/sprite.h"
#include "tests/support/game_test.h"

using testing::ElementsAre;

/// Notes its steps, with a "+" while it is enabled.
class RecordingScene : public uBaseScene {
public:
    // Static, because scene objects come and go with each change while the record has to span them
    // all. The fixture empties it before each test.
    static inline std::vector<std::string> sSteps;

    Routine CoLoading() override {
        Note("load");
        // Asks for the next scene while this one is still loading, when a change is already under
        // way.
        if (!next.empty()) sMGRSystem::Instance()->ChangeScene(next);
        co_await NextFrame();
        // Thrown after a frame has passed, so the error comes out of a resumed routine and not out
        // of the first call.
        if (fails) throw std::runtime_error("no data");
    }
    void OnInitialize() override { Note("init"); }
    Routine CoOpenAction() override { return CoNote("open"); }
    Routine CoUpdate() override { return CoNote("update"); }
    Routine CoCloseAction() override { return CoNote("close"); }
    Routine CoFinalize() override { return CoNote("final"); }
    void OnClick_Escape() override { Note("escape"); }

    std::string next;
    bool fails = false;
    FIELDS(next, fails);

private:
    void Note(const std::string& step) { sSteps.push_back(Name() + " " + step + (IsEnabled() ? "+" : "")); }
    // Takes the step by value: a routine can outlive the call that started it, and a reference
    // might then point to a string that is gone.
    Routine CoNote(std::string step) {
        Note(step);
        co_await NextFrame();
    }
};
REGISTER_COMPONENT(RecordingScene);

namespace {

// The root object bears the scene's own name, and that is the name RecordingScene puts in front of
// its steps.
std::string SceneFile(std::string_view name, std::string_view content) {
    return Format(R"(<scene><object name="{0}">{1}</object></scene>)", name, content);
}

class SystemTest : public GameTest {
protected:
    SystemTest() {
        RecordingScene::sSteps.clear();
        AddResources({
            {"scenes/a.xml",
             SceneFile("a", R"(<RecordingScene _mCamera="Eye"/><object name="Eye"><Camera/></object>)")},
            {"scenes/b.xml", SceneFile("b", "<RecordingScene/>")},
            {"scenes/onward.xml", SceneFile("onward", R"(<RecordingScene next="b"/>)")},
            {"scenes/failing.xml", SceneFile("failing", R"(<RecordingScene fails="true"/>)")},
            {"scenes/bare.xml", SceneFile("bare", "")},
            {"scenes/sub.xml", SceneFile("sub", R"(<uSubScene _ObjCameraList="SubEye"/><object name="SubEye"/>)")},
            {"scenes/sc_title.xml", SceneFile("sc_title", "<RecordingScene/>")},
        });
    }

    static bool Reaches(std::string_view scene) {
        // The name alone is not enough, since a change may still be running after the new scene
        // has become current.
        return StepUntil([&] { return Scenes::CurrentName() == scene && !sMGRSystem::Instance()->IsChangingScene(); });
    }
    static float FadeAlpha() { return Scenes::Find("UI/Fade")->GetComponent<Sprite>()->Alpha(); }
};

TEST_F(SystemTest, AnySceneBootsThroughTheIntroToABlackTitle) {
    Settings::Set("mSceneType", "3");
    Scenes::LoadNow("a");
    Step(2);
    ASSERT_TRUE(Reaches("sc_start"));
    EXPECT_FALSE(IsShown("UI/Fade"));
    const double opened = Time::Now();
    ASSERT_TRUE(Reaches("sc_title"));
    EXPECT_GT(Time::Now() - opened, 3) << "the intro plays to its end";
    // The title begins under a fully opaque fade, so lifting it is left to the title scene.
    EXPECT_EQ(FadeAlpha(), 1);
    // Scene "a" was loaded first but never got as far as a step, because the boot took over.
    EXPECT_EQ(RecordingScene::sSteps.front(), "sc_title load");
}

TEST_F(SystemTest, AChangeAskedForWhileLoadingWaitsItsTurnAndEscapeIsIgnoredMeanwhile) {
    Boot()->ChangeScene("onward");
    Step();
    // Pressed while "onward" is loading, so no escape step may appear for it.
    PressKey(Key::Escape);
    ASSERT_TRUE(Reaches("b"));
    PressKey(Key::Escape);
    // "onward" asks for "b" in its load step but still runs through to its final step before "b"
    // loads. The missing "+" shows that a scene is enabled only after init and disabled again by
    // the time it closes.
    EXPECT_THAT(RecordingScene::sSteps,
                ElementsAre("onward load", "onward init", "onward open+", "onward update+", "onward close",
                            "onward final", "b load", "b init", "b open+", "b update+", "b escape+"));
}

TEST_F(SystemTest, AChangeThatLeadsNowhereReleasesTheLock) {
    const auto system = Boot();
    // An empty name, a name with no file, and a file that holds no scene component. If one of them
    // kept the lock, the change to "b" would never start.
    for (const char* name : {"", "missing", "bare"}) system->ChangeScene(name);
    system->ChangeScene("b");
    EXPECT_TRUE(Reaches("b"));
    EXPECT_TRUE(uScene::Current<RecordingScene>());
}

TEST_F(SystemTest, TheTossSceneGoesOnToItsTarget) {
    Boot();
    _MessagePopupUtil::Callback_TossLogin(E_POPUP_RESULT::ePR_CANCEL);
    EXPECT_FALSE(sMGRSystem::Instance()->IsChangingScene());
    _MessagePopupUtil::Callback_TossLogin(E_POPUP_RESULT::ePR_OK);
    ASSERT_TRUE(Reaches("sc_toss"));
    // sc_toss moves on to sc_title without being asked again.
    ASSERT_TRUE(Reaches("sc_title"));

    // This visit has no target set, so the scene must stay where it is.
    EnterScene("sc_toss");
    Step(10);
    EXPECT_EQ(Scenes::CurrentName(), "sc_toss") << "the target is used once";
}

TEST_F(SystemTest, SubScenesAreAddedAndRemoved) {
    // Has to stay alive while the routines below read the stage from it.
    const auto bundle = Bundle::FromEntries("stages", {{"maps/stage.xml", SceneFile("stage", "<uSubScene/>")}});
    std::vector<std::string> loaded;
    const auto note = [&](Ref<uSubScene> scene) { loaded.push_back(scene->Name()); };
    for (const char* name : {"sub", "bare", "missing"}) Start(sMGRSystem::CoLoadAddScene<uSubScene>(name, false, note));
    for (const char* name : {"stage", "lost"})
        Start(sMGRSystem::CoLoadAddSceneAssetBundle<uSubScene>("stages", name, true, note));
    Step(2);
    // The callback runs only where a uSubScene was found: "bare" has a file but no such component,
    // and "missing" and "lost" have no file.
    EXPECT_THAT(loaded, ElementsAre("sub", "stage"));
    EXPECT_FALSE(IsShown("SubEye"));
    EXPECT_TRUE(mLog.Has("CoLoadAddSceneAssetBundle Null: stages/lost"));

    Start(sMGRSystem::CoUnloadAddScene("sub"));
    Step(2);
    EXPECT_FALSE(Scenes::IsLoaded("sub"));
}

TEST_F(SystemTest, TheBlockerComesAtOnceAndTheSpinnerAfterTheLatestDelay) {
    const auto system = Boot();
    _MessagePopupUtil::Show("Under the blocker");
    system->SetConnecting(true);
    StepSeconds(0.4);
    system->SetConnecting(true);
    StepSeconds(0.4);
    // 0.8 s after the first call but only 0.4 s after the second, so the second must have
    // restarted the delay. The spinner is up by 0.5 s.
    EXPECT_FALSE(IsShown("Connecting"));
    Tap("Ok");
    // The box is still there: the blocker took the tap, although no spinner was showing yet.
    EXPECT_EQ(system->GetPopupCount(), 1);
    StepSeconds(0.1);
    EXPECT_TRUE(IsShown("Connecting"));

    system->SetConnecting(true);
    // Must also cancel the spinner still waiting for its delay, or it would come up during the
    // next second.
    system->SetConnecting(false);
    StepSeconds(1);
    EXPECT_FALSE(IsShown("Connecting") || IsShown("ConnectBlocker"));
}

TEST_F(SystemTest, BracketKeysChangeTheTimeScale) {
    Boot();
    // From 1 downwards "[" divides by ten, while "]" goes from 0.01 straight back to 1. Above 1,
    // "]" adds a half, and "[" drops from 2 to 1 in one go.
    for (const auto& [key, scale] : {std::pair{'[', 0.1f}, {'[', 0.01f}, {']', 1}, {']', 1.5f}, {']', 2}, {'[', 1}}) {
        PressKey(static_cast<Key>(key));
        EXPECT_FLOAT_EQ(Time::Scale(), scale);
    }
}

TEST_F(SystemTest, IdlingShowsThePowerSavingScreenUntilAPress) {
    // Written before Boot, so that the idle time is 2 s when the system starts.
    WriteTable("GameValue.txt", "tid\tkey\tvalue\n1\ttime_waitlobby\t2\n");
    const auto system = Boot();
    EnterScene("a");
    system->StartSavingMode();
    StepSeconds(1.5);
    Tap("Popups");
    StepSeconds(1.5);
    EXPECT_FALSE(IsShown("SavingMode")) << "a press on nothing restarts the count";
    // 1.5 s + 0.6 s since the last press is 2.1 s, just over the limit. The scene's camera is
    // switched off while the saving screen is up.
    StepSeconds(0.6);
    EXPECT_TRUE(IsShown("SavingMode") && !IsShown("Eye"));
    Tap("SavingMode");
    EXPECT_TRUE(!IsShown("SavingMode") && IsShown("Eye"));

    system->StopSavingMode();
    StepSeconds(3);
    EXPECT_FALSE(IsShown("SavingMode"));
}

TEST_F(SystemTest, AStepThatThrowsOpensTheReportFormAndTheSceneStillOpens) {
    Boot();
    // One for each of the two visits to the failing scene.
    ExpectExceptions(2);
    const std::string reports = mDataDir.Path() + "/reports/";
    EnterScene("failing");
    Step();
    EXPECT_EQ(RecordingScene::sSteps.back(), "failing update+");
    // With no window nothing has been drawn, and the report does not start the graphics for a picture of it.
    Tap("ProblemReport/Body/Save");
    EXPECT_FALSE(Window::HasContext());
    const auto files = Files::List(reports);
    // An assert, because the next lines index into the list. There are just two files, with no
    // picture among them.
    ASSERT_THAT(files, ElementsAre(testing::EndsWith("/description.txt"), testing::EndsWith("/log.txt")));
    EXPECT_EQ(Files::Read(reports + files[0]), "This will be placed in the description field.");
    EXPECT_THAT(*Files::Read(reports + files[1]), testing::HasSubstr("no data"));
    Tap("Dismiss");
    EXPECT_FALSE(IsShown("ProblemReport"));

    // Once the screen has been drawn, the report shows it.
    Screen::CapturePng();
    EnterScene("failing");
    Step();
    Tap("ProblemReport/Body/Save");
    EXPECT_THAT(Files::List(reports), testing::Contains(testing::EndsWith("/screenshot.png")));
}

}  // namespace
