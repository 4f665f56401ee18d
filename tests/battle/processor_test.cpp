#include "battle/events/turn_events.h"
#include "battle/model/actor_status.h"
#include "battle/processor/game_event_processor_game.h"
#include "net/socket/socket_manager.h"
#include "proto/requests.h"
#include "tests/support/engine_test.h"
#include "tests/support/one_word_server.h"

namespace {

using testing::ElementsAre;

/// The online processor with no battle and no socket behind it.
struct Recorder : uGameEventProcessor_Game {
    using uGameEventProcessor_Game::json_process;

    bool CanTakeRecords() const override { return true; }
    void json_process(const RecordPtr<uEvent_StartTurn>& turn) override {
        seen.push_back(Format("turn {0} {1} {2}", turn->turn_guid, turn->acc_turn, turn->curr_pos.size()));
        turn->ClearReturn();
    }
    void json_process(const RecordList<uActorStatus>& list) override {
        seen.push_back(Format("{0} stats", list.size()));
    }
    void json_process(const RecordPtr<uJson_GameStart>&) override { seen.push_back("start"); }
    void json_process(const RecordPtr<uEvent_GameResult>&) override { seen.push_back("end"); }
    void json_process_COMMA() override { seen.push_back("comma"); }
    void json_process_TIME_OUT() override { throw std::runtime_error("broken"); }
    void send_LNP_PING(int number) override { pings.push_back(number); }
    void PingFail() override { ++failures; }

    void Batch(std::vector<int> ids, std::vector<std::string> texts) {
        pack_SNP_COMMON_JSON batch;
        batch.ids = std::move(ids);
        batch.packets = std::move(texts);
        recv_process(batch);
    }
    void Echo(int number) {
        pack_SNP_PING echo;
        echo.index = number;
        recv_process(echo);
    }

    std::vector<std::string> seen;
    std::vector<int> pings;
    int failures = 0;
};

class ProcessorTest : public EngineTest {
protected:
    /// The server's batches come on a link whose match has begun, as they do in a game: here a rejoin's info has
    /// been taken.
    ProcessorTest() {
        Link(pack_LNP_RECONN_INFO());
        EXPECT_TRUE(sMGR_SocketNet::Instance()->Take(E_PACKET::SNP_RECONN_INFO));
    }
    /// A new link, on which the game has sent this request.
    void Link(const ProtoPacket& request) {
        const auto socket = sMGR_SocketNet::Instance();
        socket->Disconnect(false);
        socket->StartConnect("127.0.0.1", std::stoi(mServer.port));
        for (int wait = 0; wait < 500 && socket->GetCurState() == E_CONNECT_STATE::eCS_ATTEMP_CONNECTED; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        socket->SendPacket(request);
    }
    ~ProcessorTest() override { sMGR_SocketNet::Instance()->Disconnect(false); }

    OneWordServer mServer;
    Recorder mProcessor;
};

TEST_F(ProcessorTest, ABatchIsTakenInOrderAndAReusedRecordStartsUnset) {
    mProcessor.Batch({50, 106, 58, 85, 50},
                     {R"({"turn_guid":1,"acc_turn":4,"curr_pos":[2,3]})", "not read", "{}", "[{},null,{}]", "{}"});
    EXPECT_THAT(mProcessor.seen, ElementsAre("turn 1 4 2", "comma", "2 stats", "turn -1009 -1009 0"));
    EXPECT_EQ(mLog.Count("###### ePI_START_TURN ######"), 2);
}

TEST_F(ProcessorTest, ABadTextCostsOnlyItsOwnRecord) {
    for (const char* text : {"", "null", "{", "[]", "{} {}", R"({"acc_turn":"x"})", R"({"acc_turn":4294967296})"}) {
        mProcessor.Batch({50, 106}, {text, ""});
        EXPECT_THAT(std::exchange(mProcessor.seen, {}), ElementsAre("comma")) << text;
    }
    ExpectExceptions(1);
    mProcessor.Batch({66, 85, 50, 106}, {""});
    EXPECT_THAT(mProcessor.seen, ElementsAre("comma"));
}

// A start or an end that cannot be read has not been taken: it moves the match on no more than it acts, and what the
// link owes for it stays owed.
TEST_F(ProcessorTest, AStartOrAnEndIsTakenOnlyOnceItsRecordIsRead) {
    using enum E_MATCH_PHASE;
    const auto phase = [] { return sMGR_SocketNet::Instance()->Phase(); };
    Link(pack_LNP_IM_READY());
    ASSERT_EQ(EnumName(phase()), "eMP_READY_SENT");
    constexpr int kStart = 35, kEnd = 33;
    const std::pair<int, E_MATCH_PHASE> steps[] = {{kStart, eMP_INTRO}, {kEnd, eMP_ENDING}};
    for (const auto& [event, after] : steps) {
        const E_MATCH_PHASE before = phase();
        for (const char* unreadable : {"{", "null", R"({"beginer":"x","win_guid":"x"})"}) {
            mProcessor.Batch({event}, {unreadable});
            EXPECT_EQ(EnumName(phase()), EnumName(before)) << event << " " << unreadable;
        }
        EXPECT_THAT(mProcessor.seen, testing::IsEmpty());
        mProcessor.Batch({event, event}, {"{", "{}"});
        EXPECT_EQ(EnumName(phase()), EnumName(after)) << event;
        EXPECT_THAT(std::exchange(mProcessor.seen, {}), ElementsAre(event == kStart ? "start" : "end"));
    }
}

TEST_F(ProcessorTest, WithoutABattleRecordsAreDropped) {
    uGameEventProcessor_Game processor;
    for (const auto& member : uGameEventProcessor::E_PACKET_INDEX::CheckPacketIndexMap().Members()) {
        processor.ProcessJson(member.value, "{}");
    }
    processor.recv_process(pack_SNP_DEV_SETTING());
    EXPECT_EQ(mLog.Count("no battle"), 49);
}

TEST_F(ProcessorTest, AQuietLinkIsPingedAndThenGivenUp) {
    mProcessor.UpdatePingState(100);
    mProcessor.InitPingState();
    mProcessor.UpdatePingState(4);
    mProcessor.Batch({}, {});
    mProcessor.UpdatePingState(5);
    EXPECT_TRUE(mProcessor.pings.empty());
    mProcessor.UpdatePingState(0.25f);
    ASSERT_EQ(mProcessor.pings.size(), 1u);

    mProcessor.UpdatePingState(5);
    mProcessor.Echo(mProcessor.pings[0]);
    mProcessor.UpdatePingState(6);
    ASSERT_EQ(mProcessor.pings.size(), 2u);
    EXPECT_EQ(mProcessor.failures, 0);

    mProcessor.Echo(mProcessor.pings[1] + 1);
    mProcessor.UpdatePingState(6);
    mProcessor.UpdatePingState(100);
    EXPECT_EQ(mProcessor.failures, 1);
    EXPECT_EQ(mProcessor.pings.size(), 2u);
}

}  // namespace
