#include "account/badge_types.h"
#include "account/records/reward_box_info.h"
#include "data/static_table.h"
#include "platform/app/device.h"
#include "standin/refusal.h"
#include "tests/support/lobby_test.h"

namespace {

constexpr int kDay = 86400;
// In Unix seconds: 20852 days and a half, so noon UTC. Adding kDay therefore crosses exactly one
// midnight.
constexpr int64_t kNoon = 1'801'656'000;
constexpr int kAttendanceGroup = 1, kPlayGroup = 2, kBoxesGroup = 4;

using EventBar = GameTest;

// The bar is the first count that is not -1, divided by the last target and capped at 1: 2 / 5 =
// 0.4, and 9 / 5 becomes 1. The count itself is shown uncapped. With -1 in each place the last
// target, 5, is shown on a full bar.
TEST_F(EventBar, FillsMarkByMark) {
    struct Case {
        std::vector<int> counts;  ///< For the targets 1, 3 and 5.
        float bar;
        int shown;
    };
    const Case cases[] = {
        {{0, 0, 0}, 0, 0},     {{1, 1, 1}, 0.2f, 1}, {{-1, 2, 2}, 0.4f, 2},
        {{-1, 4, 4}, 0.8f, 4}, {{9, -1, 9}, 1, 9},   {{-1, -1, -1}, 1, 5},
    };
    for (const Case& each : cases) {
        uMultiEventInfo event(FindRow<uAchieveEventTemplate>(201));
        // Just the three steps added below may count, on rows 201 to 203.
        event.Datas.clear();
        int tid = 201;
        for (const int count : each.counts) event.AddData(nullptr, FindRow<uAchieveEventTemplate>(tid++), count);
        EXPECT_NEAR(EventProgress(event).bar, each.bar, 1e-5) << testing::PrintToString(each.counts);
        EXPECT_EQ(EventProgress(event).count, each.shown);
    }
}

class EventWindows : public LobbyTest {
protected:
    EventWindows() { mStandIn.SetClock(kNoon); }

    static void OpenEvents(int group) {
        Lobby()->OpenAttendanceUI(group);
        Settle();
    }
    void ServeEvents(const std::string& lists) {
        mStandIn.Serve("AchieveListEventReq", R"({"retCode":0,"data":)" + lists + "}");
    }
    size_t ListRequests() { return mStandIn.Requests("AchieveListEventReq").size(); }
    /// On the device and on the server.
    void PassTime(int seconds) {
        // Both clocks must move: with one left behind, the countdown on the device and the
        // server's idea of the day would disagree.
        mStandIn.AdvanceClock(seconds);
        Clock::SetUtcNow(Clock::UtcNow().AddSeconds(seconds));
        Step(2);
        Settle();
    }
};

TEST_F(EventWindows, TheNextDayCanBeClaimedAfterEachMidnightUntilAllAreTaken) {
    EnterLobby(R"({"daysSeen":5,"claimedEventSteps":[101,102,103,104,105]})");
    OpenEvents(kAttendanceGroup);
    // Five days are taken at the start, so two rounds reach the seventh and last. Before midnight
    // there is a countdown in place of the button.
    for (int day = 6; day <= 7; ++day) {
        EXPECT_TRUE(IsShown("Next/Countdown"));
        EXPECT_FALSE(IsShown("Next/Claim"));
        PassTime(kDay);
        Tap("Next/Claim");
        Settle();
    }
    EXPECT_TRUE(IsShown("AllTaken"));
    EXPECT_FALSE(IsShown("Next/Countdown") || IsShown("Next/Claim") || IsShown("prAttendanceEventSlot/On"));
    Shot("events_all_taken");
}

TEST_F(EventWindows, AClaimTimeThatStaysPastIsAskedForOnceInEachVisit) {
    EnterLobby();
    ServeEvents(R"({"achStepEventList":[{"tid":102,"cnt":1,"totalLeftSec":900,"dayLeftSec":-5}]})");
    for (int visit = 0; visit < 2; ++visit) {
        mStandIn.ForgetRequests();
        OpenEvents(kAttendanceGroup);
        for (int round = 0; round < 3; ++round) PassTime(1);
        // One request for opening and one because the claim time has passed. The reply still says
        // -5, and the three further seconds must not cause another request.
        EXPECT_EQ(ListRequests(), 2);
        PressKey(Key::Escape);
        Settle();
    }
}

TEST_F(EventWindows, CellsWithoutAStepAreHiddenAndNewMarksLastOneVisit) {
    EnterLobby(R"({"matches":30,"seenEventGroups":[]})");
    OpenEvents(kPlayGroup);
    EXPECT_TRUE(IsShown("Step4/Ready/Claim"));
    EXPECT_TRUE(IsShown("Root/New"));
    PressKey(Key::Escape);
    Settle();
    EXPECT_EQ(Player()->GetBadgeCount(BADGE_TYPE::EVENT), 0);

    // This reply has two steps, and cells count from 0: Step0 and Step1 are filled while the rest
    // must be hidden, including Step4, which the first visit had shown. The time left is 366 days.
    ServeEvents(R"({"achMultiEventList":[{"achName":"event_level","totalLeftSec":31622400,
                                          "achList":[{"tid":301,"cnt":1},{"tid":302,"cnt":1}]}]})");
    OpenEvents(kPlayGroup);
    EXPECT_EQ(TextOf("Step1/Target"), "Level 4");
    EXPECT_FALSE(IsShown("Steps/Step2") || IsShown("Step4/Ready/Claim"));
    EXPECT_FALSE(IsShown("Root/New"));
    EXPECT_FALSE(IsShown("Root/Time")) << "more than a year is left";
}

