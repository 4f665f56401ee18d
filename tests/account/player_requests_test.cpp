/*
 * Checks how request routines end: with an error, an empty reply, a cut connection, a stop in the
 * middle, or the end of the game. A routine shows the indicator, sends its request and waits for
 * its own reply, and its handler raises a flag to report success. The tests watch three things
 * throughout: the result, whether the callback ran, and whether the indicator and any records set
 * aside are put back.
 */
#include "account/pending_request.h"
#include "account/records/achieve_info.h"
#include "tests/account/player_test.h"

namespace {

class PlayerRequests : public PlayerTest {
protected:
    /// A refresh whose reply never fills anything.
    static RoutineOf<bool> CoRefreshInVain() {
        PendingRequest request(Player());
        request.ShowIndicator();
        // Empties the inventory while the request is out; the request object gives the records
        // back when the routine ends without filling it.
        request.SetAside<ItemClass>(Player().PlayerItemInventory);
        co_return co_await request.Await(Web()->request_PROFILE(), [] { return false; });
    }

    int mCalls = 0;
    const Action mCount = [this] { ++mCalls; };
    // Ignores the reward itself, so that reward routines and plain ones share one counter.
    const RewardCallback mCountReward = [this](int, const std::vector<ProductContent>&) { ++mCalls; };
};

TEST_F(PlayerRequests, AnErrorEndsEveryRoutineWithoutItsCallback) {
    // Loads quests, tutorials and a profile first, so that the failures below have something to
    // keep.
    ASSERT_TRUE(Run(Player().CoLobbyInfo()) && Run(Player().CoRefreshTutorialList()) &&
                Run(Player().CoRefreshProfile()));
    const auto profile = Player().PofileData();
    mStandIn.Order({.on = "Req", .times = Fault::kAlways, .retCode = 11005});

    RoutineOf<bool> routines[] = {Player().CoRefreshProfile(),
                                  Player().CoLobbyInfo(mCount),
                                  Player().CoRefreshQuest(2001, 0, mCount),
                                  Player().CoRecvQuestReward(2001, 102, mCountReward),
                                  Player().CoOpenRewardBox(0, mCountReward),
                                  Player().CoShareReward(mCountReward),
                                  Player().CoRefreshTutorialList(mCount),
                                  Player().CoCompelteTutorial(101, mCount)};
    // Taken by reference because Run consumes the routine. The indicator has to be gone after each
    // one, not just at the end.
    for (auto& routine : routines) {
        EXPECT_FALSE(Run(std::move(routine)));
        EXPECT_FALSE(IsIndicatorShown());
    }
    EXPECT_EQ(mCalls, 0);
    // The very same record is back, not merely an equal one.
    EXPECT_EQ(Player().PofileData(), profile);
}

TEST_F(PlayerRequests, AnEmptyReplyFailsUnlessItsHandlerStillRaisesTheFlag) {
    ASSERT_TRUE(Run(Player().CoLobbyInfo()));
    // Called outside a routine, so nothing lowers the flag again. The next CoLobbyInfo has to
    // lower it before it waits, or the empty reply would pass for a success.
    Player().Ack_LobbyInfo(R"({"lv":8,"fb_can_share":true})");  // Leaves its flag up.
    mStandIn.Order({.on = "Req", .times = Fault::kAlways, .body = R"({"retCode":0})"});

    EXPECT_FALSE(Run(Player().CoLobbyInfo(mCount)));
    EXPECT_FALSE(Run(Player().CoRefreshProfile()));
    EXPECT_FALSE(Run(Player().CoOpenRewardBox(0, mCountReward)));
    EXPECT_FALSE(Run(Player().CoShareReward(mCountReward)));
    EXPECT_EQ(mCalls, 0);
    EXPECT_EQ(Player().Level(), 8);

    // These three succeed even though the reply carries no data, and only their callbacks make up
    // the count of 3.
    EXPECT_TRUE(Run(Player().CoRefreshQuest(2001, 0, mCount)));
    EXPECT_TRUE(Run(Player().CoRefreshTutorialList(mCount)));
    EXPECT_TRUE(Run(Player().CoCompelteTutorial(101, mCount)));
    EXPECT_EQ(mCalls, 3);
}

TEST_F(PlayerRequests, ARoutineWaitsForItsOwnReply) {
    // Skips the first lobby request and refuses the second. If the routine took the good reply to
    // the earlier request for its own, it would return true.
    mStandIn.Order({.on = "LobbyInfoReq", .skip = 1, .retCode = 11005});
    const WebTicket earlier = Web()->request_LOBBY_INFO();
    EXPECT_FALSE(Run(Player().CoLobbyInfo(mCount)));
    EXPECT_TRUE(earlier.IsAnswered());
}

TEST_F(PlayerRequests, TheRetryBoxIsNoFailure) {
    mStandIn.Order({.on = "LobbyInfoReq", .cut = true});
    const RoutineHandle routine = Start(Player().CoLobbyInfo(mCount));
    EXPECT_TRUE(IsIndicatorShown());
    ASSERT_TRUE(StepUntil([] { return bool(Box()); }));
    // The routine keeps waiting while the box is open. OK sends the request again, the reply
    // arrives, and the callback runs once.
    EXPECT_TRUE(routine.IsRunning());

    PressOk();
    ASSERT_TRUE(StepUntil([&] { return !routine.IsRunning(); }));
    EXPECT_EQ(mCalls, 1);
    EXPECT_FALSE(IsIndicatorShown());
}

TEST_F(PlayerRequests, RecordsComeBackEvenWhenTheRoutineWasStopped) {
    const auto item = std::make_shared<ItemClass>(1);
    Player().PlayerItemInventory.InsertItem(item);
    const RoutineHandle routine = Start(CoRefreshInVain());
    // Start has already run the routine up to its first wait, so the item is out of the inventory
    // at this point.
    EXPECT_TRUE(Player().IsEmpty<ItemClass>());

    routine.Stop();
    // Runs another request to its end before looking, and the stopped one must not have left the
    // indicator up. The item found is the same object that was put in.
    Finish(Web()->request_TUTORIAL_LIST());
    EXPECT_FALSE(IsIndicatorShown());
    EXPECT_THAT(Player().Items<ItemClass>(), testing::ElementsAre(item));
}

TEST_F(PlayerRequests, TheGameMayEndWhileRoutinesWait) {
    // No reply comes, so the routines started through the fixture, the player and the system are
    // still waiting when the fixture is torn down. Ending without a crash is part of the test.
    mStandIn.Order({.on = "LobbyInfoReq", .hold = true});
    Start(Player().CoLobbyInfo(mCount));
    Player().StartRoutine(CoRefreshInVain());
    sMGRSystem::Instance()->StartRoutine(Player().CoRefreshTutorialList(mCount));
    Step();
    EXPECT_TRUE(IsIndicatorShown());
}

TEST_F(PlayerRequests, HandlersCanBeTakenOffAgain) {
    // Without handlers a good reply reaches nobody, so the routine reports failure. Registering
    // them again is enough to recover.
    Player().ClearPacketkEvent();
    EXPECT_FALSE(Run(Player().CoRefreshProfile()));
    Player().InitPacketkEvent();
    EXPECT_TRUE(Run(Player().CoRefreshProfile()));
}

}  // namespace
