/*
 * Puts the loading screen on stage from its prefab and checks its progress bar, its changing
 * contents and the list behind them. Show loads the list first, then builds the screen and steps
 * one frame, so the screen has its entries when it starts. Tests that need another list open their
 * own bundle under the same name before the list is loaded.
 */
#include "frame/loading/loading_screen.h"

#include <set>

#include "frame/loading/loading_img_info.h"
#include "platform/ui/progress_bar.h"
#include "tests/support/game_test.h"

namespace {

class LoadingScreenTest : public GameTest {
protected:
    Ref<sLoadingScreen> Show() {
        Start(sLoadingImgInfo::Instance()->Init());
        Build(R"(<object use="ui"><object template="prefabUI/prLoadingScreen"/></object>)");
        Step();
        return sLoadingScreen::Instance();
    }
    static float Percent() { return Scenes::Find("Bar")->GetComponent<ProgressBar>()->Value() * 100; }
    static Ref<SceneObject> Illustrations() { return Scenes::Find("Illustration"); }
};

TEST_F(LoadingScreenTest, TheBarCreepsUpJumpsDownAndNeverCompletes) {
    const auto screen = Show();
    screen->SetLoadingProgress(60);
    // 39 frames bring the bar to 20 and 19 more to 30, about half a point a frame, however far off
    // the target is.
    Step(39);
    EXPECT_FLOAT_EQ(Percent(), 20);
    screen->SetLoadingProgress(70);
    Step(19);
    EXPECT_FLOAT_EQ(Percent(), 30);
    Step(200);
    EXPECT_FLOAT_EQ(Percent(), 70);

    // The rows share one bar, so their order counts: a lower target brings it down to 30, 100
    // leaves it there, and 150 ends at 99.5.
    for (const auto& [target, shown] : {std::pair{30, 30.0f}, {100, 30}, {150, 99.5f}}) {
        screen->SetLoadingProgress(target);
        Step(200);
        EXPECT_FLOAT_EQ(Percent(), shown) << target;
    }
}

TEST_F(LoadingScreenTest, EveryEntryAndTipCanComeUpAndIsComplete) {
    const auto bundle = OpenBundle(sLoadingImgInfo::kBundle);
    const auto screen = Show();
    std::set<std::string> illustrations, tips;
    // 600 rounds show each of the 49 tips about 12 times on average, enough for all of them to
    // turn up.
    for (int i = 0; i < 600; ++i) {
        ASSERT_EQ(Illustrations()->ChildCount(), 1);
        illustrations.insert(Illustrations()->Child(0)->Name());
        tips.insert(TextOf("Tip"));
        for (const char* label : {"Title", "Description", "Tip"}) ASSERT_NE(TextOf(label), kMissingText);
        screen->ResetContents();
        Step();
    }
    EXPECT_EQ(illustrations.size(), mLog.Count("LoadingList Url: "));
    EXPECT_EQ(tips.size(), 49);
}

TEST_F(LoadingScreenTest, WaitsForAnIllustrationWhoseBundleOpensLate) {
    auto bundle = Bundle::FromEntries(sLoadingImgInfo::kBundle,
                                      {{"loading_img_info.txt", R"({"items":[{"img":"champ_illust_vex"}]})"}});
    Show();
    // The list has been read by now; only the image is still wanted, and this bundle never held
    // it.
    bundle.reset();
    StepSeconds(1);
    OpenBundle(sLoadingImgInfo::kBundle);
    StepSeconds(0.2);
    EXPECT_TRUE(IsShown("Illustration/champ_illust_vex"));
}

TEST_F(LoadingScreenTest, ABadListGivesNoEntries) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "Invalid LoadingList"}, {"{", "LoadingList json error"}, {R"({"items":[]})", "Blank LoadingList"}};
    for (const auto& [text, warning] : cases) {
        // Without this, a warning from an earlier row could satisfy the check below.
        mLog.Clear();
        const auto bundle = Bundle::FromEntries(sLoadingImgInfo::kBundle, {{"loading_img_info.txt", text}});
        Start(sLoadingImgInfo::Instance()->Init());
        std::string title, description, image;
        sLoadingImgInfo::Instance()->GetLoadingGSKEY(title, description, image);
        EXPECT_EQ(image, "error");
        EXPECT_TRUE(mLog.Has(warning));
    }
}

}  // namespace
