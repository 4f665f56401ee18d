/*
 * Checks which champions, skins and decks the player holds, and how server replies change them.
 * Skins made for a champion are stored with that champion, while the other kinds are records of
 * their own, so the two sorts are looked up in different ways. Decks are loaded separately for
 * each champion. Failed or interrupted requests must leave the earlier data usable.
 */
#include "account/records/champ_info.h"
#include "net/records/collection_records.h"
#include "tests/account/player_test.h"

namespace {

using ChampSale = uChampInfo::SaleTypes;
using SkinSale = uSkinInfo::SaleTypes;

class Champions : public PlayerTest {
protected:
    Champions() {
        // Skin 2001 is in use but missing from the owned list, which lets a test check that
        // wearing a skin counts as owning it.
        mStandIn.Arrange(R"({"skins":[101,102,201,2002,3001],"skinsInUse":[101,201,2001,3001]})");
        // The champions are loaded before the skins, since the skin list fills in the skins kept
        // with them.
        EXPECT_TRUE(Run(Player().CoRefreshChampList()));
        EXPECT_TRUE(Run(Player().CoSkinList()));
    }

    static std::shared_ptr<uChampInfo> Champion(int tid) { return Player().FindItem<uChampInfo>(tid); }
    static std::shared_ptr<uSkinInfo> Skin(int tid) { return Player().FindItem<uSkinInfo>(tid); }
};

TEST_F(Champions, TheListsTellWhatIsOwnedWornAndForSale) {
    EXPECT_TRUE(Champion(1)->IsExist());
    EXPECT_FALSE(Champion(4)->IsExist());
    EXPECT_EQ(Champion(1)->SaleType(), ChampSale::Disable);
    EXPECT_EQ(Champion(3)->SaleType(), ChampSale::Unlock);
    EXPECT_EQ(Champion(4)->SaleType(), ChampSale::Release);

    EXPECT_TRUE(Skin(2001)->IsExist()) << "worn, so owned";
    EXPECT_FALSE(Skin(2003)->IsExist());
    EXPECT_FALSE(Skin(101)) << "kept with its champion";
    // An unowned champion still has a skin to show, 401, without that skin being owned.
    EXPECT_EQ(Champion(4)->UseChampSkinTID(), 401);
    EXPECT_FALSE(Champion(4)->FindChampSkin(401)->IsExist());
    EXPECT_EQ(Skin(2001)->SaleType(), SkinSale::Disable);
}

TEST_F(Champions, FailedListsLeaveChampionsAndSkinsAsTheyWere) {
    const auto brakka = Champion(1);
    Refuse("ChampListReq");
    Refuse("SkinListReq");
    EXPECT_FALSE(Run(Player().CoRefreshChampList()));
    EXPECT_FALSE(Run(Player().CoSkinList()));
    // The same object has to come back, not an equal copy, because other code may hold a pointer
    // to the champion.
    EXPECT_EQ(Champion(1), brakka);
    EXPECT_EQ(brakka->GetSkinCount(), 2);
    EXPECT_TRUE(Skin(2001));
}

TEST_F(Champions, ReleaseTimesHoldBackOnlyWhatIsNotOwned) {
    // The first two entries, an unknown skin and an unknown product type, must be skipped without
    // stopping the rest. Of the others, 2002 is owned, so its release time has no effect.
    Answer("ChampSkinMartInfoReq", R"({"list":[{"productType":3,"productTid":9},{"productType":7},
        {"productType":2,"productTid":4,"leftSec":3},{"productType":3,"productTid":202,"leftSec":600},
        {"productType":3,"productTid":2003,"leftSec":600},{"productType":3,"productTid":2002,"leftSec":600}]})");
    // The connecting state is switched on by hand, so the indicator check below shows that the
    // routine switches it off when it ends.
    sMGRSystem::Instance()->SetConnecting(true);
    EXPECT_TRUE(Run(Player().CoSkinMartInfo()));
    EXPECT_FALSE(IsIndicatorShown());
    EXPECT_EQ(Champion(4)->SaleType(), ChampSale::Await);
    EXPECT_EQ(Champion(2)->FindChampSkin(202)->SaleType(), SkinSale::Await);
    EXPECT_EQ(Skin(2003)->SaleType(), SkinSale::Await);
    EXPECT_EQ(Skin(2002)->SaleType(), SkinSale::Release);
    // Champion 4 had 3 seconds left, so after 4 it is for sale with no new request.
    StepSeconds(4);
    EXPECT_EQ(Champion(4)->SaleType(), ChampSale::Release);
}

