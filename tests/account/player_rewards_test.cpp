/*
 * Checks how rewards reach the player: free and victory boxes, sharing, quests, and the marks for
 * new champions and skins. A reward routine sends its request, applies the products to the
 * inventories and the money, and then passes the box id and the product list to the callback.
 * Keep() stores both for the checks that follow. The constructor loads cards, champions, skins and
 * lobby, because products are added to records that must already be there.
 */
#include "account/badges/badge.h"
#include "account/records/card_info.h"
#include "account/records/champ_info.h"
#include "account/records/reward_box_info.h"
#include "data/tables/shop_tables.h"
#include "shop/product_manager.h"
#include "tests/account/player_test.h"

namespace {

using enum BADGE_TYPE;

class PlayerRewards : public PlayerTest {
protected:
    PlayerRewards() {
        Run(Player().CoRefreshCardList({}));
        Run(Player().CoRefreshChampList({}));
        Run(Player().CoSkinList({}));
        Run(Player().CoLobbyInfo());
    }

    RewardCallback Keep() {
        return [this](int boxTID, const std::vector<ProductContent>& products) {
            mBoxTID = boxTID;
            mProducts = products;
        };
    }

    int mBoxTID = 0;
    WebList<ProductContent> mProducts;
};

TEST_F(PlayerRewards, TheFreeBoxCountsByTheClock) {
    uBoxRewardTemplate row;
    row.mi_open_time = 3600;
    // 5,000 seconds have gone by at 3,600 a box, with room for 3. That makes one whole box with
    // 1,400 seconds towards the next, and 2,200 left until the second. Three boxes span 10,800
    // seconds.
    uFreeRewardBoxInfo box(1, 5000, 3, &row);
    EXPECT_EQ(box.GetBoxCount(), 1);
    EXPECT_EQ(box.EndTime - box.StartTime, 10800);
    EXPECT_NEAR(box.GetReaminTime(), 2200, 0.1);
    EXPECT_NEAR(box.GetOverTime(), 1400, 0.1);

    // Too much time stops at the limit of 3, and negative time gives 0 boxes instead of a negative
    // count.
    box.SetOverTime(99999);
    EXPECT_EQ(box.GetBoxCount(), 3);
    box.SetOverTime(-7200);
    EXPECT_EQ(box.GetBoxCount(), 0);

    // Without a row there is no opening time to divide by, so the count and the remaining time are
    // 0.
    const uFreeRewardBoxInfo rowless(1, 5000, 3, nullptr);
    EXPECT_EQ(rowless.GetBoxCount(), 0);
    EXPECT_EQ(rowless.GetRemainTime(), 0);
}

TEST_F(PlayerRewards, FreeBoxesOpenUntilThereIsNone) {
    // Long enough for the boxes to fill up. Two are then opened, and the badge counts down from 1
    // to 0.
    mStandIn.AdvanceClock(3 * DateTime::kSecondsPerDay);
    ASSERT_TRUE(Run(Player().CoLobbyInfo()));
    const int gp = sMGRProduct::Instance()->UserGP();

    for (const int left : {1, 0}) {
        ASSERT_TRUE(Run(Player().CoOpenRewardBox(0, Keep())));
        EXPECT_EQ(mBoxTID, 1);
        EXPECT_EQ(Player().GetBadgeCount(MART_CARD_FREECARDPACK), left);
        // The last product is a card, and its total in the reply must match what the inventory now
        // holds.
        const ProductContent& card = mProducts.value().back();
        EXPECT_EQ(Player().FindItem<uCardInfo>(card.added_tid)->TotalCardCount(), card.total_count);
    }
    EXPECT_FALSE(Run(Player().CoOpenRewardBox(0, Keep())));
    // The 80 GP come from the two opened boxes; the refused third adds neither GP nor a log entry.
    EXPECT_EQ(sMGRProduct::Instance()->UserGP(), gp + 80);
    EXPECT_EQ(mLog.Count("LogEvent : Open_Free_Cardpack"), 2);
}

TEST_F(PlayerRewards, AVictoryBoxLeavesItsSlotEmpty) {
    // Slot 1 has no opening time and so cannot be opened yet, while slot 2 was ready long ago.
    mStandIn.Arrange(R"({"victoryBoxes":[{"slot":1,"tid":2},{"slot":2,"tid":3,"opensAt":1}]})");
    ASSERT_TRUE(Run(Player().CoLobbyInfo()));
    EXPECT_FALSE(Run(Player().CoOpenRewardBox(1, Keep())));
    ASSERT_TRUE(Run(Player().CoOpenRewardBox(2, Keep())));
    EXPECT_EQ(mBoxTID, 3);
    // Slots are numbered from 1 in the request but from 0 in the inventory, so item 1 is slot 2.
    EXPECT_EQ(Player().GetItem<uVictoryRewardBoxInfo>(1)->State(), uVictoryRewardBoxInfo::RewardState::Empty);
    EXPECT_FALSE(Player().mProductContents);
}

TEST_F(PlayerRewards, SharingPaysOnceAndIgnoresALeftoverResult) {
    // A result left over from elsewhere. If the routine did not drop it before waiting, the
    // callback would get 999 instead of 10.
    Player().mProductContents = {{{.added_type = 4, .added_count = 999}}};
    ASSERT_TRUE(Run(Player().CoShareReward(Keep())));
    EXPECT_EQ(mBoxTID, 7);
    EXPECT_EQ(mProducts.value().at(0).added_count, 10);

    EXPECT_FALSE(Run(Player().CoShareReward(Keep())));
    // The second attempt fails without sending anything.
    EXPECT_EQ(mStandIn.Requests("FbRewardReq").size(), 1u);
}

TEST_F(PlayerRewards, AReplyWithoutProductsGivesAnEmptyList) {
    Answer("AchieveRewardReq", R"({"curr_gem":0,"curr_gp":0,"curr_lp":0})");
    // A missing product list is still a success: the callback gets an empty list and the box id.
    ASSERT_TRUE(Run(Player().CoRecvQuestReward(2001, 102, Keep())));
    EXPECT_EQ(mBoxTID, 102);
    EXPECT_TRUE(mProducts.value().empty());
}

TEST_F(PlayerRewards, AChampionOrSkinIsNewOnlyOnce) {
    const struct {
        int type, tid;
        BADGE_TYPE badge;
    } grants[] = {{2, 4, DISPLAY_CHAMPION},
                  {3, 102, DISPLAY_CHAMP_SKIN},
                  {3, 2003, DISPLAY_DICE_SKIN},
                  {3, 3002, DISPLAY_CARD_SKIN}};
    for (const auto& [type, tid, badge] : grants) {
        const ProductContent product{type, tid, 1, 1}, unknown{type, 9999, 1, 1};
        // The unknown id comes first, to show that it is skipped without stopping the rest. The
        // same product twice gives added_count 1 and then 2, which marks the second as already
        // owned, and the badge counts it once.
        std::vector products{unknown, product, product};
        Player().UpdateProductList(products);
        EXPECT_EQ(products[1].added_count, 1) << tid;
        EXPECT_EQ(products[2].added_count, 2) << tid;
        EXPECT_EQ(ArrayBadge(badge).ActiveCnt(), 1) << tid;  // As a later run reads it.
    }
    EXPECT_TRUE(Player().FindItem<uChampInfo>(4)->IsExist());
}

}  // namespace
