/*
 * Checks how popups open, close, answer and disappear under the system manager, and how toasts
 * follow one another. The fixture registers two popup templates and a scene, boots the system and
 * enters that scene, which passes Escape on to the newest popup. Message boxes are opened through
 * Ask, whose callback writes the answer and the number of popups left into one list, so a single
 * comparison covers order, result and removal.
 */
#include "frame/define.h"
#include "frame/popup/lobby_message.h"
#include "frame/popup/message_popup_util.h"
#include "frame/scene/base_scene.h"
#include "platform/render/camera_effects.h"
#include "platform/scene/registry.h"
#include "platform/ui/collider.h"
#include "platform/ui/panel.h"
#include "tests/support/game_test.h"

using testing::ElementsAre;

// Counts what the system calls on it and does nothing else, so a test can tell a call made twice
// from one made once.
class TestPopup : public uBasePopup {
public:
    bool OneTimePopup() const override { return oneTime; }
    void OpenComplete() override { ++completions; }
    /// It stays registered, as a popup may that is busy.
    void OnClick_Cancel() override { ++cancels; }

    bool oneTime = false;
    int completions = 0, cancels = 0;
    // Lets the templates set the flag as an attribute: "busy" turns it on, while "lasting" keeps
    // the default of false.
    FIELDS(oneTime);
};
REGISTER_COMPONENT(TestPopup);

class EscapingScene : public uBaseScene {
public:
    void OnInitialize() override { InitBlur(); }
    // Uses the last popup without a check, so a test may press Escape only while a popup is open.
    void OnClick_Escape() override { sMGRSystem::Instance()->GetLastPopup()->OnClick_Cancel(); }
};
REGISTER_COMPONENT(EscapingScene);

namespace {

class PopupTest : public GameTest {
protected:
    PopupTest() {
        AddResources({
            {"lasting.xml", R"(<object name="Lasting"><Panel/><Widget size="100"/><Collider/><TestPopup/></object>)"},
            {"busy.xml", R"(<object name="Busy"><TestPopup oneTime="true"/></object>)"},
            {"scenes/room.xml", R"(<scene><object name="room"><EscapingScene _TransPopup="."/>
                <object name="Eye"><Camera/><BlurEffect enabled="false"/></object></object></scene>)"},
        });
        mSystem = Boot();
        EnterScene("room");
    }

    /// Notes the text, the answer and how many boxes are left by then.
    Ref<uMessagePopup> Ask(const std::string& text, E_POPUP_TYPE type = E_POPUP_TYPE::ePR_OK_CANCEL) {
        // The text is copied because the answer comes after Ask has returned. The count is read at
        // the moment of the answer: of three boxes, the first one answered notes 2, so a box is
        // already off the list when its callback runs.
        const auto note = [this, text](E_POPUP_RESULT result) {
            mAnswers.push_back(Format("{0} {1} {2}", text, result, mSystem->GetPopupCount()));
        };
        return _MessagePopupUtil::Show(text, note, type);
    }
    static bool IsBlurred() { return Scenes::FindComponent<BlurEffect>()->IsEnabled(); }

