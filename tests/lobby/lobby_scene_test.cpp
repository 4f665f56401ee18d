#include "account/records/card_info.h"
#include "account/records/champ_info.h"
#include "account/records/lobby_results.h"
#include "data/static_table.h"
#include "frame/constants.h"
#include "lobby/popups/review_popup.h"
#include "net/records/web_records.h"
#include "platform/app/device.h"
#include "shop/product_manager.h"
#include "shop/rewards/box_open.h"
#include "tests/support/lobby_test.h"

namespace {

using namespace testing;
using Kind = E_POCKET_CONTENT_TYPE;

constexpr int kSessionExpired = 10003, kBadRequest = 10004, kBadDeck = 11009, kMatchingClosed = 33001;
constexpr int kCardPack = 701, kFestivalPackage = 802, kAnyBox = 238;
constexpr ProductContent kCard{Kind::e_CARD, 20010040, 1, 2}, kLegend{Kind::e_CARD, 10001100, 1, 1};
constexpr ProductContent kSkin{Kind::e_SKIN, 102, 1, 1}, kGP{Kind::e_GP, 0, 100, 0};

class LobbyScene : public LobbyTest {
protected:
    using LobbyTest::LobbyTest;

    // CurrScene() is tested before its name is read, so a frame without a current scene counts as
    // not there yet.
    static bool Reaches(std::string_view scene) {
        return StepUntil([scene] { return uScene::CurrScene() && uScene::CurrScene()->Name() == scene; });
    }
    static void Reopen() {
        Find<uLobbyUI>()->SetLobbyInfo();
        Settle();
    }
    // Closes one box and checks that the lobby's panels stay hidden behind it. A failed ASSERT
    // leaves this helper but not the test, so the later steps still run.
    static void CloseBox() {
        ASSERT_TRUE(IsShown("prPopup_BoxOpen2"));
        EXPECT_FALSE(IsShown("prBattlePanel") || IsShown("prNavigator") || IsShown("prGlobal_Goods"));
        Find<sMGRBoxOpen>()->btClose();
        Settle();
    }
    static void CloseRewardList() {
        ASSERT_TRUE(IsShown("prPopup_RandomReward"));
        Find<uRandomRewardPopup>()->Onclick_Close();
        Settle();
    }
    /// A purchase whose reply no screen was waiting for.
    static void QueuePurchase(int martTID) { ASSERT_TRUE(Finish(Web()->request_SHOP_BUY_PRODUCT(martTID, 1, ""))); }
};

// One failing request of the entry. With hasBox the failure waits at a message to be confirmed;
// without it the title follows by itself.
struct FailedEntry {
    const char* request;
    int code;
    bool hasBox;
};

class LobbyEntryError : public LobbyScene, public WithParamInterface<FailedEntry> {};

TEST_P(LobbyEntryError, LeadsToTheTitleOnce) {
    PrepareEntry();
    mStandIn.Order({.on = GetParam().request, .retCode = GetParam().code});
    sMGRSystem::Instance()->ChangeLoadingScene();
    if (GetParam().hasBox) {
        ASSERT_TRUE(StepUntil([] { return Box() && !sMGRSystem::Instance()->IsChangingScene(); }));
        Settle();
        EXPECT_FALSE(IsShown("prBattlePanel"));
        Tap("OkRow/Ok");
    }
    ASSERT_TRUE(Reaches(DF_SCENE_NAME::TITLE));
    // The scene object found on arrival must still exist three seconds on. A second change to the
    // title would put another in its place.
    const auto title = uScene::CurrScene();
    StepSeconds(3);
    EXPECT_TRUE(title);
}

// The request doubles as the name of its case, so it can be listed once and may hold nothing but
// letters, digits and underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Lobby, LobbyEntryError,
                         Values(FailedEntry{"LobbyInfoReq", kSessionExpired, true},
                                FailedEntry{"CardListReq", kBadRequest, false},
                                FailedEntry{"AchieveListTutorReq", kMatchingClosed, true},
                                FailedEntry{"ChampDeckReq", kBadRequest, false}),
                         [](const auto& info) { return info.param.request; });

