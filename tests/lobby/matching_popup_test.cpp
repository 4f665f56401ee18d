#include "lobby/popups/matching_popup.h"

#include <chrono>

#include "account/player_manager.h"
#include "frame/strings/local_text.h"
#include "net/records/web_records.h"
#include "net/socket/event_hub.h"
#include "net/socket/message_dispatcher.h"
#include "net/socket/socket_manager.h"
#include "proto/packet_frame.h"
#include "proto/proto_serializer.h"
#include "standin/battle/orders.h"
#include "tests/support/log_capture.h"
#include "tests/support/online_test.h"

namespace {

using enum E_MATCHING_TYPE;
using enum E_POPUP_RESULT;

class Matching : public OnlineTest {
protected:
    // The room has to be there before a test can join, so the answer is awaited here. A
    // constructor cannot leave through ASSERT, hence the EXPECT.
    Matching() {
        LogIn();
        sMGR_aEventHub::SetWebProcessorType();
        EXPECT_TRUE(Finish(
            Web()->request_JOIN_ROOM(1, 0).OnAnswer([this](const std::string& json) { FillFromJson(json, mRoom); })));
        mPopup = sMGRSystem::Instance()->CreatePopup<uMatchingPopup>("prefabUI/Popup/prPopupMatching_0614", 1);
    }

    // Opens the popup in two steps, first without a room and 0.3 seconds later with mRoom. Changes
    // to mRoom therefore have to come before this call.
    void Join(E_MATCHING_TYPE type) {
        mPopup->Init_FakeOpen(type);
        StepSeconds(0.3);
        mPopup->Init_JoinRoom(type, 1, 0, mRoom, [this](E_POPUP_RESULT result) { mResult = result; });
    }
    /// In real time, since the server has timers of its own.
    E_POPUP_RESULT Result() {
        // The limit of 1200 frames turns a popup that does not finish into ePR_NONE, which fails
        // the caller's comparison instead of hanging the test.
        for (int frame = 0; frame < 1200 && mResult == ePR_NONE; ++frame) App::Step(true);
        return mResult;
    }

