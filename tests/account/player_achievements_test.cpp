/*
 * Checks achievements, daily quests, the tutorial and the level chart against a test server whose
 * account each test arranges as JSON. The claims go through CoRecvAchieveReward, whose reply
 * updates the records the player already holds, along with currency, experience and badges.
 */
#include "account/badge_types.h"
#include "account/records/achieve_info.h"
#include "account/records/daily_quest_info.h"
#include "account/records/level_achieve_info.h"
#include "account/records/lobby_results.h"
#include "shop/product_manager.h"
#include "tests/account/player_test.h"

using testing::ElementsAre;

namespace {

class Achievements : public PlayerTest {
protected:
    // The account must be arranged first, because both requests read it.
    void Load(std::string_view account) {
        mStandIn.Arrange(account);
        EXPECT_TRUE(Run(Player().CoLobbyInfo()));
        EXPECT_TRUE(Finish(Web()->request_ACHIEVE_LIST()));
    }
    bool Claim(int tid) { return Run(Player().CoRecvAchieveReward(tid, 0)); }

    static std::vector<int> Listed() {
        std::vector<int> tids;
        Player().ForEach<uAchieveInfo>([&](auto& each) { tids.push_back(each.ID); });
        return tids;
    }
};

TEST_F(Achievements, ChainsAdvanceAndSortByTheirState) {
    Load(R"({"gp":0,"exp":90,"matches":100,"minionsSummoned":12,"claimedAchievements":[1011,1012]})");
    // The claimable entries come first, 1013 and 1031, followed by those in progress. The badge
    // counts the same two.
    EXPECT_THAT(Listed(), ElementsAre(1013, 1031, 1021, 1041, 1051, 1061));
    EXPECT_EQ(Player().GetBadgeCount(BADGE_TYPE::MISSION_ACHIEVE), 2);

    Player().mProductContents.emplace();  // As the achievement window leaves it.
    int box = 0, gp = 0;
    EXPECT_TRUE(Run(Player().CoRecvAchieveReward(1031, 102, [&](int boxTid, const auto& products) {
        box = boxTid;
        gp = products.at(0).added_count;
    })));
    EXPECT_EQ(box, 102);
    EXPECT_EQ(gp, 100);
    EXPECT_EQ(sMGRProduct::Instance()->UserGP(), 100);
    // Claiming 1031 puts the next link of its chain, 1032, in the list, and the count of 12
    // summoned minions carries over.
    EXPECT_EQ(Player().FindItem<uAchieveInfo>(1032)->CurrentCnt, 12);
    // The reward adds 20 experience, and going from 90 to 110 crosses into level 2, which fills
    // UserLevelup.
    EXPECT_EQ(Player().Exp(), 110);
    ASSERT_TRUE(Player().UserLevelup);
    EXPECT_EQ(Player().UserLevelup->Level, 2);
    EXPECT_EQ(Player().GetBadgeCount(BADGE_TYPE::MISSION_ACHIEVE), 1);

    EXPECT_TRUE(Claim(1013));
    // 1013 has no successor, so it stays in the list as closed and sorts last. 1032 is in progress
    // and takes its place by id.
    EXPECT_THAT(Listed(), ElementsAre(1021, 1032, 1041, 1051, 1061, 1013));
    // Among these, 1013 is already claimed and 1032 is not yet complete.
    for (const int tid : {1013, 1032, 6001, 1}) EXPECT_FALSE(Claim(tid)) << tid;
}

TEST_F(Achievements, AQuestAndTheShopTutorialCloseThroughTheSameReply) {
    Load(R"({"today":{"quests":[{"tid":2001,"cnt":3,"slotId":1,"special":1},{"tid":2002,"cnt":1}]}})");
    EXPECT_TRUE(Run(Player().CoRefreshTutorialList()));
    // The pointer is kept through the claim, so the checks below also show that the reply changes
    // this record in place and leaves its slot and special mark alone.
    const auto quest = Player().FindItem<uDailyQuestInfo>(2001);
    EXPECT_EQ(quest->State(), uDailyQuestInfo::States::COMPLETE);

    EXPECT_FALSE(Claim(2002));
    EXPECT_TRUE(Claim(2001));
    EXPECT_FALSE(Claim(2001));
    EXPECT_EQ(quest->State(), uDailyQuestInfo::States::CLOSE);
    EXPECT_FALSE(quest->EnabelRefresh());
    EXPECT_EQ(quest->SlotID, 1);
    EXPECT_TRUE(quest->IsSpecial);
    EXPECT_EQ(Player().GetBadgeCount(BADGE_TYPE::DAILY_QUEST), 0);

    // The reward id 5211 closes the tutorial entry 211.
    EXPECT_TRUE(Claim(5211));
    EXPECT_EQ(Player().GetTutorialInfo(211)->State(), uAchieveInfo::AchieveState::CLOSE);
}

TEST_F(Achievements, TheChartFollowsTheLevel) {
    using enum uLevelAchieveInfo::uAchieveData::States;
    Load(R"({"exp":350})");
    EXPECT_TRUE(Run(Player().CoAchieveLevelUpList()));
    // Index 0 holds row 4002, index 1 holds 4003 and so on. At 350 experience the rows up to index
    // 2 are reached, which is why 4005 at index 3 is refused.
    const auto chart = Player().GetItem<uLevelAchieveInfo>(0);
    EXPECT_EQ(chart->DataCnt(), 11);
    EXPECT_EQ(chart->LastIndex(), 2);
    EXPECT_EQ(chart->GetData(0)->PrevEventTemplate, nullptr);
    EXPECT_EQ(chart->GetData(1)->PrevEventTemplate->mi_tid, 4002);

    // Rows may be claimed out of order: 4002 stays claimable after 4003 is closed.
    EXPECT_TRUE(Claim(4003));
    EXPECT_FALSE(Claim(4005));
    EXPECT_EQ(chart->GetData(0)->State(), COMPLETE);
    EXPECT_EQ(chart->GetData(1)->State(), CLOSE);
    EXPECT_EQ(chart->GetData(3)->State(), PROGRESS);
    EXPECT_TRUE(Claim(4002) && Claim(4004));
    EXPECT_FALSE(chart->IsReward());
}

TEST_F(Achievements, AReplyWithUnknownRowsOrNoProductsStillEndsItsRoutine) {
    Load("{}");
    const auto before = Listed();
    // The first reply has an unknown reward id, the second an unknown achievement, and the third
    // names a level row although this test hasn't requested the chart. None of them carries
    // products.
    for (const char* data : {R"({"rewardTid":7,"achInfo":{"tid":1012},"curr_gem":0,"curr_gp":0,"curr_lp":4})",
                             R"({"rewardTid":1011,"achInfo":{"tid":7},"curr_gem":0,"curr_gp":0,"curr_lp":4})",
                             R"({"rewardTid":4002,"achInfo":{"tid":4002},"curr_gem":0,"curr_gp":0,"curr_lp":4})"}) {
        Answer("AchieveRewardReq", data);
        bool gotNothing = false;
        // The callback must still run, with an empty list, or a caller waiting for it would hang.
        // The points in curr_lp are taken over as well.
        EXPECT_TRUE(Run(Player().CoRecvAchieveReward(1, 0, [&](int, const auto& list) { gotNothing = list.empty(); })));
        EXPECT_TRUE(gotNothing) << data;
        EXPECT_EQ(Listed(), before);
    }
    EXPECT_EQ(Player().LegendPoint(), 4);
}

}  // namespace
