// What the battle scene does when the way back into a dropped match fails.
#include "battle/scene/in_game_scene.h"

#include "account/player_manager.h"
#include "battle/model/game_manager.h"
#include "frame/constants_battle.h"
#include "frame/scene/scene_names.h"
#include "frame/strings/local_text.h"
#include "net/records/match_records.h"
#include "net/socket/event_hub.h"
#include "platform/scene/game_time.h"
#include "proto/packet_frame.h"
#include "proto/proto_serializer.h"
#include "tests/support/battle_test.h"
#include "tests/support/log_capture.h"
#include "tests/support/one_word_server.h"

namespace {

constexpr int kErrorWithBox = 11008, kErrorWithToast = 11005;

class Reconnect : public BattleTest {
protected:
    // Steps the game until the open box shows the text of this key in the current language, and
    // returns false if the time runs out first.
    static bool AwaitBox(const char* key, double seconds = 30) {
        return StepUntil([key] { return BoxText() == LocalText(key); }, seconds);
    }
    /// Drops the running match's link and leaves the player before the box that offers to reconnect.
    void Drop() {
        // The dice flag shows that the match is really under way. Cutting the link earlier would
        // test the loading of a match instead.
        StartMatch();
        ASSERT_TRUE(AwaitFlag(E_UI_FLAG::eUF_DICE));
        mStandIn.Match({.cut = true});
        ASSERT_TRUE(AwaitBox("guide_client_error_08"));
    }
};

// One way in which the answer to the status request can go wrong, and whether the player gets a
// second try.
struct Harm {
    const char* name;
    Fault fault;
    /// The web client offers to ask again, and the second answer leads back into the match.
    bool retried = false;
};

const Harm kHarms[] = {
    {"Refused", {.retCode = kErrorWithBox}},
    {"Toast", {.retCode = kErrorWithToast}},
    {"Garbled", {.garbled = true}, true},
    {"Empty", {.empty = true}, true},
};

class FailedStatus : public Reconnect, public testing::WithParamInterface<Harm> {};

TEST_P(FailedStatus, EndsInTheMatchOrInTheFailureBoxAndTheLobby) {
    Drop();
    // This reference turns false once its champion is destroyed, which is how the test below
    // notices that the match was loaded anew.
    const Ref<uChampion> before = sMGRGame::Instance()->GetChampion(sMGRGame::Instance()->PlayerUserID());
    Fault harm = GetParam().fault;
    // Names the request whose answer is spoiled. The order has to be placed before OK is pressed,
    // because that press leads to the request.
    harm.on = "MyStatusReq";
    mStandIn.Order(harm);
    PressOk();
    if (GetParam().retried) {
        ASSERT_TRUE(StepUntil([] { return Box() != nullptr; }, 30));
        // The box must be the offer to ask again, not the final failure. The order spoils one
        // answer, so the second request gets a good one.
        EXPECT_NE(BoxText(), LocalText("guide_client_error_09"));
        PressOk();
        ASSERT_TRUE(StepUntil([&] { return !before; }, 60));
        EXPECT_TRUE(AwaitFlag(E_UI_FLAG::eUF_DICE | E_UI_FLAG::eUF_CARD_ENABLE));
        EXPECT_FALSE(Box());
        return;
    }
    // Whatever the web client shows of the error is closed first; only then does the scene give up.
    ASSERT_TRUE(StepUntil(
        [] {
            // The predicate also acts: it presses OK on any other box and keeps stepping until the
            // final one stands. That one is left open, so that the scene can be checked before it
            // is confirmed.
            if (BoxText() == LocalText("guide_client_error_09")) return true;
            if (Box()) PressOk();
            return false;
        },
        30));
    EXPECT_EQ(Scenes::CurrentName(), "sc_ingame");
    PressOk();
    EXPECT_TRUE(StepUntil([] { return Scenes::CurrentName() == DF_SCENE_NAME::LOBBY; }, 60));
}

// The generator supplies the last part of each test's name, so the names in the table must be
// unique and free of spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Each, FailedStatus, testing::ValuesIn(kHarms),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(Reconnect, AMatchThatHasEndedMeanwhileSendsThePlayerToTheTitle) {
    Drop();
    // The request itself succeeds here, but myStatus 0 says that there is no match to return to.
    // No further box is expected on the way.
    mStandIn.Order({.on = "MyStatusReq", .body = R"({"retCode":0,"data":{"myStatus":0}})"});
    PressOk();
    EXPECT_TRUE(StepUntil([] { return Scenes::CurrentName() == DF_SCENE_NAME::TITLE; }, 60));
}

