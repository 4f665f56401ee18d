#include <chrono>

#include "account/badges/badge.h"
#include "account/records/daily_quest_info.h"
#include "account/records/lobby_results.h"
#include "account/records/reward_box_info.h"
#include "platform/app/device.h"
#include "platform/services/notifications.h"
#include "shop/product_manager.h"
#include "tests/account/player_test.h"

namespace {

using enum BADGE_TYPE;
using testing::ElementsAre;
using SlotState = uVictoryRewardBoxInfo::RewardState;

class PlayerLobby : public PlayerTest {
protected:
    // State() is asked anew on each call, so calling this again after moving the clock shows the
    // change without another reply.
    static std::vector<SlotState> SlotStates() {
        std::vector<SlotState> states;
        Player().ForEach<uVictoryRewardBoxInfo>([&](auto& slot) { states.push_back(slot.State()); });
        return states;
    }
};

TEST_F(PlayerLobby, TakesOverTheAccountAndKeepsItsNewsForTheLobby) {
    mStandIn.Arrange(R"({"gem":71,"gp":72,"lp":73,"rankPoint":5,"wins":9,"winStreak":2,
        "news":{"gameResult":{"gp":30,"box_slot":2},"seasonResult":{"nextSeasonTid":77},"unlockedChampions":[3]}})");
    // Run without a callback, the routine leaves the news in the player, which is why the results
    // can still be read further down.
    ASSERT_TRUE(Run(Player().CoLobbyInfo()));
    ASSERT_TRUE(Run(Player().CoRefreshProfile()));

    EXPECT_EQ(sMGRProduct::Instance()->UserGem(), 71);
    EXPECT_EQ(sMGRProduct::Instance()->UserGP(), 72);
    EXPECT_EQ(Player().LegendPoint(), 73);
    EXPECT_EQ(Player().RankPoint(), 5);
    EXPECT_EQ(Player().VictoryStack(), 2);
    EXPECT_EQ(Player().PofileData()->WinCnt, 9);
    EXPECT_GT(Player().SeasonEndTime(), Clock::LocalNow());
    EXPECT_EQ(Player().GetCount<uDailyQuestInfo>(), 3);
    EXPECT_EQ(Player().GameResult()->AddGP, 30);
    EXPECT_EQ(Player().SeasonID(), 77);
    EXPECT_EQ(Player().NewChamp()->champList.at(0).added_tid, 3);
    EXPECT_TRUE(Player().GetArrayBadge(DISPLAY_CHAMPION)->IsContains(3));

    // A caller with a callback gets one look at them.
    mStandIn.Arrange(R"({"news":{"gameResult":{"gp":31}}})");
    // Starts at 0, a value the reply does not contain, so a callback that never ran would show up
    // as 0 instead of 31.
    int seenGP = 0;
    ASSERT_TRUE(Run(Player().CoLobbyInfo([&] { seenGP = Player().GameResult()->AddGP; })));
    EXPECT_EQ(seenGP, 31);
    // The season result and the new champion came with the first reply, yet they are gone as well:
    // the call with a callback clears the three kinds of news together.
    EXPECT_FALSE(Player().GameResult() || Player().SeasonResult() || Player().NewChamp());
}

TEST_F(PlayerLobby, ComparesTheTierWithTheFirstOneSeen) {
    // A smaller tier number is the better one. Score 4 gives tier 4, which becomes the mark to
    // compare with. Score 7 gives tier 3 and counts as a rise, also the second time, because the
    // comparison is with the first tier and not with the previous reply. Tier 5 is a fall, and a
    // score without a tier is no rise.
    const struct {
        int rank;
        bool isGradeUp;
    } steps[] = {{4, false}, {7, true}, {7, true}, {0, false}, {9999, false}};  // Tiers 4, 3, 3, 5 and none.
    for (const auto& [rank, isGradeUp] : steps) {
        Player().Ack_LobbyInfo(ToJson(LobbyInfoAck{.rank_score = rank}));
        EXPECT_EQ(Player().IsGradeUp(), isGradeUp) << rank;
        // The stored grade stays at the first tier through all five replies; if a later reply
        // replaced it, the second 7 would no longer be a rise.
        EXPECT_EQ(sMGRPlayer::GetPlayerGrade(), 4);
    }
}