    Ref<sMGRSystem> mSystem;
    std::vector<std::string> mAnswers;
};

TEST_F(PopupTest, EscapeAnswersTheNewestBoxFirst) {
    const auto first = Ask("both");
    Ask("cancel", E_POPUP_TYPE::ePR_CANCEL);
    Ask("ok", E_POPUP_TYPE::ePR_OK);
    EXPECT_TRUE(IsBlurred());
    for (int i = 0; i < 3; ++i) PressKey(Key::Escape);
    // Escape gives the OK-only box its OK, and the two boxes that have a Cancel button get a
    // cancel.
    EXPECT_THAT(mAnswers, ElementsAre("ok ePR_OK 2", "cancel ePR_CANCEL 1", "both ePR_CANCEL 0"));
    // A Ref turns false once its object is destroyed, so this shows that the box is gone and not
    // just hidden.
    EXPECT_FALSE(first);
    EXPECT_FALSE(IsBlurred());
}

TEST_F(PopupTest, TapsReachTheBoxInFront) {
    Ask("under");
    Ask("over");
    StepSeconds(0.3);
    // Both boxes have an "Ok" and a "Cancel". The first tap must land on the newer box, and once
    // that is gone the second must reach the older one.
    Tap("Ok");
    Tap("Cancel");
    EXPECT_THAT(mAnswers, ElementsAre("over ePR_OK 1", "under ePR_CANCEL 0"));
}

TEST_F(PopupTest, AnErrorBoxEndsTheConnectingIndicator) {
    mSystem->SetConnecting(true);
    _MessagePopupUtil::ErrorMessagePopup(_MessagePopupUtil::GetErrorGlobalString(_DEFINE::siVersionError).value());
    EXPECT_THAT(TextOf("Caption"), testing::HasSubstr("new version"));
    // The blocker put up by SetConnecting(true) has to go when the error box opens, or it would
    // cover the box's buttons.
    EXPECT_FALSE(IsShown("ConnectBlocker"));
    EXPECT_EQ(_MessagePopupUtil::GetErrorGlobalString(-5), std::nullopt);
}

TEST_F(PopupTest, ALastingPopupCanReopenWhileItCloses) {
    const auto popup = mSystem->CreatePopup<TestPopup>("lasting", 7);
    const auto panel = popup->GetComponent<Panel>();
    EXPECT_EQ(panel->Depth(), 7);
    // A popup that has been created but not opened does not count as active.
    EXPECT_FALSE(mSystem->ContainsActivePopup());

    popup->Open();
    popup->Close();
    Step(2);
    // Two frames into the closing, this must call it off; otherwise the rest of the closing would
    // hide the popup that has just been reopened.
    popup->Open();
    EXPECT_EQ(panel->Alpha(), 1);
    StepSeconds(0.5);
    EXPECT_TRUE(mSystem->ContainsActivePopup());
    EXPECT_EQ(panel->Alpha(), 1);
    EXPECT_EQ(popup->Object()->LocalScale(), kOne);
    // The first Open was cut short by Close in the same frame, so only the second one reaches its
    // completion.
    EXPECT_EQ(popup->completions, 1);

    popup->FadeOut(0.2f);
    // The collider goes off as soon as the fade begins, so a popup that is fading takes no more
    // taps.
    EXPECT_TRUE(popup->isFade() && !popup->GetComponent<Collider>()->IsEnabled());
    StepSeconds(0.5);
    EXPECT_FALSE(popup->isFade() || popup->IsActivePopup() || mSystem->ContainsActivePopup());
}

TEST_F(PopupTest, ClosingAllCancelsEachOnceEvenWhenOneStays) {
    const auto lasting = mSystem->CreatePopup<TestPopup>("lasting", 1);
    lasting->Open();
    Ask("oldest");
    const auto removed = Ask("removed");
    const auto busy = mSystem->CreatePopup<TestPopup>("busy", 1);
    busy->Open();
    // Cancelling this box removes another one while AllClosePopup is still working through the
    // popups, so the loop there must cope with a list that shrinks under it.
    _MessagePopupUtil::Show("remover", [&](E_POPUP_RESULT) { mSystem->RemovePopup(removed); });

    mSystem->AllClosePopup();
    StepSeconds(0.2);
    // "removed" gives no answer because it was taken away, not cancelled. The 1 is the busy popup,
    // which stays registered after its cancel.
    EXPECT_THAT(mAnswers, ElementsAre("oldest ePR_CANCEL 1"));
    EXPECT_EQ(busy->cancels, 1);
    // The lasting popup has been closed but not destroyed, so its Ref still holds.
    EXPECT_TRUE(lasting && !mSystem->ContainsActivePopup());
}

TEST_F(PopupTest, ASceneChangeDestroysPopupsWithoutAnAnswer) {
    const auto box = Ask("box");
    const auto lasting = mSystem->CreatePopup<TestPopup>("lasting", 1);
    // Entering the same scene again still loads it afresh, which takes both kinds of popup with it
    // and runs no callback.
    EnterScene("room");
    EXPECT_FALSE(box || lasting);
    EXPECT_THAT(mAnswers, ElementsAre());
}

TEST_F(PopupTest, AMissingTemplateOrComponentLeavesNothingBehind) {
    EXPECT_FALSE(mSystem->CreatePopup<uMessagePopup>("nowhere", 1));
    // This template exists but carries a TestPopup, so the object is built before the lack of a
    // uMessagePopup shows, and it has to be destroyed again.
    EXPECT_FALSE(mSystem->CreatePopup<uMessagePopup>("busy", 1));
    Step();
    EXPECT_EQ(mLog.Count("### Error"), 2);
    EXPECT_EQ(mSystem->GetPopupCount(), 0);
    EXPECT_EQ(Scenes::Find("Popups")->ChildCount(), 0);
}

TEST_F(PopupTest, ToastsRiseAndFadeInTurn) {
    mSystem->ShowLobbyMessage("Normal");
    mSystem->ShowAlretMessage("Alert");
    mSystem->ShowErrorMessage("Error");
    const auto rising = Scenes::Find("Rising");
    for (const std::string row : {"Normal", "Alert", "Error"}) {
        // Taken as soon as the row before has gone, so the next toast must already be up at this
        // moment.
        const double shown = Time::Now();
        EXPECT_EQ(TextOf(row + "/Text"), row);
        StepSeconds(0.9);
        // Every row starts from 100 again: the height holds for 0.9 s and has grown by 1.2 s.
        EXPECT_EQ(rising->LocalPosition().y, 100);
        StepSeconds(0.3);
        EXPECT_GT(rising->LocalPosition().y, 100);
        ASSERT_TRUE(StepUntil([&] { return !IsShown(row); }));
        EXPECT_NEAR(Time::Now() - shown, 1.1 + _DEFINE::GetValue("errormsgalphatime"), 0.04);
    }
    EXPECT_FALSE(IsShown("prLobbyMessage"));
}

TEST_F(PopupTest, TheSampleToastsShowThreeOfTheirKindInTurn) {
    // One ordinary toast first, so that the toast object exists. It is hidden again afterwards,
    // which is why the search below includes inactive objects.
    mSystem->ShowLobbyMessage("First");
    ASSERT_TRUE(StepUntil([] { return !IsShown("prLobbyMessage"); }));
    const auto toasts = Scenes::FindComponent<uLobbyMessage>(Search::WithInactive);
    const double each = 1.1 + _DEFINE::GetValue("errormsgalphatime");
    for (const auto& [show, row] :
         {std::pair{&uLobbyMessage::ShowSample, "Alert"}, {&uLobbyMessage::ShowSample2, "Normal"}}) {
        const double shown = Time::Now();
        (toasts.Get()->*show)();
        EXPECT_TRUE(IsShown(row));
        EXPECT_EQ(TextOf(Format("{0}/Text", row)), "Sample message");
        ASSERT_TRUE(StepUntil([] { return !IsShown("prLobbyMessage"); }));
        // Three toasts one after another take three times the length of one; shown together they
        // would be gone after a third of that.
        EXPECT_NEAR(Time::Now() - shown, 3 * each, 0.1) << row;
    }
}

}  // namespace
