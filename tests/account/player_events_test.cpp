/*
 * Checks the timed events: attendance, multi-step events, daily prizes and growth stages. The
 * tests advance the clock of the test server to cross day limits and expiry, and compare what the
 * player's routines load with what the server keeps. Rewards for attendance and daily prizes
 * arrive as mail, which is read from the server directly.
 */
#include "account/badge_types.h"
#include "account/records/daily_prize_info.h"
#include "account/records/dummy_event_info.h"
#include "account/records/high_growth_info.h"
#include "account/records/multi_event_info.h"
#include "account/records/step_event_info.h"
#include "net/records/mail_records.h"
#include "standin/accounts/account.h"
#include "tests/account/player_test.h"

namespace {

constexpr int kDay = DateTime::kSecondsPerDay;

class Events : public PlayerTest {
protected:
    // Finds an event by its kind, because the id of a step event moves on as its rewards are
    // claimed, from 101 to 102 for instance.
    template <class T>
    static std::shared_ptr<T> OfType(int type) {
        return Player().FindItem<T>([type](const T& each) { return each.Type() == type; });
    }

    // Asks the server for the mail without going through the player's routines, so the result
    // doesn't depend on what the client has loaded.
    std::vector<Mail> Mails() {
        MailListReq request;
        request.vid = Player().VID();
        return *mStandIn.Ask(request).mailList;
    }
};

TEST_F(Events, AttendanceGivesOneRewardADayByMail) {
    EXPECT_TRUE(Run(Player().CoAchieveEventList()));
    const auto attendance = OfType<uStepEventInfo>(E_EVENT_TYPE::e_ATTENDANCE);
    EXPECT_EQ(attendance->DataCnt(), 7);
    EXPECT_EQ(attendance->MaxCount(), 7);
    EXPECT_TRUE(attendance->IsReward());
    EXPECT_FALSE(OfType<uStepEventInfo>(E_EVENT_TYPE::e_FREE_CARD_OPEN)->IsReward());
    EXPECT_EQ(Player().GetItem<uDummyEventInfo>(0)->NameKey(), "event_legend_craft");

    // Claiming moves CurrentTID to 102 and leaves 101 as RewardTID. 102 can't be claimed until the
    // clock has moved on by a day.
    EXPECT_TRUE(Run(Player().CoStepEventReward(attendance->CurrentTID())));
    EXPECT_EQ(attendance->RewardTID(), 101);
    EXPECT_EQ(attendance->CurrentTID(), 102);
    EXPECT_FALSE(attendance->IsReward());
    EXPECT_GT(attendance->EnableReward_RemainTime(), 0);
    EXPECT_FALSE(Run(Player().CoStepEventReward(102)));
    mStandIn.AdvanceClock(kDay);
    EXPECT_TRUE(Run(Player().CoStepEventReward(102)));

    const auto mails = Mails();
    // The two claims that succeeded sent one mail each; the refused one sent none.
    ASSERT_EQ(mails.size(), 2);
    EXPECT_EQ(mails[0].memo, "101");
    // The balance is read before the mail is opened. The gain of exactly 100 shows that the second
    // attempt on the same mail pays nothing.
    const int gp = mStandIn.ReadAccount().gp;
    EXPECT_TRUE(Finish(Web()->request_RECIVE_MAIL(mails[0].id)));
    EXPECT_FALSE(Finish(Web()->request_RECIVE_MAIL(mails[0].id)));
    EXPECT_EQ(mStandIn.ReadAccount().gp, gp + 100);
    EXPECT_TRUE(Run(Player().CoLobbyInfo()));
    EXPECT_EQ(Player().GetBadgeCount(BADGE_TYPE::BATTLE_POST), 1);
    // After 31 days the unopened second mail has expired too.
    mStandIn.AdvanceClock(31 * kDay);
    EXPECT_TRUE(Mails().empty());
}

TEST_F(Events, TheStepsOfAMultiEventAreClaimedInAnyOrder) {
    using enum uMultiEventInfo::uAchieveEventData::States;
    mStandIn.Arrange(R"({"matches":3})");
    EXPECT_TRUE(Run(Player().CoAchieveEventList()));
    const auto event = OfType<uMultiEventInfo>(E_EVENT_TYPE::e_PLAY_GAME);

    // Step 202 is claimed while 201 before it is still unclaimed, and 201 stays claimable.
    EXPECT_TRUE(Run(Player().CoEvnetReward(202)));
    // 202 is already claimed, 203 isn't reached with 3 matches, and 101 belongs to the attendance
    // event.
    for (const int tid : {202, 203, 101}) EXPECT_FALSE(Run(Player().CoEvnetReward(tid))) << tid;
    EXPECT_EQ(event->RewardTID(), 202);
    ASSERT_EQ(event->DataCnt(), 5);
    EXPECT_EQ(event->GetData(0)->State(), COMPLETE);
    EXPECT_EQ(event->GetData(1)->State(), CLOSE);
    EXPECT_EQ(event->GetData(2)->State(), PROGRESS);

    // A refused list must put back the same event object and both step events.
    Refuse("AchieveListEventReq");
    EXPECT_FALSE(Run(Player().CoAchieveEventList()));
    EXPECT_EQ(OfType<uMultiEventInfo>(E_EVENT_TYPE::e_PLAY_GAME), event);
    EXPECT_EQ(Player().GetCount<uStepEventInfo>(), 2);
}

TEST_F(Events, EntriesWithoutARowAreSkipped) {
    // Id 9 has no row. The step event with that id is dropped, event "a" goes because it has no
    // steps, and event "b" keeps 201 and 203.
    Answer("AchieveListEventReq", R"({"achStepEventList":[{"tid":9}],"achMultiEventList":[{"achName":"a","achList":[]},
        {"achName":"b","totalLeftSec":90,"achList":[{"tid":201},{"tid":9},{"tid":203}]}]})");
    EXPECT_TRUE(Run(Player().CoAchieveEventList()));
    EXPECT_TRUE(Player().IsEmpty<uStepEventInfo>());
    ASSERT_EQ(Player().GetCount<uMultiEventInfo>(), 1);
    const auto event = Player().GetItem<uMultiEventInfo>(0);
    ASSERT_EQ(event->DataCnt(), 2);
    // The previous step is the last one kept, 201, and not the skipped entry with id 9.
    EXPECT_EQ(event->GetData(1)->PrevEventTemplate->mi_tid, 201);
    // The remaining time counts down with the clock, so one second of tolerance is allowed.
    EXPECT_NEAR(event->Event_RemainTime(), 90, 1);

    // The reply names 102, which the player doesn't hold. The routine logs that and still ends
    // with success.
    Answer("AchieveRewardStepEventReq", R"({"achInfo":{"tid":102}})");
    EXPECT_TRUE(Run(Player().CoStepEventReward(101)));
    EXPECT_TRUE(mLog.Has("Not Found uAchieveInfo!!  TID : 102"));
}