    JoinRoomAck mRoom;
    Ref<uMatchingPopup> mPopup;
    E_POPUP_RESULT mResult = ePR_NONE;
};

TEST_F(Matching, FollowsAServerMoveAndIgnoresCancelWhileConnecting) {
    mStandIn.SetBattle({.rankWaitMs = 0, .moveServer = true});
    Join(eMT_MATCHING_RANK);
    Shot("matching");
    mPopup->OnClick_Cancel();
    mPopup->Close_FakeOpen();
    EXPECT_EQ(Result(), ePR_OK);
    EXPECT_EQ(sMGRPlayer::Instance()->GetInGameSceneValue().meMatchingType, eMT_MATCHING_RANK);
    // One connection to the first server and one to the server it moves the player to.
    EXPECT_EQ(mLog.Count("m_clientSocket.Connected == true"), 2);
}

TEST_F(Matching, APortThatIsNoNumberIsAFailedConnect) {
    mRoom.dcServerPort = "soon";
    Join(eMT_MATCHING_TRAINING);
    EXPECT_EQ(Result(), ePR_CANCEL);
    EXPECT_THAT(BoxText(), testing::StartsWith("서버가 응답이 없습니다."));
}

TEST_F(Matching, AServerThatGoesAwayIsNoticedWithoutASend) {
    // Without a limit on the wait no match can end the popup before the server stops.
    mStandIn.SetBattle({.rankWaitMs = BattleSettings::kNoLimit});
    Join(eMT_MATCHING_RANK);
    ASSERT_TRUE(StepUntil([&] { return mLog.Has("CreatePacket"); }));
    mStandIn.Stop();
    EXPECT_EQ(Result(), ePR_CANCEL);
    EXPECT_THAT(BoxText(), testing::StartsWith("서버와 연결이 끊어졌습니다"));
}

TEST_F(Matching, ARefusedRankOrTrainingShowsItsReasonUntilCancelledWithNoBoxAfterIt) {
    mRoom.matchKey = "not the key";
    // Each round needs a popup of its own and a cleared mResult, because the cancel at the end of
    // the first round closes the one and sets the other.
    for (const E_MATCHING_TYPE type : {eMT_MATCHING_RANK, eMT_MATCHING_TRAINING}) {
        SCOPED_TRACE(static_cast<int>(type));
        mResult = ePR_NONE;
        mPopup = sMGRSystem::Instance()->CreatePopup<uMatchingPopup>("prefabUI/Popup/prPopupMatching_0614", 1);
        Join(type);
        ASSERT_TRUE(StepUntil([] { return IsTextShown("The match key is not valid."); }));
        // In real time, longer than the server keeps a link that has entered no match.
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(6500);
        while (std::chrono::steady_clock::now() < end && mResult == ePR_NONE) App::Step(true);
        EXPECT_EQ(mResult, ePR_NONE);
        EXPECT_EQ(BoxText(), "");
        EXPECT_TRUE(IsTextShown("The match key is not valid."));
        mPopup->OnClick_Cancel();
        EXPECT_EQ(mResult, ePR_CANCEL);
    }
}

TEST_F(Matching, AHostCountsDownToTenSecondsBeforeTheRoomCloses) {
    mStandIn.SetBattle({.friendRoomMs = 25'000});
    Join(eMT_MATCHING_FRIEND);
    Shot("friend_select");
    Tap("Create/Button");
    ASSERT_TRUE(StepUntil([] { return IsShown("Host"); }));
    Step(30);
    Shot("friend_host");
    // The room lasts 25 seconds and the clock aims at ten seconds before its end, so it starts
    // from 15 and shows 14 once the first second is running. Fifteen seconds more take it past
    // zero.
    EXPECT_EQ(TextOf("Time/Label"), "00 : 14");
    StepSeconds(15);
    EXPECT_EQ(mResult, ePR_CANCEL);
}

TEST_F(Matching, AGuestNeedsFiveDigitsAndAnOpenRoom) {
    Join(eMT_MATCHING_FRIEND);
    Tap("Join/Button");
    // The sixth digit must be ignored: Back then leaves 1234, with the fifth place empty and no
    // Enter button. Had it been taken, five digits would remain. Key0 completes 12340, for which
    // no room is open.
    for (const char* key : {"Key1", "Key2", "Key3", "Key4", "Key5", "Key6", "Guest/Back"}) Tap(key);
    Shot("friend_guest");
    EXPECT_FALSE(IsShown("Guest/Enter") || IsShown("Place4/Digit"));
    Tap("Key0");
    Tap("Guest/Enter");
    EXPECT_EQ(Result(), ePR_CANCEL);
    EXPECT_TRUE(StepUntil([] { return IsTextShown(LocalText("friendly_match_guest_error")); }));
}

TEST_F(Matching, RejoinInfoThatNobodyAskedForLeavesTheQueueToFindItsMatch) {
    mStandIn.SetBattle({.rankWaitMs = 2'000});
    Join(eMT_MATCHING_RANK);
    ASSERT_TRUE(StepUntil([&] { return mLog.Has("CreatePacket"); }));
    // A capture of its own, so that the count below covers the three frames sent here. Together
    // they may leave one line.
    LogCapture log;
    const std::string body = KXProtoSerializer::Encode(pack_SNP_RECONN_INFO{});
    for (int i = 0; i < 3; ++i) {
        // As the link hands it on: a frame that nobody holds is only logged.
        try {
            sMGR_aEventHub::Dispatcher()->Invoke_raw(ToInt(E_PACKET::SNP_RECONN_INFO), body);
        } catch (const InvalidMessageDispatcherException&) {
        }
        Step(2);
    }
    EXPECT_EQ(mResult, ePR_NONE) << "the queue was left for a match that nobody asked for";
    EXPECT_EQ(BoxText(), "");
    EXPECT_EQ(log.Count("is not taken while"), 1);
    EXPECT_EQ(Result(), ePR_OK);
    EXPECT_EQ(sMGRPlayer::Instance()->GetInGameSceneValue().meMatchingType, eMT_MATCHING_RANK);
}

}  // namespace