TEST_F(PlayerLobby, FeedsTheBadgesAndSkipsWhatHasNoRow) {
    // Each list mixes entries that count with ones that must be dropped. Event 2 is both new and
    // running, while 3 is new but not running and 99 is running but not new, so the EVENT badge
    // ends at 1. Package 803 is new but missing from the running packages, and id 1 has no row.
    Player().Ack_LobbyInfo(R"({"mail_cnt":4,"badge":{"dailyMart":2},"daily_craft_cnt":[1,2],
        "new_packages":[801,802,803,1],"packages":[801,802,1],
        "quest_list":[{"tid":2001,"cnt":3},{"tid":2002,"cnt":1},{"tid":2003,"cnt":-1},{"tid":1,"cnt":9}],
        "etc_event_list":["fair"],"event_list":[2,99],"new_event_list":[2,3],"ach_levelup":{"tid":4003,"cnt":3}})");
    const std::pair<BADGE_TYPE, int> counts[] = {{BATTLE_POST, 4},           {MART_CARD_GPCARDPACK, 2},
                                                 {OPTION_CHANGE_NAME, 1},    {MART_PACKAGE_ALWAYS, 1},
                                                 {DAILY_QUEST, 1},           {EVENT, 1},
                                                 {ACHIEVE_LEVELUP_REWARD, 1}};
    for (const auto& [type, count] : counts) EXPECT_EQ(Player().GetBadgeCount(type), count) << EnumName(type);
    EXPECT_TRUE(Player().GetArrayBadge(MART_PACKAGE_EVENT)->IsContains(802));
    EXPECT_FALSE(Player().GetArrayBadge(MART_PACKAGE_EVENT)->IsContains(803));
    EXPECT_TRUE(Player().ExistNewPackage());
    // Only "fair" is in etc_event_list; the handler adds "event_play" itself.
    EXPECT_THAT(Player().EventList, ElementsAre("fair", "event_play"));
    // Four quests were sent. The one with count -1 is kept, and tid 1 is skipped for want of a
    // row.
    EXPECT_EQ(Player().GetCount<uDailyQuestInfo>(), 3);

    // An empty reply separates two kinds of state. The shop badges and craft counts keep their
    // last values when their fields are absent, whereas the level-up badge, the events, the quests
    // and the new-package flag are emptied.
    Player().Ack_LobbyInfo("{}");
    EXPECT_EQ(Player().GetBadgeCount(MART_CARD_DAILY), 2);
    EXPECT_EQ(Player().GetBadgeCount(MART_PACKAGE_ALWAYS), 1);
    EXPECT_EQ(Player().GetBadgeCount(ACHIEVE_LEVELUP_REWARD), 0);
    EXPECT_THAT(Player()._mCraftCntList, ElementsAre(1, 2));
    EXPECT_TRUE(Player().EventList.empty() && Player().IsEmpty<uDailyQuestInfo>() && !Player().ExistNewPackage());
}

TEST_F(PlayerLobby, VictorySlotsFollowTheClock) {
    // A left_time of -1 means locked, a positive one is still opening, and 0 is ready. The entries
    // with index 5 and with box_type 3 fill no victory slot, so the fourth stays empty and there
    // is no fifth.
    Player().Ack_LobbyInfo(R"({"box_list":[{"box_type":2,"index":1,"box_tid":2,"left_time":-1},
        {"box_type":2,"index":2,"box_tid":2,"left_time":60},{"box_type":2,"index":3,"box_tid":2,"left_time":0},
        {"box_type":2,"index":5,"box_tid":2},{"box_type":3,"index":4,"box_tid":2}]})");
    using enum SlotState;
    EXPECT_THAT(SlotStates(), ElementsAre(Lock, Opening, UnLock, Empty));
    // Exactly the 60 seconds the second box had left, so this also tests the boundary. The locked
    // box does not move with time.
    Clock::SetUtcNow(Clock::UtcNow().AddSeconds(60));
    EXPECT_THAT(SlotStates(), ElementsAre(Lock, UnLock, UnLock, Empty));
}