TEST_F(Champions, ChangingASkinTouchesOnlyItsKindAndLasts) {
    EXPECT_TRUE(Finish(Web()->request_CHANGE_SKIN(2, 2002)));
    EXPECT_TRUE(Finish(Web()->request_CHANGE_CHAMP_SKIN(1, 102)));
    // Skin 2003 isn't owned, and 102 on the next line belongs to champion 1, so champion 2 can't
    // wear it.
    EXPECT_FALSE(Finish(Web()->request_CHANGE_SKIN(2, 2003)));
    EXPECT_FALSE(Finish(Web()->request_CHANGE_CHAMP_SKIN(2, 102)));
    // The first pass checks what the replies changed locally. The reload at the end of the body
    // then makes the second pass check what the server has stored.
    for (const char* when : {"by the replies", "by the next list"}) {
        SCOPED_TRACE(when);
        EXPECT_TRUE(Skin(2002)->IsUse());
        EXPECT_FALSE(Skin(2001)->IsUse());
        EXPECT_TRUE(Skin(3001)->IsUse());
        EXPECT_EQ(Champion(1)->UseChampSkinTID(), 102);
        EXPECT_EQ(Champion(2)->UseChampSkinTID(), 201);
        EXPECT_TRUE(Run(Player().CoSkinList()));
    }
}

TEST_F(Champions, AChampionAlwaysHasThreeDecksLoadedOnce) {
    // Id 5 is outside the three decks and is dropped, id 0 comes without a name or cards, and id 1
    // is missing.
    Answer("ChampDeckReq",
           R"({"deckList":[{"id":5,"deckInfo":[1]},{"id":2,"name":"Rush","deckInfo":[7,8]},{"id":0}]})");
    // This load is started but not awaited. The next call for the same champion joins it instead
    // of sending a second request, and its own callback still runs.
    Start(Player().CoRefreshChampDeck(1, false));
    int calls = 0;
    EXPECT_TRUE(Run(Player().CoRefreshChampDeck(1, true, [&] { ++calls; })));
    EXPECT_FALSE(Run(Player().CoRefreshChampDeck(99, true, [&] { ++calls; })));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(mStandIn.Requests("ChampDeckReq").size(), 1);

    ASSERT_EQ(Champion(1)->GetDeckCount(), 3);
    // Decks 0 and 1 have no name from the server, so they get default names from the string table.
    EXPECT_EQ(Champion(1)->GetChampDeckByListIndex(0)->DeckName, sMGRGlobalString::GetLocalStringByID(403));
    EXPECT_EQ(Champion(1)->GetChampDeckByListIndex(1)->DeckName, sMGRGlobalString::GetLocalStringByID(404));
    const auto third = Champion(1)->GetChampDeckByDeckIndex(2);
    EXPECT_EQ(third->DeckName, "Rush");
    EXPECT_EQ(third->GetDeckCardTID(1), 8);
    // Deck 2 holds cards 7 and 8 at positions 0 and 1; a position past the end gives -1.
    EXPECT_EQ(third->GetDeckCardTID(2), -1);
}

TEST_F(Champions, AFailedOrStoppedDeckLoadNeitherBlocksNorMisleadsTheNext) {
    Refuse("ChampDeckReq");
    EXPECT_FALSE(Run(Player().CoRefreshChampDeck(1, true)));
    EXPECT_FALSE(IsIndicatorShown());

    // Stopping the routine in the middle must clear mLoadingDeckChampInfo, or the next load could
    // wait for a reply that no longer matters or be credited to the wrong champion.
    Start(Player().CoRefreshChampDeck(1, true)).Stop();
    EXPECT_FALSE(Player().mLoadingDeckChampInfo);
    EXPECT_TRUE(Run(Player().CoRefreshChampDeck(2, true)));
    EXPECT_EQ(Champion(2)->GetChampDeckByDeckIndex(0)->GetDeckCardTID(0), 10002010) << "a skill of the second champion";
    EXPECT_FALSE(Champion(1)->IsLoadedDeck());
}

TEST_F(Champions, ADeckIsSavedAsADifference) {
    EXPECT_TRUE(Run(Player().CoRefreshChampDeck(1, false)));
    // A copy is taken because the champion list and its decks are loaded again below.
    const std::vector<int> first = Champion(1)->GetChampDeckByDeckIndex(0)->mCardTIDList;
    const auto build = [&](int deck, std::vector<int> add, std::vector<int> remove) {
        return Finish(Web()->request_BUILD_DECK(1, deck, "Mine", add, remove));
    };
    // The request lists cards to add and cards to remove. Cards 0, 8 and 9 are stored first; then
    // 8 is removed and 1 goes to the end, giving 0, 9, 1.
    EXPECT_TRUE(build(1, {first[0], first[8], first[9]}, {}));
    EXPECT_TRUE(build(1, {first[1]}, {first[8]}));
    EXPECT_FALSE(build(1, {10002010}, {})) << "another champion's skill";
    EXPECT_FALSE(build(1, {20010360}, {})) << "not owned";
    // Deck indexes run from 0 to 2.
    EXPECT_FALSE(build(3, {}, {}));

    // Loading the champions again makes the deck request that follows ask the server, so the check
    // reads the saved deck and not a local copy.
    EXPECT_TRUE(Run(Player().CoRefreshChampList()));
    EXPECT_TRUE(Run(Player().CoRefreshChampDeck(1, false)));
    EXPECT_EQ(Champion(1)->GetChampDeckByDeckIndex(1)->DeckName, "Mine");
    EXPECT_THAT(Champion(1)->GetChampDeckByDeckIndex(1)->mCardTIDList,
                testing::ElementsAre(first[0], first[9], first[1]));
}

}  // namespace
