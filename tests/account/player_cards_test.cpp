/*
 * Checks the card collection: loading, upgrading, crafting and unlocking, each through a request
 * to the test server and the reply that changes the player's records. The fixture loads the card
 * list and the lobby info first, so a test starts with 5000 GP, 20 copies of kFirst and 11 of
 * kSecond. GP is read from the product manager, not from the player.
 */
#include "account/badges/badge.h"
#include "account/records/card_info.h"
#include "shop/product_manager.h"
#include "tests/account/player_test.h"

namespace {

// The legend craft's two sources, which are of one grade, and its target.
constexpr int kFirst = 20010100, kSecond = 20010110, kLegend = 20010360;
constexpr int kTutorialMinion = 20090010, kSkill = 10001010;

class Cards : public PlayerTest {
protected:
    Cards() {
        mStandIn.Arrange(Format(R"({{"gp":5000,"cards":[{{"id":{0},"level":1,"count":20}},
            {{"id":{1},"level":1,"count":11}},{{"id":{2},"level":1,"count":1}}]}})",
                                kFirst, kSecond, kTutorialMinion));
        EXPECT_TRUE(Run(Player().CoRefreshCardList()));
        EXPECT_TRUE(Run(Player().CoLobbyInfo()));
    }

    static std::shared_ptr<uCardInfo> Card(int tid) { return Player().FindItem<uCardInfo>(tid); }
    static int Gp() { return sMGRProduct::Instance()->UserGP(); }
};

TEST_F(Cards, TheListHoldsEverySkillAndMinionOwnedOrNot) {
    EXPECT_TRUE(Card(kFirst)->IsExist());
    EXPECT_EQ(Card(kFirst)->TotalCardCount(), 20);
    EXPECT_FALSE(Card(kSkill)->IsExist());
    EXPECT_EQ(Card(kSkill)->TotalCardCount(), 0);
    // A card that isn't owned still has a record, with level 1 and no copies.
    EXPECT_EQ(Card(kSkill)->Level(), 1);
    // The account owns a copy of this minion, yet the list leaves it out.
    EXPECT_FALSE(Card(kTutorialMinion));
}

TEST_F(Cards, AFailedOrEmptyListPutsTheCollectionBack) {
    // The list taken here is compared after both failures, a refused request and a reply of null.
    // The callbacks report a failure if they run at all.
    const auto before = Player().Items<uCardInfo>();
    Refuse("CardListReq");
    EXPECT_FALSE(Run(Player().CoRefreshCardList([] { ADD_FAILURE(); })));
    Answer("CardListReq", "null");
    EXPECT_FALSE(Run(Player().CoRefreshCardList([] { ADD_FAILURE(); })));
    EXPECT_EQ(Player().Items<uCardInfo>(), before);
    EXPECT_FALSE(IsIndicatorShown());
}

TEST_F(Cards, AnUpgradeRaisesTheLevelAndKeepsTheCount) {
    std::shared_ptr<uCardInfo> upgraded;
    // mUpgradeCard is set while the callback runs and empty again once the routine has ended, so
    // the callback has to copy it.
    EXPECT_TRUE(Run(Player().CoUpgradeCard(kSecond, [&] { upgraded = Player().mUpgradeCard; })));
    EXPECT_EQ(upgraded, Card(kSecond));
    EXPECT_FALSE(Player().mUpgradeCard);
    EXPECT_TRUE(Run(Player().CoUpgradeCard(kSecond)));
    EXPECT_EQ(upgraded->Level(), 3);
    EXPECT_EQ(upgraded->TotalCardCount(), 11);
    // Level 2 costs 20 and level 3 costs 40, which leaves 4940.
    EXPECT_EQ(Gp(), 5000 - 20 - 40);

    // Level 3 has taken 7 copies, and level 4 wants 8 more.
    EXPECT_FALSE(Run(Player().CoUpgradeCard(kSecond)));
    // The reply names an unknown card, so the routine fails, but the GP balance it carries is
    // still taken over.
    Answer("UpgradeCardReq", R"({"card_id":1,"curr_gem":0,"curr_gp":77})");
    EXPECT_FALSE(Run(Player().CoUpgradeCard(kSecond)));
    EXPECT_EQ(Gp(), 77);
}