TEST_F(PlayerLobby, AQuestCanBeSwappedOnceADay) {
    ASSERT_TRUE(Run(Player().CoLobbyInfo()));
    // The swap changes the record in place, so the old ids are copied first and the new one is
    // read through the same handle.
    const auto quest = Player().GetItem<uDailyQuestInfo>(1), other = Player().GetItem<uDailyQuestInfo>(2);
    const int oldTID = quest->ID, otherTID = other->ID;

    ASSERT_TRUE(Run(Player().CoRefreshQuest(oldTID, quest->SlotID)));
    EXPECT_NE(quest->ID, oldTID);
    EXPECT_EQ(other->ID, otherTID);
    // One swap uses up the day's allowance for the other quest too, so the next request fails
    // although that quest was never swapped.
    EXPECT_FALSE(quest->EnabelRefresh() || other->EnabelRefresh());
    EXPECT_FALSE(Run(Player().CoRefreshQuest(otherTID, other->SlotID)));

    ASSERT_TRUE(Run(Player().CoLobbyInfo()));
    EXPECT_EQ(Player().GetItem<uDailyQuestInfo>(1)->ID, quest->ID);
}

TEST_F(PlayerLobby, LongListsOfNewEventsAndPackagesTakeOneGoEach) {
    // Each id once, and a few twice; the lists of what still runs drop every other one.
    constexpr int kIDs = 100'000;
    std::string added, running;
    for (int id = 1; id <= kIDs; ++id) {
        added += fmt::format("{}{}", id > 1 ? "," : "", id);
        // Odd ids only, which makes 50,000 of them. The list starts at id 1, so the same comma
        // test works for both strings.
        if (id % 2) running += fmt::format("{}{}", id > 1 ? "," : "", id);
    }
    // These three are odd and therefore still running. Counted twice they would give 50,003
    // instead of 50,000.
    added += ",1,3,5";
    const auto begin = std::chrono::steady_clock::now();
    // Doubled braces are literal ones for fmt. 802 is even and so missing from the running ids; it
    // is added by hand to let one package with a row survive.
    Player().Ack_LobbyInfo(fmt::format(R"({{"new_event_list":[{0}],"event_list":[{1}],"new_packages":[{0},802],
        "packages":[{1},802]}})",
                                       added, running));
    const auto elapsed = std::chrono::steady_clock::now() - begin;

    EXPECT_EQ(Player().GetBadgeCount(EVENT), kIDs / 2);
    const auto events = Player().GetArrayBadge(EVENT);
    EXPECT_TRUE(events->IsContains(1) && events->IsContains(kIDs - 1));
    EXPECT_FALSE(events->IsContains(2) || events->IsContains(kIDs));
    EXPECT_TRUE(Player().GetArrayBadge(MART_PACKAGE_EVENT)->IsContains(802));
    // One pass over each list takes a few milliseconds; one for each id took minutes.
    EXPECT_LT(elapsed, std::chrono::seconds(5));
}

TEST_F(PlayerLobby, ALongListOfFreeBoxesSchedulesItsNoticeOnce) {
    constexpr int kBoxes = 20'000, kFreeBox = 1;
    std::string boxes;
    // left_time runs from 0 to 59 over and over, so the end times are not in order. The last box,
    // number 19,999, has 19 seconds left, and its end time is the one the notice must use.
    for (int box = 0; box < kBoxes; ++box)
        boxes += fmt::format(R"({}{{"box_type":1,"box_tid":{},"left_time":{}}})", box ? "," : "", kFreeBox, box % 60);
    Clock::SetUtcNow(DateTime(2030, 3, 10, 1));
    // Drops what logging in wrote, so that the count below covers this one reply.
    mLog.Clear();
    Player().Ack_LobbyInfo(R"({"box_list":[)" + boxes + "]}");

    EXPECT_EQ(Player().GetCount<uFreeRewardBoxInfo>(), kBoxes);
    EXPECT_EQ(mLog.Count("Notifications: "), 1) << "the schedule is written once";
    const auto scheduled = LocalNotificationService::Scheduled();
    ASSERT_EQ(scheduled.size(), 1u);
    const auto last = Player().GetItem<uFreeRewardBoxInfo>(kBoxes - 1);
    EXPECT_EQ(scheduled[0].id, uFreeRewardBoxInfo::kFullNoticeID);
    EXPECT_EQ(scheduled[0].dueUtc, Clock::ToUtc(last->EndTime).ToString());
}

}  // namespace