TEST_F(Events, ADailyPrizeIsSentOnTheDaysThatThePlayerComes) {
    using enum uDailyPrizeInfo::DailyPrizeData::States;
    // The program begins today with day 1 already received. Two days later the player comes back
    // on day 3, so day 2 is missed and one mail is sent.
    mStandIn.Arrange(Format(R"({{"prizePrograms":[{{"martTid":903,"firstDay":{0},"days":"1"}}]}})", mStandIn.Today()));
    mStandIn.AdvanceClock(2 * kDay);
    EXPECT_TRUE(Run(Player().CoLobbyInfo()));
    EXPECT_EQ(Player().GetBadgeCount(BADGE_TYPE::DAILY_PRIZE), 1);
    EXPECT_EQ(Mails().size(), 1);

    // A second load begins while the first is still running, and the list must not hold the
    // programs twice.
    Start(Player().CoDailyPrizeInfoList());
    EXPECT_TRUE(Run(Player().CoDailyPrizeInfoList()));
    const auto programs = Player().Items<uDailyPrizeInfo>();
    ASSERT_EQ(programs.size(), 3);
    EXPECT_EQ(programs[0]->ID, 903) << "the owned one first";
    EXPECT_EQ(programs[1]->ID, 901);
    EXPECT_FALSE(programs[1]->IsExist());
    EXPECT_EQ(programs[0]->DataCnt(), programs[0]->LastDay() + 1) << "the prize of the purchase comes first";
    // Index 0 is the prize of the purchase, so day n is at index n. Days 1 to 4 read received,
    // missed, received and still to come.
    int day = 1;
    for (const auto state : {RECEIVE, FAIL, RECEIVE, PROGRESS}) EXPECT_EQ(programs[0]->GetData(day++)->State(), state);

    // This makes 28 days since the first, and the program has run out.
    mStandIn.AdvanceClock(26 * kDay);
    EXPECT_TRUE(Run(Player().CoDailyPrizeInfoList()));
    EXPECT_FALSE(Player().FindItem<uDailyPrizeInfo>(903)->IsExist());
}

TEST_F(Events, GrowthStagesOpenOneByOneUpToTheDaysLimit) {
    using enum uHighGrowthInfo::States;
    EXPECT_TRUE(Run(Player().CoHighGrowthInfoList()));
    // The pointers taken here are used to the end of the test, so the later loads must update
    // these records instead of replacing them.
    const auto stages = Player().Items<uHighGrowthInfo>();
    EXPECT_EQ(stages[0]->State(), PROGRESS);
    EXPECT_EQ(stages[1]->State(), NONE);
    // Stage 1 has no reward before its update, and stage 2 can't be updated before the reward of
    // stage 1 is taken.
    EXPECT_FALSE(Run(Player().CoRecvHighGrowthReward(1, 0)));
    EXPECT_FALSE(Run(Player().CoRecvHighGrowthUpdate(2)));

    EXPECT_TRUE(Run(Player().CoRecvHighGrowthUpdate(1)));
    EXPECT_TRUE(Run(Player().CoHighGrowthInfoList()));
    EXPECT_EQ(stages[0]->State(), REWARD);
    int gems = 0;
    EXPECT_TRUE(
        Run(Player().CoRecvHighGrowthReward(1, 0, [&](int, const auto& list) { gems = list.at(0).added_count; })));
    EXPECT_EQ(gems, 10);
    EXPECT_EQ(stages[0]->State(), CLOSE);
    EXPECT_EQ(stages[1]->State(), PROGRESS);

    // Each round completes a stage and claims it, which opens the next. The loop ends when the
    // day's limit refuses an update, so next still names the refused stage, and a day later that
    // stage succeeds.
    int next = 2;
    while (Run(Player().CoRecvHighGrowthUpdate(next))) ASSERT_TRUE(Run(Player().CoRecvHighGrowthReward(next++, 0)));
    EXPECT_EQ(Player().SFGCurrentCount(), Player().SFGMaxCount());
    mStandIn.AdvanceClock(kDay);
    EXPECT_TRUE(Run(Player().CoRecvHighGrowthUpdate(next)));

    // Id 99 has no row and is skipped, while 20 is the last stage and becomes claimable.
    Answer("SfgListReq", R"({"list":[{"tid":99,"state":1},{"tid":20,"state":1}]})");
    EXPECT_TRUE(Run(Player().CoHighGrowthInfoList()));
    EXPECT_EQ(stages.back()->State(), REWARD);
    EXPECT_EQ(Player().SFGMaxCount(), 5);
}

}  // namespace