TEST_F(LobbyScene, ARetryBoxCanBeAnsweredWhileTheSceneIsStillBlack) {
    PrepareEntry();
    mStandIn.Order({.on = "ChampDeckReq", .cut = true});
    sMGRSystem::Instance()->ChangeLoadingScene();
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Box()); }));
    StepSeconds(0.5);
    Tap("OkRow/Ok");
    EXPECT_TRUE(StepUntil([] { return IsShown("prBattlePanel") && IsShown("prGlobal_Goods"); }));
}

class LobbyWithoutStore : public LobbyScene {
protected:
    // Static, because the constructor calls it for its base's argument, before an object of this
    // class exists.
    static AppOptions FailingStore() {
        AppOptions options;
        options.settings["StoreFailure"] = "PurchasingUnavailable";
        return options;
    }
    LobbyWithoutStore() : LobbyScene(FailingStore()) {}
};

// The first entry holds the lobby back for as long as the store's message is open. The second asks
// for the gem products again, which makes two ShopGemListReq in all, but brings no box.
TEST_F(LobbyWithoutStore, OpensOnceTheStoresMessageIsClosedAndLaterEntriesDoNotWait) {
    PrepareEntry();
    sMGRSystem::Instance()->ChangeLoadingScene();
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Box()); }));
    StepSeconds(2);
    EXPECT_FALSE(Lobby());
    PressOk();
    ASSERT_TRUE(Reaches(DF_SCENE_NAME::LOBBY));
    Settle();
    EXPECT_TRUE(IsShown("prBattlePanel"));

    LoadLobby();
    EXPECT_FALSE(Box());
    EXPECT_THAT(mStandIn.Requests("ShopGemListReq"), SizeIs(2));
}

TEST_F(LobbyScene, ALaterEntryKeepsTheCollectionsAndChecksTheStoredChampion) {
    constexpr int kNotOwned = 4, kUnknown = 77;
    // Set before the entry that has to judge it: 4 is not owned and becomes 1. On the later entry
    // 77 stays, and the tap on Ranked ends in the shortage box.
    sMGRPlayer::SetUseChamp(kNotOwned);
    EnterLobby();
    EXPECT_EQ(sMGRPlayer::GetUseChamp(), 1);

    mStandIn.ForgetRequests();
    sMGRPlayer::SetUseChamp(kUnknown);
    LoadLobby();
    EXPECT_EQ(sMGRPlayer::GetUseChamp(), kUnknown);
    EXPECT_THAT(mStandIn.Requests("CardListReq"), IsEmpty());
    EXPECT_THAT(mStandIn.Requests("LobbyInfoReq"), SizeIs(1));
    Tap("Matches/Ranked");
    EXPECT_EQ(BoxText(), LocalText("popup_Card_Shortage"));
}

TEST_F(LobbyScene, AStandingWithoutARowLeavesTheEmblemAndStillMatches) {
    EnterLobby(R"({"rankPoint":500})");
    EXPECT_TRUE(IsShown("prBattlePanel/Matches/Rank/Emblem/prMatchGrade"));
    Tap("Matches/Ranked");
    EXPECT_TRUE(IsShown("prPopupMatching_0614"));
}

TEST_F(LobbyScene, AnAnswerThatStartsNoMatchFreesTheScreen) {
    EnterLobby();
    const Fault faults[] = {{.on = "MyStatusReq", .body = R"({"retCode":0,"data":{"myStatus":7}})"},
                            {.on = "MyStatusReq", .body = R"({"retCode":0})"},
                            {.on = "JoinRoomReq", .retCode = kBadDeck}};
    // The rounds share one lobby, so a popup left over from one fault would disturb the next.
    for (const Fault& fault : faults) {
        mStandIn.Order(fault);
        Tap("Matches/Ranked");
        EXPECT_TRUE(IsShown("prPopupMatching_0614"));
        Settle();
        EXPECT_EQ(sMGRSystem::Instance()->GetPopupCount(), 0);
    }

    // A season result stops the match too. Its 17 points are taken over at once, so the emblem
    // turns Silver. The result window is visible while the count is 0, so it is not among the
    // counted popups.
    mStandIn.Order(
        {.on = "MyStatusReq", .body = R"({"retCode":0,"data":{"myStatus":1,"season_result":{"nextRankPoint":17}}})"});
    Tap("Matches/Ranked");
    Settle();
    EXPECT_EQ(sMGRSystem::Instance()->GetPopupCount(), 0);
    EXPECT_TRUE(IsShown("prPopup_SeasonResult") &&
                IsShown("prBattlePanel/Matches/Rank/Emblem/prMatchGrade/Grades/Silver"));
}