TEST_F(EventWindows, TheLastMilestoneReopensItsEventAsFinished) {
    EnterLobby(R"({"freeBoxesOpened":15,"claimedEventSteps":[401,402,403,404]})");
    // With no free boxes left on the client, the badge has nothing to count.
    Player()->ClearInventory<uFreeRewardBoxInfo>();
    OpenEvents(kBoxesGroup);
    // Forgotten after opening, so that the one request counted below is the one caused by the
    // claim.
    mStandIn.ForgetRequests();
    Tap("Milestone4/Claim");
    Settle();
    EXPECT_EQ(ListRequests(), 1);
    EXPECT_TRUE(IsShown("Milestone4/Taken"));
    EXPECT_FALSE(IsShown("FreeBox/Badge/Count"));
}

TEST_F(EventWindows, AWindowWhoseListFailsGivesTheLobbyBack) {
    EnterLobby();
    for (const auto& [button, request] :
         {std::pair{"Menu/Events", "AchieveListEventReq"}, {"Menu/DailyPrize", "DailyPrizeListReq"}}) {
        // The refusal is a reply with an error code, so the window has to close itself once the
        // message is confirmed.
        mStandIn.Order({.on = request, .retCode = ToInt(ReturnCode::NotAvailable)});
        OpenWindow(button);
        PressOk();
        Settle();
        EXPECT_FALSE(IsShown("prAttendance") || IsShown("Windows/prDailyPrize"));
        EXPECT_TRUE(IsShown("Menu/Events"));
    }
}

TEST_F(EventWindows, ADailyPrizeScrollsToTodayAndLosesItsBarWhenItEnds) {
    // Day 20852 less 27 makes today the 28th and last day of the program. Doubled braces come out
    // of Format as single ones.
    EnterLobby(Format(R"({{"prizePrograms":[{{"martTid":902,"firstDay":{0},"days":"{1}"}}]}})", kNoon / kDay - 27,
                      std::string(28, '1')));
    OpenWindow("Menu/DailyPrize");
    EXPECT_TRUE(IsTextShown("Day 28"));
    EXPECT_FALSE(IsTextShown("Day 5") || IsShown("ShortNotice"));
    EXPECT_EQ(TextOf("Summary2/When"), "On day 28");
    EXPECT_TRUE(IsShown("Owned/Remaining"));
    Shot("daily_prize_last_day");
    // On the 29th day the program is over.
    PassTime(kDay);
    EXPECT_FALSE(IsShown("Owned/Remaining") || IsShown("Root/Time"));
}

}  // namespace
