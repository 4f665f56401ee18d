/*
 * Drives the developer tool scenes through their own buttons and checks what ends up on screen, in
 * components or in the log. A test loads its scene with Open, which waits for the tool to become
 * active, then uses Press, which taps a button and steps thirty frames so that the result can be
 * read right after it. Presses build on one another within a test, so their order matters.
 */
#include "account/records/card_info.h"
#include "account/records/champ_info.h"
#include "battleview/board/dice_control.h"
#include "battleview/cards/card.h"
#include "devtools/stage/actor_preview.h"
#include "devtools/test_scenes/box_open_scene.h"
#include "devtools/ui_controller_for_tool.h"
#include "frame/strings/global_string.h"
#include "frame/widgets/dynamic_img_num.h"
#include "platform/render/camera_effects.h"
#include "platform/ui/progress_bar.h"
#include "tests/devtools/tool_scene_test.h"

using namespace testing;

// The controller in this scene answers queries from fixed data, calls a purchase back at once and
// turns commands into log lines.
TEST_F(ToolSceneTest, ToolFacadeAnswersFromDummyDataAndOnlyLogsCommands) {
    Open("_tool_ui");
    const auto facade = sMGRUIController::Instance();
    ASSERT_TRUE(facade.As<sMGRUIControllerForTool>());
    EXPECT_EQ(facade->GetChampion(1)->Gold(), 10);
    EXPECT_THAT(facade->GetChampion(1)->ItemArray(), ElementsAre(50010090, 50010050, 50010040));
    EXPECT_EQ(facade->GetCount<uCardInfo>([](const uCardInfo& card) { return card.IsExist(); }), 20);
    EXPECT_FALSE(facade->GetItem<uCardInfo>(20)->IsExist());
    EXPECT_TRUE(facade->IsEmpty<uCardInfo>()) << "it asks the player";
    ASSERT_EQ(facade->FindItem<uChampInfo>(1)->GetDeckCount(), 3);
    for (const auto& deck : facade->FindItem<uChampInfo>(1)->mChampDeckList) {
        for (const int tid : deck->mCardTIDList) EXPECT_TRUE(facade->FindItem<uCardInfo>(tid)) << tid;
    }

    int bought = 0;
    // The callback keeps the id just when the contents are empty and stores -1 otherwise, so 401
    // proves both. No frame is stepped before the check, so it must run inside the call.
    facade->BuyMartProduct(401, [&](int tid, const auto& contents) { bought = contents.empty() ? tid : -1; }, 1);
    EXPECT_EQ(bought, 401);
    // Two steps are set but a single line may appear, the one ending in High. PickMulligan logs
    // how many were picked: {4, 5} gives 2.
    for (const int step : {1, 2}) facade->SetDiceGauge(step);
    facade->PickMulligan({4, 5});
    EXPECT_EQ(mLog.Count("Tool SetDiceGauge"), 1);
    EXPECT_TRUE(mLog.Has("----------------Tool SetDiceGauge---------------- : High"));
    EXPECT_TRUE(mLog.Has("----------------Tool PickMulligan---------------- : 2"));
}

TEST_F(ToolSceneTest, UIEditorHostsOnePanelAtATime) {
    Open("_tool_ui");
    for (const std::string panel : {"Shop", "Equipment", "Dice", "Message"}) {
        for (const std::string& button : {panel, std::string("Init"), std::string("Open")}) Press("Buttons/" + button);
        // The previous round's panel was closed but not destroyed by a button, so a count of 1
        // also shows that the new panel took its place.
        EXPECT_EQ(Scenes::Find("Host")->ChildCount(), 1);
        Shot("tool_ui_" + panel);
        Press("Buttons/Close");
    }
    // Once the panel is destroyed, Open has nothing to show and must not bring it back.
    for (const char* button : {"Buttons/Destroy", "Buttons/Open"}) Press(button);
    EXPECT_EQ(Scenes::Find("Host")->ChildCount(), 0);
}

TEST_F(ToolSceneTest, RichBoxHasGPInEveryFifthPlace) {
    Open("sc_test_boxopen2");
    std::vector<int> types;
    for (const auto& entry : Scenes::FindComponent<uScTestBoxOpen>()->_mTestContents) types.push_back(entry.added_type);
    // Counting from 0, the 4s stand at places 0 and 5, the multiples of five.
    EXPECT_THAT(types, ElementsAre(4, 1, 1, 1, 1, 4, 1));
    Shot("sc_test_boxopen2");
}