TEST_F(LobbyScene, AnErrorClosesThePopupsAndItsBoxLeadsHome) {
    EnterLobby();
    GoTo("Shop");
    Lobby()->NotEnoughGem();
    Settle();
    ASSERT_TRUE(IsShown("prPopup_NeedMoney_0314"));
    Lobby()->ShowErrorMessage(kMatchingClosed);
    Settle();
    EXPECT_FALSE(IsShown("prPopup_NeedMoney_0314"));
    PressOk();
    EXPECT_TRUE(IsShown("Tabs/Battle/On"));
}

TEST_F(LobbyScene, ChallengersSeeTheirRankingOnceADayFromTwoOClockUtc) {
    EnterLobby();
    struct Case {
        int ranking;
        DateTime now;
        bool shown;
    };
    sMGRPlayer::SetRankPopupTime("some time");
    // The rows build on each other through the stored time of the last showing. At 03:00 on May 1
    // rank 50 gets the popup, 1 and 51 do not. 01:00 on May 2 still belongs to that day, which
    // ends at 02:00. 01:00 on May 3 belongs to the day begun on May 2, so the popup comes, and
    // 02:01 opens the next day and brings it again.
    const Case cases[] = {{2, {2030, 5, 1, 1}, false},  {1, {2030, 5, 1, 3}, false}, {51, {2030, 5, 1, 3}, false},
                          {50, {2030, 5, 1, 3}, true},  {2, {2030, 5, 2, 1}, false}, {2, {2030, 5, 3, 1}, true},
                          {2, {2030, 5, 3, 2, 1}, true}};
    for (const auto& [ranking, now, shown] : cases) {
        Clock::SetUtcNow(now);
        Player()->SetChellengerRanking(ranking);
        Reopen();
        EXPECT_EQ(IsShown("MyGrade"), shown) << ranking << " at " << now.ToString();
        sMGRSystem::Instance()->AllClosePopup();
        Settle();
    }
}

TEST_F(LobbyScene, AStageWithoutAChallengeStartsNothing) {
    EnterLobby();
    Lobby()->ChangeSFGScene(3);
    StepSeconds(1);
    EXPECT_TRUE(Lobby() && !sMGRSystem::Instance()->IsChangingScene());
    EXPECT_TRUE(mLog.Has("stage 3 has no challenge"));
}

TEST_F(LobbyScene, GemsMakeUpForMissingGPOrLeadToTheShop) {
    EnterLobby(R"({"gp":0,"gem":10})");
    const auto products = sMGRProduct::Instance();
    const auto acceptOffer = [](int missing) {
        Lobby()->NotEnoughGP(-missing);
        Settle();
        Tap("prPopup_NeedMoney_0314/GP/Ok");
        Settle();
    };
    // The missing 160 GP cost 8 of the 10 gems, 20 GP for a gem, and leave 2.
    acceptOffer(160);
    EXPECT_EQ(products->UserGP(), 160);
    EXPECT_EQ(products->UserGem(), 2);

    // Another 8 gems are needed and 2 are left, so no second GemToGpReq goes out. The gem popup
    // comes instead, and its button leads to the shop.
    acceptOffer(160);
    EXPECT_THAT(mStandIn.Requests("GemToGpReq"), SizeIs(1));
    Tap("prPopup_NeedMoney_0314/Gem/Ok");
    EXPECT_TRUE(IsShown("Tabs/Shop/On"));
}

