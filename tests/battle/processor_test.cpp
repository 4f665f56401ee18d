/*
 * Feeds packets straight into the online game's event processor and checks what comes out. A
 * recorder subclass stands in for a battle: its overrides turn the records that reach them into
 * short strings, so a test sends a batch of ids with their JSON texts and compares the strings in
 * order. The fixture first brings the shared socket manager to a connected link, either rejoined
 * or still waiting for the match's start. Some tests read the log, the socket's match phase or the
 * ping counters instead of the strings.
 */
#include "battle/events/turn_events.h"
#include "battle/model/actor_status.h"
#include "battle/model/card_status.h"
#include "battle/model/impact_data.h"
#include "battle/model/json_records.h"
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

    // Lets records through although there is no battle. The plain processor drops them and logs
    // it, which a later test counts.
    bool CanTakeRecords() const override { return true; }
    void json_process(const RecordPtr<uEvent_StartTurn>& turn) override {
        seen.push_back(Format("turn {0} {1} {2}", turn->turn_guid, turn->acc_turn, turn->curr_pos.size()));
        // Gives the record up, so that a later turn in the same batch may be read into the same
        // object. The first test relies on this to see that no old values are left in it.
        turn->ClearReturn();
    }
    void json_process(const RecordList<uActorStatus>& list) override {
        seen.push_back(Format("{0} stats", list.size()));
    }
    void json_process(const RecordList<uCardStatus>& list) override {
        seen.push_back(Format("{0} cards", list.size()));
    }
    void json_process(const RecordList<uGameStatus>& list) override {
        seen.push_back(Format("{0} players", list.size()));
    }
    void json_process(const RecordPtr<uImpactData_Discard>&) override { seen.push_back("discard"); }
    void json_process(const RecordPtr<uJson_GameStart>&) override { seen.push_back("start"); }
    void json_process(const RecordPtr<uEvent_GameResult>&) override { seen.push_back("end"); }
    void json_process_COMMA() override { seen.push_back("comma"); }
    // The one handler here that throws, for checking that the processor contains the exception and
    // goes on with the rest of the batch.
    void json_process_TIME_OUT() override { throw std::runtime_error("broken"); }
    void send_LNP_PING(int number) override { pings.push_back(number); }
    void PingFail() override { ++failures; }

    // Ids and texts belong together by position. The lists may differ in length: an id past the
    // last text simply has none.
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