TEST_F(ToolSceneTest, CraftPageOffersItsCardFromTheDummyCollection) {
    Open("sc_test_cardcraft");
    Shot("sc_test_cardcraft");
    Press("prEventCardCraft/Craft");
    EXPECT_TRUE(IsShown("prPopup_EventCardCraft"));
    Press("prPopup_EventCardCraft/Body/Ok");
}

TEST_F(ToolSceneTest, NumbersWrapAt32Bits) {
    Open("sc_test_numbers");
    EXPECT_FALSE(sMGRUIController::Instance().As<sMGRUIControllerForTool>());
    const auto value = [](const char* path) { return Scenes::Find(path)->GetComponent<uDynamicImgNum>()->mValue; };
    for (const char* button : {"Set", "Reverse", "Increase", "Decrease", "Fractions"}) Press(button);
    EXPECT_EQ(value("Widgets/Left"), 1946);
    EXPECT_EQ(value("Range/Denominator"), 46);
    // Builds on the presses above. The value leaves the signed 32-bit range and comes out
    // negative: -490768079 has the same 32 bits as 3804199217.
    for (int i = 0; i < 9; ++i) Press("Increase");
    EXPECT_EQ(value("Widgets/Right"), -490768079);
    Press("Hide");
    EXPECT_FALSE(IsShown("Tool/Minion"));
}

TEST_F(ToolSceneTest, BlurGoesAndComesWithItsPopup) {
    Open("sc_test_blur_popup");
    // The popup is on show when the scene opens, so the first toggle hides it and the second
    // brings it back. The camera effect has to go with it: 0 entries, then 1.
    for (const bool shown : {false, true}) {
        Press("Foot/Toggle");
        EXPECT_EQ(IsShown("Front/Popup"), shown);
        EXPECT_EQ(CameraEffect::All().size(), shown ? 1u : 0u);
    }
    Shot("sc_test_blur_popup");
}

TEST_F(ToolSceneTest, LoadingBarFollowsTheSlider) {
    Open("sc_test_loading");
    for (const char* button : {"Menu/Reload", "Menu/Another", "Menu/Progress"}) Press(button);
    const auto bar = Scenes::Find("Foot/Bar")->GetComponent<ProgressBar>();
    EXPECT_TRUE(StepUntil([&] { return bar->Value() > 0.45f; }));
    EXPECT_NE(TextOf("Story/Title"), kMissingText);
    Shot("sc_test_loading");
}

TEST_F(ToolSceneTest, DailyCardUnfoldsAndListIsFilled) {
    // Two frames instead of thirty, to catch the card while it is still narrow.
    Open("sc_test_mart", 2);
    const auto width = [] { return Scenes::Find("Body/Stand")->LocalScale().x; };
    EXPECT_LT(width(), 0.5f);
    StepSeconds(1);
    EXPECT_GT(width(), 0.7f);
    Shot("sc_test_mart");

    Open("sc_test_accordion");
    Press("Shop/Button");
    EXPECT_TRUE(IsTextShown("Item 3"));
    Shot("sc_test_accordion");
}

TEST_F(ToolSceneTest, DicePreviewShowsOneDie) {
    Open("sc_tool_dice");
    const auto preview = Scenes::FindComponent<uActorPreview>();
    EXPECT_EQ(preview->index, 2003);
    EXPECT_TRUE(IsShown("PlayerDice/dice_jade")) << "the last skin is on show before any is chosen";
    for (const char* button : {"Roll", "Ivory", "Ruby"}) Press(button);
    // One child after two changes of skin means that the earlier die was removed.
    EXPECT_EQ(preview->DiceControl->Object()->ChildCount(), 1);
    EXPECT_TRUE(IsShown("PlayerDice/dice_ruby"));
    Step(20);
    Shot("sc_tool_dice");
}

TEST_F(ToolSceneTest, CountKeepsItsNumberWhenTheLanguageChangesElsewhere) {
    Open("sc_test_string");
    Press("Korean");
    EXPECT_EQ(TextOf("Texts/Count"), "언어 변경 횟수: 1");
    // This goes past the scene's own button, so the sentence is translated while the number stays
    // at 1.
    sMGRGlobalString::ChangeLanguage(E_LANGUAGE_MODE::eLM_EN);
    Step();
    EXPECT_EQ(TextOf("Texts/Count"), "Language changes: 1");
}