TEST_F(LobbyScene, BoxesOpenInTurnAndThenComeTheOtherRewardsAndTheLevelUp) {
    EnterLobby();
    GoTo("Shop");
    Player()->UserLevelup = std::make_shared<LevelupData>(4, 20);
    // Three groups open two boxes, since the second group holds GP and no card. What is not a card
    // is left for the reward list after the last box.
    Lobby()->OpenMartRandomRewardPopUp(kCardPack, {{kCard, kSkin}, {kGP}, {kCard, kGP}});
    CloseBox();
    CloseBox();
    EXPECT_TRUE(IsShown("Icons/Icon1") && !IsShown("Icons/Icon2"));
    CloseRewardList();
    EXPECT_EQ(TextOf("LevelUp/Level"), "Lv.4");
    EXPECT_FALSE(Player()->UserLevelup);
    EXPECT_TRUE(IsShown("prGlobal_Goods"));
    EXPECT_GT(std::abs(Find<uLobbyUI>()->Object()->Position().x), 1) << "the battle panel has slid back in";
}

TEST_F(LobbyScene, ClosingTheLevelUpAsksTheReviewRule) {
    EnterLobby();
    Player()->SetIsGradeUp(true);
    Find<uLobbyUI>()->ShowLevelUpPopup(4, 20);
    Settle();
    ASSERT_FALSE(IsShown("prPopup_Review"));
    Tap("LevelUp/Ok");
    Settle();
    EXPECT_TRUE(IsShown("prPopup_Review"));
}

TEST_F(LobbyScene, AWaitingPurchaseFollowsInFull) {
    EnterLobby(R"({"gem":9000})");
    // The purchase waits until the first box is done: the first CloseBox belongs to kAnyBox, the
    // second to the package. The package's other rewards fill the first list, and product 101,
    // bought while that list is open, brings the second.
    QueuePurchase(kFestivalPackage);
    Lobby()->OpenRandomRewardPopUp(kAnyBox, {kCard});
    CloseBox();
    CloseBox();
    QueuePurchase(101);
    CloseRewardList();
    CloseRewardList();
    EXPECT_FALSE(IsShown("prPopup_RandomReward"));

    QueuePurchase(kCardPack);
    LoadLobby();
    CloseBox();
    EXPECT_TRUE(IsShown("prBattlePanel") && IsShown("prNavigator") && IsShown("prGlobal_Goods"));
}

TEST_F(LobbyScene, ASecondLegendAsksForAReviewUnlessItCameByMail) {
    EnterLobby();
    sMGRPlayer::SetReviewTime("some time");
    const auto own = [](int tid) { Player()->FindItem<uCardInfo>(tid)->SetIsExist(true); };
    own(kLegend.added_tid);
    // One owned legend does not bring the review window. With a second one owned, a box from the
    // mail still does not ask, while the same box opened outside the mail does.
    Lobby()->OpenRandomRewardPopUp(kAnyBox, {kLegend});
    CloseBox();
    EXPECT_FALSE(IsShown("prPopup_Review"));

    own(10002090);
    Lobby()->OpenMailRandomRewardPopUp(kAnyBox, {kLegend});
    CloseBox();
    EXPECT_TRUE(IsShown("prPopup_Post_0525") && !IsShown("prPopup_Review"));

    Lobby()->OpenRandomRewardPopUp(kAnyBox, {kLegend});
    CloseBox();
    EXPECT_TRUE(IsShown("prPopup_Review"));
}

TEST_F(LobbyScene, ANewChampionIsShownWhileTheCollectionsAreFetchedAgain) {
    EnterLobby(R"({"news":{"unlockedChampions":[3]}})");
    // The new champion makes the lobby fetch the decks a second time, hence two ChampDeckReq. The
    // item is tested first, as it may be missing while the collection is replaced.
    ASSERT_TRUE(StepUntil([] {
        const auto champion = Player()->FindItem<uChampInfo>(1);
        return champion && champion->IsLoadedDeck();
    }));
    EXPECT_THAT(mStandIn.Requests("ChampDeckReq"), SizeIs(2));
    CloseRewardList();
    EXPECT_FALSE(Player()->NewChamp());
    EXPECT_TRUE(IsShown("Pivot/Figure/Face"));
    EXPECT_TRUE(Find<uLobbyUI>()->MatchingCheck());
}

}  // namespace