/// The server's batches come on a link whose match has begun, as they do in a game: here a rejoin's info has been
/// taken. With `abRejoined` false, the game has only sent its ready, and waits for the match's start.
class ProcessorTest : public EngineTest {
protected:
    explicit ProcessorTest(bool abRejoined = true) {
        const auto socket = sMGR_SocketNet::Instance();
        socket->StartConnect("127.0.0.1", std::stoi(mServer.port));
        // The connection is made in the background, so this polls at most 500 times for 10 ms,
        // about five seconds, and stops early once the state is no longer an attempt.
        for (int wait = 0; wait < 500 && socket->GetCurState() == E_CONNECT_STATE::eCS_ATTEMP_CONNECTED; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // An EXPECT, because an ASSERT cannot return from a constructor.
        EXPECT_EQ(socket->GetCurState(), E_CONNECT_STATE::eCS_CONNECTED) << "the processor's tests need a link";
        if (!abRejoined) {
            socket->SendPacket(pack_LNP_IM_READY());
            return;
        }
        socket->SendPacket(pack_LNP_RECONN_INFO());
        EXPECT_TRUE(socket->Take(E_PACKET::SNP_RECONN_INFO));
    }
    // The socket manager is a singleton and would carry its link into the next test. This body
    // runs before the members are destroyed, so the link is closed while the server still stands.
    ~ProcessorTest() override { sMGR_SocketNet::Instance()->Disconnect(false); }

    OneWordServer mServer;
    Recorder mProcessor;
};

class ProcessorBeforeTheStartTest : public ProcessorTest {
protected:
    // TEST_F builds a fixture without arguments, so the other starting phase needs a class of its
    // own.
    ProcessorBeforeTheStartTest() : ProcessorTest(false) {}
};

TEST_F(ProcessorTest, ABatchIsTakenInOrderAndAReusedRecordStartsUnset) {
    // The comma takes no notice of its text, and 58 leaves no string because nothing here records
    // it. The null in the list is left out, giving 2 stats, and two records without ids do not
    // count as duplicates. The last turn names no field, so it shows the unset value -1009 and an
    // empty list rather than the first turn's 1, 4 and 2.
    mProcessor.Batch({50, 106, 58, 85, 50},
                     {R"({"turn_guid":1,"acc_turn":4,"curr_pos":[2,3]})", "not read", "{}", "[{},null,{}]", "{}"});
    EXPECT_THAT(mProcessor.seen, ElementsAre("turn 1 4 2", "comma", "2 stats", "turn -1009 -1009 0"));
    EXPECT_EQ(mLog.Count("###### ePI_START_TURN ######"), 2);
}

TEST_F(ProcessorTest, ABadTextCostsOnlyItsOwnRecord) {
    // Among these are a second value after the first, a list where an object belongs, and
    // 4294967296, which is 2 to the 32nd and does not fit 32 bits. The comma sent behind each text
    // shows that the batch went on.
    for (const char* text : {"", "null", "{", "[]", "{} {}", R"({"acc_turn":"x"})", R"({"acc_turn":4294967296})"}) {
        mProcessor.Batch({50, 106}, {text, ""});
        EXPECT_THAT(std::exchange(mProcessor.seen, {}), ElementsAre("comma")) << text;
    }
    ExpectExceptions(1);
    // One text for four ids: the first handler throws, the stats and the turn find no text and
    // yield nothing, and the comma needs none.
    mProcessor.Batch({66, 85, 50, 106}, {""});
    EXPECT_THAT(mProcessor.seen, ElementsAre("comma"));
}

/// A JSON list of so many texts made from their numbers.
std::string ListOf(int count, const std::function<std::string(int)>& each) {
    // Items are numbered from 0, so a count of 3 with std::to_string gives [0,1,2], and a count of
    // 0 gives [].
    std::vector<std::string> items;
    for (int item = 0; item < count; ++item) items.push_back(each(item));
    return "[" + Join(items, ",") + "]";
}

// Past the board, a hand or the two players, or with an id twice, a record is unreadable and nothing is made of it.
TEST_F(ProcessorTest, ARecordThatNamesMoreThanTheBoardHoldsIsUnreadable) {
    // Doubled braces come out of Format as single ones: unit(1, 7) is {"type":1,"oid":7}.
    const auto unit = [](int type, int oid) { return Format(R"({{"type":{0},"oid":{1}}})", type, oid); };
    const auto card = [](int cid) { return Format(R"({{"cid":{0}}})", cid); };
    const auto numbers = [](int count) { return ListOf(count, [](int each) { return std::to_string(each); }); };
    // The limits are tried from both sides, such as 22 stats against 23. A unit is known by type
    // and oid together, so oid 7 may occur once under type 1 and once under type 2, but not twice
    // under type 1.
    const struct {
        int index;
        std::string text;
        const char* taken;  ///< Null when it is refused.
    } cases[] = {
        {85, ListOf(22, [&](int each) { return unit(1 + each % 3, each); }), "22 stats"},
        {85, ListOf(23, [&](int each) { return unit(1 + each % 3, each); }), nullptr},
        {85, "[" + unit(1, 7) + "," + unit(2, 7) + "]", "2 stats"},
        {85, "[" + unit(1, 7) + "," + unit(1, 7) + "]", nullptr},
        {57, ListOf(10, card), "10 cards"},
        {57, ListOf(11, card), nullptr},
        {57, "[" + card(3) + "," + card(3) + "]", nullptr},
        {86, R"([{"oid":0},{"oid":1}])", "2 players"},
        {86, R"([{"oid":0},{"oid":1},{"oid":2}])", nullptr},
        {86, R"([{"oid":1},{"oid":1}])", nullptr},
        {125, R"({"cids":)" + numbers(11) + "}", nullptr},
    };
    for (const auto& each : cases) {
        mProcessor.Batch({each.index, 106}, {each.text, ""});
        const std::vector<std::string> seen = std::exchange(mProcessor.seen, {});
        if (each.taken) {
            EXPECT_THAT(seen, ElementsAre(each.taken, "comma")) << each.text;
        } else {
            EXPECT_THAT(seen, ElementsAre("comma")) << each.text;
        }
    }
    // One log line for each of the seven rows whose taken is null.
    EXPECT_EQ(mLog.Count("unreadable text for index"), 7);
}

// The match has begun only once the game has taken its start: one that it could not read, or that found no battle,
// leaves the start owed, and a later one still begins the match, once. So it has ended only once it has taken its end.
TEST_F(ProcessorBeforeTheStartTest, AStartOrAnEndThatTheGameCouldNotTakeIsStillAwaited) {
    const auto socket = sMGR_SocketNet::Instance();
    const int start = ToInt(E_PACKET::JSON_GAME_START);
    for (const char* text : {"{", "null", R"({"beginer":"x"})"}) {
        mProcessor.Batch({start}, {text});
        EXPECT_EQ(socket->Phase(), E_MATCH_PHASE::eMP_READY_SENT) << text;
    }
    // This one can read the start but has no battle to give it to, so the phase must not move.
    uGameEventProcessor_Game noBattle;
    noBattle.recv_process([&] {
        pack_SNP_COMMON_JSON batch;
        batch.ids = {start};
        batch.packets = {"{}"};
        return batch;
    }());
    EXPECT_EQ(socket->Phase(), E_MATCH_PHASE::eMP_READY_SENT);

    // Both texts are readable, yet the second start is ignored because the first has already moved
    // the phase on.
    mProcessor.Batch({start, start}, {"{}", "{}"});
    EXPECT_THAT(std::exchange(mProcessor.seen, {}), ElementsAre("start"));
    EXPECT_EQ(socket->Phase(), E_MATCH_PHASE::eMP_INTRO);

    // So with the end: one that cannot be read leaves the match running, and the result owed.
    const int end = ToInt(E_PACKET::SNP_END_OF_GAME);
    for (const char* text : {"{", "null", R"({"win_guid":"x"})"}) {
        mProcessor.Batch({end}, {text});
        EXPECT_EQ(socket->Phase(), E_MATCH_PHASE::eMP_INTRO) << text;
    }
    // The unreadable end must not use up the one that is owed, even when the good one follows in
    // the same batch.
    mProcessor.Batch({end, end}, {"{", "{}"});
    EXPECT_THAT(mProcessor.seen, ElementsAre("end"));
    EXPECT_EQ(socket->Phase(), E_MATCH_PHASE::eMP_ENDING);
}

TEST_F(ProcessorTest, WithoutABattleRecordsAreDropped) {
    uGameEventProcessor_Game processor;
    for (const auto& member : uGameEventProcessor::E_PACKET_INDEX::CheckPacketIndexMap().Members()) {
        processor.ProcessJson(member.value, "{}");
    }
    processor.recv_process(pack_SNP_DEV_SETTING());
    // The total spans the whole index map and the packet sent after it, so it depends on what the
    // map holds.
    EXPECT_EQ(mLog.Count("no battle"), 49);
}

TEST_F(ProcessorTest, AQuietLinkIsPingedAndThenGivenUp) {
    // Time that passes before InitPingState does not count, however long it is.
    mProcessor.UpdatePingState(100);
    mProcessor.InitPingState();
    mProcessor.UpdatePingState(4);
    // Even an empty batch is a sign of life and restarts the quiet time. Without it, 4 and 5
    // seconds would add up to 9 and a ping would be due; with it, the ping comes between 5 and
    // 5.25.
    mProcessor.Batch({}, {});
    mProcessor.UpdatePingState(5);
    EXPECT_TRUE(mProcessor.pings.empty());
    mProcessor.UpdatePingState(0.25f);
    ASSERT_EQ(mProcessor.pings.size(), 1u);

    mProcessor.UpdatePingState(5);
    // The matching number settles the first ping, so the next 6 quiet seconds bring a second ping
    // and not a failure.
    mProcessor.Echo(mProcessor.pings[0]);
    mProcessor.UpdatePingState(6);
    ASSERT_EQ(mProcessor.pings.size(), 2u);
    EXPECT_EQ(mProcessor.failures, 0);

    // An echo with the wrong number does not settle the ping. The failure is reported once, and
    // the 100 seconds after it bring neither another failure nor another ping.
    mProcessor.Echo(mProcessor.pings[1] + 1);
    mProcessor.UpdatePingState(6);
    mProcessor.UpdatePingState(100);
    EXPECT_EQ(mProcessor.failures, 1);
    EXPECT_EQ(mProcessor.pings.size(), 2u);
}

}  // namespace