TEST_F(Cards, CraftsUseUpSparesAndGrowDearer) {
    Player().mCraftCard = true;  // As a legend craft leaves it.
    int countAtCallback = 0;
    EXPECT_TRUE(Run(Player().CoCraftCard(kSecond, kFirst, [&] { countAtCallback = Card(kFirst)->TotalCardCount(); })));
    // The callback runs after the reply has been applied: 20 copies have become 21.
    EXPECT_EQ(countAtCallback, 21);
    EXPECT_TRUE(Run(Player().CoCraftCard(kSecond, kFirst)));
    // Each craft takes 4 copies of kSecond, so 11 falls to 7 and then to 3, too few for a third.
    EXPECT_FALSE(Run(Player().CoCraftCard(kSecond, kFirst)));

    EXPECT_EQ(Card(kSecond)->TotalCardCount(), 3);
    // The first craft costs 50 and the second 62, leaving 4888. The refused third costs nothing.
    EXPECT_EQ(Gp(), 5000 - 50 - 62);
    // Grade 1 counts the two crafts that succeeded; grades 0 and 5 are out of range and give -1.
    EXPECT_EQ(Player().GetCraftCount(1), 2);
    EXPECT_EQ(Player().GetCraftCount(0), -1);
    EXPECT_EQ(Player().GetCraftCount(5), -1);
}

TEST_F(Cards, ACraftReplySkipsCardsThatAreUnknownOrNotOwned) {
    // The reply is handed in directly, with no request before it. Its counts replace the old ones,
    // so kFirst goes from 20 to 4, while the unowned kLegend stays at 0 despite the count of 2.
    Player().Ack_CardCraft(
        Format(R"({{"cardResult":[{{"id":1}},{{"id":{0},"count":2}},{{"id":{1},"count":4}}]}})", kLegend, kFirst));
    EXPECT_EQ(Card(kLegend)->TotalCardCount(), 0);
    EXPECT_EQ(Card(kFirst)->TotalCardCount(), 4);
    EXPECT_TRUE(mLog.Has("Not Found Card. index : 1"));
    EXPECT_TRUE(mLog.Has("Not Exist Card : 20010360"));
}

TEST_F(Cards, ASkillIsUnlockedOnce) {
    EXPECT_TRUE(Run(Player().CoUnlockCard(kSkill)));
    EXPECT_FALSE(Run(Player().CoUnlockCard(kSkill)));
    EXPECT_TRUE(Card(kSkill)->IsExist());
    EXPECT_EQ(Card(kSkill)->TotalCardCount(), 1);
    // The unlock costs 300 once; the refused repeat takes nothing.
    EXPECT_EQ(Gp(), 4700);
}

TEST_F(Cards, TheLegendCraftMarksOnlyTheNewCardEvenOutsideTheLobby) {
    // The request is sent without a player routine around it, so the reply alone must update the
    // records. It uses 10 copies of each source and 2000 GP, and puts a badge on the new card but
    // not on the sources.
    EXPECT_TRUE(Finish(Web()->request_EVENT_CARD_CRAFT(kLegend)));
    EXPECT_TRUE(Card(kLegend)->IsExist());
    EXPECT_EQ(Card(kFirst)->TotalCardCount(), 10);
    EXPECT_EQ(Card(kSecond)->TotalCardCount(), 1);
    EXPECT_EQ(Gp(), 3000);
    EXPECT_EQ(Player().GetBadgeCount(BADGE_TYPE::DECKEDIT_MINION), 1);
    EXPECT_TRUE(Player().GetArrayBadge(BADGE_TYPE::DECKEDIT_MINION)->IsContains(kLegend));
    EXPECT_FALSE(Finish(Web()->request_EVENT_CARD_CRAFT(kLegend)));
}

}  // namespace
