/*
 * Checks the guidance actions that watch or drive the deck editor, and the lesson on crafting.
 * Holds builds a tutorial of one function action, plays it and reports whether it finished within
 * half a second. An action that has not finished keeps running after Holds returns, and the first
 * test relies on that to see it complete or take effect later.
 */
#include "lobby/deck/deck_edit_ui.h"
#include "tests/support/lobby_test.h"
#include "tutorial/tutorial_manager.h"

namespace {

constexpr int kFunction = 8;
// A card that the test account owns at level 1, as the CardLevel checks show.
constexpr int kOwnedMinion = 20010010;

class DeckGuidanceTest : public LobbyTest {
protected:
    static Ref<sMGRTutorial> Guide() { return sMGRTutorial::Instance(); }

    /// Whether a group of that one function action completes at once.
    static bool Holds(std::string function, int value, int level = 0) {
        // The action's fields are reused by function actions: the level travels in `timesec` and
        // the value, as text, in `gskey`.
        const uTutorialData file{false,
                                 0,
                                 0,
                                 {{.Index = 1,
                                   .actionType = kFunction,
                                   .actionName = "",
                                   .timesec = level,
                                   .objectName = std::move(function),
                                   .gskey = ToText(value)}}};
        AddResources({{std::string(sMGRTutorial::kFolder) + "Sample.json", ToJson(file)}});
        Guide()->LoadActionList("Sample.txt");
        Guide()->PlayOneShot(1);
        StepSeconds(0.5);
        return !Guide()->IsPlaying();
    }
};

TEST_F(DeckGuidanceTest, FunctionActionsWatchAndDriveTheEditor) {
    EnterLobby();
    EXPECT_FALSE(Holds("DeckCardCnt", 10));
    GoTo("Decks");
    // The wait for 10 cards began in the lobby, where it could not be met, and completes once the
    // editor shows the deck.
    EXPECT_FALSE(Guide()->IsPlaying());
    EXPECT_FALSE(Holds("DeckCardCnt", 9));
    EXPECT_TRUE(Holds("CardLevel", kOwnedMinion, 1));
    EXPECT_FALSE(Holds("CardLevel", kOwnedMinion, 2));

    // Not finishing is the point: the action stays in force, so the tap below opens no preview.
    EXPECT_FALSE(Holds("DeckEdit_DragOnly", 0));
    Tap("DeckCardSlot_0");
    Settle();
    EXPECT_FALSE(IsShown("prPoup_CardPreview/Root"));
    // This action opens the preview itself, and loading it ends the drag-only one.
    EXPECT_TRUE(Holds("CardPreview", kOwnedMinion));
    EXPECT_TRUE(IsShown("prPoup_CardPreview/Root"));
}

TEST_F(DeckGuidanceTest, TheFirstCraftIsExplainedOnce) {
    // Tutorial 206 is left out of the finished ones, so the craft lesson is still due.
    EnterLobby(R"({"finishedTutorials":[101,202,212]})");
    Guide()->bSkipTuto = false;
    GoTo("Decks");
    Find<uDeckEditUI>()->ShowPreview_Tutorial(kOwnedMinion);
    Settle();
    Tap("Buttons/Create");
    for (const char* lesson : {"workshop", "same grade", "fee"}) {
        // Gives each message time to appear before its text is read and the tap moves on to the
        // next.
        StepSeconds(1);
        EXPECT_THAT(TextOf("Message/Bubble/Label"), testing::HasSubstr(lesson));
        Tap("Continue/Tap");
    }
    EXPECT_TRUE(StepUntil([] { return Player()->IsCompleteTutorial(206); }));
    EXPECT_FALSE(Guide()->IsLockCamera());
}

}  // namespace