TEST_F(Reconnect, AMatchThatTheServerNoLongerHoldsEndsInItsOwnBoxAndTheLobby) {
    Drop();
    MyStatusReq ask;
    ask.vid = sMGRPlayer::Instance()->VID();
    MyStatusAck status = mStandIn.Ask(ask);
    ASSERT_EQ(status.myStatus, 1);
    status.matchKey = "stale";
    mStandIn.Order({.on = "MyStatusReq", .body = R"({"retCode":0,"data":)" + ToJson(status) + "}"});
    PressOk();
    ASSERT_TRUE(AwaitBox("guide_client_error_10"));
    PressOk();
    EXPECT_TRUE(StepUntil([] { return Scenes::CurrentName() == DF_SCENE_NAME::LOBBY; }, 60));
}

TEST_F(Reconnect, AnAnswerWithNoMatchToRebuildEndsInTheFailureBoxAndTheLobby) {
    Drop();
    // Plays the match server: the status sends the game to its port, where the connection itself
    // works.
    OneWordServer server;
    const MyStatusAck status{.myStatus = 1, .dcServerIp = "127.0.0.1", .dcServerPort = server.port, .matchKey = "key"};
    mStandIn.Order({.on = "MyStatusReq", .body = R"({"retCode":0,"data":)" + ToJson(status) + "}"});
    PressOk();
    // The server can speak only once the game has connected, so it is tried again at every step.
    // What it then says is a snapshot with no fields set, which is a valid frame but describes no
    // match.
    ASSERT_TRUE(StepUntil([&] { return server.TrySay(EncodeFrame(pack_SNP_RECONN_INFO())); }));
    ASSERT_TRUE(AwaitBox("guide_client_error_09"));
    EXPECT_EQ(Scenes::CurrentName(), "sc_ingame");
    EXPECT_EQ(sMGRPlayer::Instance()->GetInGameSceneValue().meBattleLoadType, E_BATTLE_LOAD::eBL_NORMAL)
        << "the match that was set up is kept as it was";
    PressOk();
    EXPECT_TRUE(StepUntil([] { return Scenes::CurrentName() == DF_SCENE_NAME::LOBBY; }, 60));
}

/// A snapshot that the game can set a match up from: both sides as they began, with nothing on the board.
pack_SNP_RECONN_INFO ReadableSnapshot() {
    // Reads the scene values of the match being played, so a match must have been set up first.
    const uInGameSceneValue& match = sMGRPlayer::Instance()->GetInGameSceneValue();
    pack_SNP_RECONN_INFO snapshot;
    snapshot.my_guid = match.mPlayerInfo.miUserID;
    snapshot.room_type = 1;
    snapshot.map_name = match.mstrStageSceneName;
    snapshot.cells = match.mCellTypeList;
    snapshot.curr_turn_phase = 3;
    // The player's own side goes in first. The reference from emplace_back is used up within its
    // round, before the next one can move the elements.
    for (const auto* side : {&match.mPlayerInfo, &match.mEnemyInfo}) {
        SHOT_CHAMP_STAT& champion = snapshot.players.emplace_back();
        champion.champ_class = side->miChampTID;
        // The status is JSON text inside the packet: user 5 gives {"oid":5}.
        champion.status = Format(R"({{"oid":{0}}})", side->miUserID);
        champion.deck = side->mDeckList;
    }
    return snapshot;
}

TEST_F(Reconnect, RejoinInfoThatNobodyAskedForIsDroppedAndTheMatchGoesOn) {
    StartMatch();
    ASSERT_TRUE(AwaitFlag(E_UI_FLAG::eUF_DICE));
    const Ref<uChampion> before = sMGRGame::Instance()->GetChampion(sMGRGame::Instance()->PlayerUserID());
    const std::string body = KXProtoSerializer::Encode(ReadableSnapshot());
    LogCapture log;
    // Five a second for half a minute, as a server might send them.
    constexpr int kFramesApart = 12, kCount = 150;
    // 150 frames, 12 steps apart, make 1800 steps, or 30 seconds at 60 steps a second.
    for (int i = 0; i < kCount; ++i) {
        // As the link hands it on: a frame that nobody holds is only logged.
        try {
            sMGR_aEventHub::Dispatcher()->Invoke_raw(ToInt(E_PACKET::SNP_RECONN_INFO), body);
        } catch (const InvalidMessageDispatcherException&) {
        }
        Step(kFramesApart);
    }
    EXPECT_TRUE(before) << "the match was not loaded again";
    EXPECT_EQ(Scenes::CurrentName(), "sc_ingame");
    EXPECT_FALSE(Box());
    EXPECT_EQ(log.Count("is not taken while"), 1) << "the log names it once";
    ASSERT_TRUE(before);
    EXPECT_EQ(before->Hp(), mStandIn.Match().Me().health);
    RollDice();
    EXPECT_EQ(before->CardCount(), std::ssize(mStandIn.Match().Me().hand));
}

}  // namespace
