#include "platform/core/text.h"
#include "standin/accounts/account.h"
#include "tests/support/lobby_journey.h"

using namespace testing;

namespace {

constexpr const char* kMessageBox = "prPopupMessageBox_0614/Body/Caption";
// Frames stepped after an action that opens or closes something, so that the next look doesn't
// catch the screen in mid-change.
constexpr int kFadeFrames = 40;

class Lobby : public LobbyJourney {
protected:
    using LobbyJourney::LobbyJourney;

    // Keeps what follows the last slash, so a target ending in "/controller/ProfileReq" gives
    // "ProfileReq". Order and duplicates are kept, which the sequence check in the sign-in test
    // depends on.
    std::vector<std::string> WebRequests() {
        std::vector<std::string> names;
        for (const SeenRequest& request : mStandIn.Requests("/controller/"))
            names.push_back(request.target.substr(request.target.rfind('/') + 1));
        return names;
    }
    void Back() {
        mGame.Key("escape");
        mGame.Step(kFadeFrames);
    }
    // The ranked button serves as the probe: it can't be touched while another panel or a window
    // is in the way.
    bool IsHome() { return mGame.Look().CanTouch("Matches/Ranked"); }
    /// In real time, since the battle server has timers of its own.
    static void WaitForMatch(Game& game) {
        game.WaitUntil([](const View& view) { return view.scene == "sc_ingame"; }, 60, true);
    }
};

TEST_F(Lobby, SigningInLandsOnTheBattlePanel) {
    SignIn();
    // The labels expected below follow from these values: 240 experience shows as level 3 with 40
    // of 100, which fits 100 per level counted from level 1.
    mStandIn.Arrange(R"({"exp":240,"rankPoint":17,"winStreak":2})");
    mGame.WaitScene("sc_lobby_loading");
    mGame.WaitLog("[Web Recv] /ProfileReq");
    mGame.Shot("lobby_loading");
    WaitForLobby(mGame);
    mGame.Shot("lobby");

    const View view = mGame.Look();
    EXPECT_EQ(view.TextOf("Player/Name"), mStandIn.ReadAccount().nick);
    EXPECT_EQ(view.TextOf("Player/Level/Label"), "3");
    EXPECT_EQ(view.TextOf("Experience/Label"), "40 / 100");
    EXPECT_EQ(view.TextOf("prMatchGrade/Point"), "V");
    EXPECT_EQ(view.TextOf("TopBar/Champion/Name"), "Brakka");
    EXPECT_THAT(view.TextOf("Streak/Time"), testing::EndsWith(" left"));
    mGame.WaitShown("Pivot/Figure/Face");
    const auto requests = WebRequests();
    // Requests before the first CardListReq are ignored, but from there on the list must match
    // exactly, extras included. If CardListReq is missing, the range is empty and the check fails.
    EXPECT_THAT(std::vector(std::ranges::find(requests, "CardListReq"), requests.end()),
                ElementsAre("CardListReq", "ChampListReq", "SkinListReq", "LobbyInfoReq", "ProfileReq", "PushListReq",
                            "AchieveListEventReq", "ShopGemListReq", "AchieveListTutorReq", "ChampDeckReq"));

    mGame.Tap("Rank/Info");
    mGame.WaitText("Win ranked matches");
    mGame.Shot("lobby_guide");
}

class LobbyWithoutStore : public Lobby {
protected:
    // The test framework builds fixtures without arguments, so a different launch flag needs a
    // fixture of its own.
    LobbyWithoutStore() : Lobby({"--set", "StoreFailure=PurchasingUnavailable"}) {}
};

TEST_F(LobbyWithoutStore, OpensOnceTheStoresMessageIsClosed) {
    SignIn();
    mGame.WaitShown(kMessageBox);
    // Gives loading ample time to move on, so the scene check shows that it waits for the box to
    // be closed.
    mGame.Step(120);
    EXPECT_EQ(mGame.Look().scene, "sc_lobby_loading");
    mGame.Tap("OkRow/Ok");
    WaitForLobby(mGame);
    EXPECT_TRUE(IsHome());
}

TEST_F(Lobby, TheNavigatorSwitchesPanelsAndTheBackKeyPeelsOffWhatIsOpen) {
    EnterLobby();
    for (const char* tab : {"Champions", "Decks", "Shop"}) {
        GoTo(tab);
        EXPECT_FALSE(IsHome()) << tab;
        mGame.Shot(Format("lobby_{0}", tab));
    }
    GoTo("Battle");
    // Unlike the tabs in the loop, Community leaves the ranked button touchable, hence the
    // opposite expectation.
    GoTo("Community");
    EXPECT_TRUE(IsHome());
    GoTo("Battle");

    for (const char* button : {"Corner/Mail", "Corner/Options", "Player/Profile", "Player/LevelRewards", "Menu/Events",
                               "Menu/Quests", "Menu/Achievements", "Menu/Ranking", "Menu/DailyPrize", "Menu/Growth"}) {
        OpenWindow(button);
        EXPECT_FALSE(IsHome()) << button;
        Back();
        EXPECT_TRUE(IsHome()) << button;
    }

    // With no window left to close, the same key brings up the quit question, and pressing it
    // again dismisses that question.
    Back();
    EXPECT_EQ(mGame.Look().TextOf(kMessageBox), "Quit the game?");
    mGame.Shot("lobby_quit");
    Back();
    EXPECT_TRUE(IsHome());
}

TEST_F(Lobby, NineCardsAreRefusedAndTenStartARankedMatch) {
    mStandIn.SetBattle({.rankWaitMs = 0, .moveServer = true});
    SignIn();
    std::vector<OwnedChampion> champions = mStandIn.ReadAccount().champions;
    std::vector<Deck>& decks = champions.at(0).decks;
    decks.push_back(decks.at(0));
    decks[1].id = 1;
    decks[0].deckInfo->pop_back();
    mStandIn.Arrange(R"({"champions":)" + ToJson(champions) + "}");
    WaitForLobby(mGame);
    // Drops the sign-in traffic, so the emptiness check below covers only the refused tap and
    // shows that the refusal needs no request.
    mStandIn.ForgetRequests();

    mGame.Tap("Matches/Ranked");
    mGame.WaitText("A deck needs ten cards");
    mGame.Tap("OkRow/Ok");
    EXPECT_THAT(WebRequests(), IsEmpty());

    mGame.Tap("Deck/Current");
    mGame.Step(kFadeFrames);
    mGame.Shot("lobby_decks");
    mGame.Tap("List/Slot1");
    mGame.Tap("Matches/Ranked");
    WaitForMatch(mGame);
    EXPECT_THAT(mStandIn.Requests("JoinRoomReq").at(0).body, HasSubstr(R"("champType":1,"deckIndex":1)"));
}

TEST_F(Lobby, AMatchFoundWhileThePowerSavingScreenIsUpStartsWithoutATouch) {
    // The long wait for an opponent leaves time for the power saving screen to appear before the
    // match is found.
    mStandIn.SetBattle({.rankWaitMs = 20000});
    EnterLobby();
    mGame.Tap("Matches/Ranked");
    mGame.WaitShown("System/UI/SavingMode", 400);
    mGame.Shot("lobby_saving_while_matching");
    WaitForMatch(mGame);
    mGame.WaitText("Opening hand");
    mGame.Step(60);
    mGame.Shot("lobby_saving_match_started");
    EXPECT_FALSE(mGame.Look().Shows("Power saving"));
}

TEST_F(Lobby, AFriendJoinsTheHostsRoomByItsNumber) {
    EnterLobby();
    mGame.Tap("Matches/Friend");
    mGame.Tap("Create/Button");
    mGame.WaitShown("Host/Time");
    const std::string firstTime = mGame.Look().TextOf("Host/Time/Label");
    // Any change of the label will do, since this checks only that the clock is running.
    mGame.WaitUntil([&](const View& view) { return view.TextOf("Host/Time/Label") != firstTime; });
    mGame.Shot("lobby_host");
    // The host reads the number off the screen, where it is drawn in digit sprites.
    const std::string number = mGame.Look().TextOf("Host/Room");
    EXPECT_EQ(number, FromJson<std::vector<std::string>>(mStandIn.Admin("friend-rooms")).at(0));

    Game guest(FlagsFor(mStandIn, {"--seed", "2"}));
    EnterLobby(guest);
    guest.Tap("Matches/Friend");
    guest.Tap("Join/Button");
    // One key per digit: "407" would tap Guest/Key4, Guest/Key0 and Guest/Key7. Working on text
    // keeps leading zeros.
    for (const char digit : number) guest.Tap(Format("Guest/Key{0}", digit));
    EXPECT_EQ(guest.Look().TextOf("Guest/Room"), number);
    guest.Tap("Guest/Enter");
    WaitForMatch(guest);
    WaitForMatch(mGame);
}

TEST_F(Lobby, MaintenanceCountsDownAndLetsThePlayerDecide) {
    EnterLobby();
    mStandIn.Set({.maintenanceSeconds = 90});
    mGame.Tap("Matches/Training");
    // This is 88 seconds, two below the 90 set above, so a label stuck at its starting value would
    // never match.
    mGame.WaitText("Maintenance in 1m 28s");
    mGame.Shot("lobby_maintenance");
    mGame.Tap("prPopup_Inspection/Body/Cancel");
    EXPECT_THAT(mStandIn.Requests("JoinRoomReq"), IsEmpty());

    mGame.Tap("Matches/Training");
    // Only the start of the text is awaited, as the time left by now can't be predicted.
    mGame.WaitText("Maintenance in");
    // Lifts the maintenance before Ok is tapped, so that the match can start.
    mStandIn.Set({});
    mGame.Tap("prPopup_Inspection/Body/Ok");
    WaitForMatch(mGame);
}

TEST_F(Lobby, AMatchButtonRejoinsAMatchThatIsStillRunning) {
    EnterLobby();
    mGame.Tap("Matches/Training");
    WaitForMatch(mGame);
    const std::string room = mStandIn.Match().roomId;
    mGame.Kill();

    // The title would rejoin by itself, were it told.
    mStandIn.Order({.on = "MyStatusReq", .body = R"({"retCode":0,"data":{"myStatus":0}})"});
    mGame.Start();
    WaitForLobby(mGame);
    // Clears the requests of the first match, so a JoinRoomReq found below could only come from
    // the ranked button. The unchanged room number then confirms that the old match was resumed.
    mStandIn.ForgetRequests();
    mGame.Tap("Matches/Ranked");
    WaitForMatch(mGame);
    EXPECT_THAT(mStandIn.Requests("JoinRoomReq"), IsEmpty());
    EXPECT_EQ(mStandIn.Match().roomId, room);
}

TEST_F(Lobby, TheFreeBoxOpensAndABetterTierAsksForAReview) {
    EnterLobby(R"({"rankPoint":2})");
    mGame.Tap("Menu/FreeBox");
    mGame.Tap("OpenAll");
    // The box has to finish opening before the back key is tried, so this waits for its close
    // button to become usable.
    mGame.WaitUntil([](const View& view) { return view.CanTouch("Buttons/Close"); });
    EXPECT_FALSE(IsHome());
    Back();
    EXPECT_TRUE(IsHome());
    EXPECT_EQ(mStandIn.ReadAccount().freeBoxesOpened, 1);

    // The first return fetches the new rank, and the second asks.
    mStandIn.Arrange(R"({"rankPoint":5})");
    for (const char* tab : {"Shop", "Battle", "Shop", "Battle"}) GoTo(tab);
    mGame.Tap("prPopup_Review/Body/Later");
    // One more round trip after declining: a repeated question would cover the ranked button and
    // fail the last check.
    for (const char* tab : {"Shop", "Battle"}) GoTo(tab);
    EXPECT_TRUE(IsHome());
}

}  // namespace
