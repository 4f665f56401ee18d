#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <set>
#include <thread>

#include "account/player_manager.h"
#include "battle/processor/game_event_processor.h"
#include "battle/processor/game_event_processor_wait.h"
#include "frame/strings/local_text.h"
#include "net/socket/common_event_processor.h"
#include "net/socket/lobby_event_processor.h"
#include "net/socket/socket_manager.h"
#include "proto/proto_serializer.h"
#include "proto/requests.h"
#include "tests/support/game_test.h"

namespace {

using enum E_CONNECT_STATE;
using enum E_PROCESSOR_TYPE;
using testing::ElementsAre;

std::string Bytes(std::string_view hex) {
    std::string bytes;
    for (const std::string& pair : SplitWords(hex)) bytes += static_cast<char>(std::stoi(pair, nullptr, 16));
    return bytes;
}

std::string Ping(int index) {
    pack_SNP_PING ping;
    ping.index = index;
    return EncodeFrame(ping);
}

/// A blocking TCP server on loopback.
class Peer {
public:
    explicit Peer(int backlog = 4) {
        socklen_t size = sizeof mAddress;
        EXPECT_EQ(bind(mListener, Address(), size), 0);
        getsockname(mListener, Address(), &size);
        if (backlog >= 0) listen(mListener, backlog);
    }
    ~Peer() {
        for (const int each : {mListener, mLink, mFiller}) close(each);
    }

    int Port() const { return ntohs(mAddress.sin_port); }
    /// Takes the one place in the backlog, so that later connects get no answer.
    void FillBacklog() { EXPECT_EQ(connect(mFiller, Address(), sizeof mAddress), 0); }
    /// Reads on the link give up after some seconds, so that a test fails rather than waits for ever.
    void Accept() {
        mLink = accept(mListener, nullptr, nullptr);
        const timeval patience{.tv_sec = 30, .tv_usec = 0};
        setsockopt(mLink, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    }
    void Close() { close(std::exchange(mLink, -1)); }
    void Write(std::string_view bytes) const { EXPECT_EQ(write(mLink, bytes.data(), bytes.size()), std::ssize(bytes)); }
    /// The bytes that have come and are not read.
    size_t Pending() const {
        int count = 0;
        EXPECT_EQ(ioctl(mLink, FIONREAD, &count), 0);
        return static_cast<size_t>(count);
    }
    /// The game's end of the link, which lives in this process too; -1 when none is found.
    int ClientSide() const {
        sockaddr_in far{}, near{};
        socklen_t size = sizeof far;
        getpeername(mLink, reinterpret_cast<sockaddr*>(&far), &size);
        for (int each = 0; each < 1024; ++each) {
            size = sizeof near;
            if (each != mLink && getsockname(each, reinterpret_cast<sockaddr*>(&near), &size) == 0 &&
                near.sin_family == AF_INET && near.sin_port == far.sin_port)
                return each;
        }
        return -1;
    }
    /// Whatever the other end does meanwhile, and never with a signal.
    bool Send(std::string_view bytes) const {
        for (size_t sent = 0; sent < bytes.size();) {
            const ssize_t now = send(mLink, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (now <= 0) return false;
            sent += static_cast<size_t>(now);
        }
        return true;
    }
    std::string Read(size_t size) const {
        std::string bytes(size, '\0');
        EXPECT_EQ(recv(mLink, bytes.data(), size, MSG_WAITALL), std::ssize(bytes));
        return bytes;
    }

private:
    sockaddr* Address() { return reinterpret_cast<sockaddr*>(&mAddress); }

    sockaddr_in mAddress{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
    int mListener = socket(AF_INET, SOCK_STREAM, 0), mFiller = socket(AF_INET, SOCK_STREAM, 0), mLink = -1;
};

struct Listener : Tracked, IMessageContainer {
    virtual ~Listener() = default;
    std::vector<MessageDelegate> MessageHandlers() override {
        return {MessageDelegate::Of(this, &Listener::OnPing), MessageDelegate::Of(this, &Listener::OnLoad)};
    }
    void OnPing(const pack_SNP_PING& ping) {
        pings.push_back(ping.index);
        afterPing();
    }
    void OnLoad(const pack_SNP_LOAD_BATTLE& load) {
        loaded = load;
        ++loads;
        afterLoad();
    }

    std::vector<int> pings;
    std::optional<pack_SNP_LOAD_BATTLE> loaded;
    int loads = 0;
    Action afterPing, afterLoad;
};

/// Hears the events of each batch, as the game processor would, each of them taking its time.
struct BatchListener : Tracked, IMessageContainer {
    std::vector<MessageDelegate> MessageHandlers() override {
        return {MessageDelegate::Of(this, &BatchListener::OnBatch)};
    }
    void OnBatch(const pack_SNP_COMMON_JSON& batch) {
        parts.push_back(Time::Frame());
        for (size_t each = 0; each < batch.ids.size(); ++each) {
            if (take) (void)sMGR_SocketNet::Instance()->TakeEvent(batch.ids[each]);
            events.push_back(batch.ids[each]);
            texts.push_back(each < batch.packets.size() ? batch.packets[each] : "");
            std::this_thread::sleep_for(eventTime);
        }
        if (afterPart) afterPart();
    }

    std::vector<int64_t> parts;  ///< The frame of each part.
    std::vector<int> events;
    std::vector<std::string> texts;
    std::chrono::microseconds eventTime{0};
    /// Takes each event through the match's phase.
    bool take = false;
    Action afterPart;
};

/// Hears the answers that the game waits for.
struct AnswerListener : Tracked, IMessageContainer {
    std::vector<MessageDelegate> MessageHandlers() override {
        return {MessageDelegate::Of(this, &AnswerListener::On<pack_SNP_MATCHING_RANK>),
                MessageDelegate::Of(this, &AnswerListener::On<pack_SNP_IM_READY>),
                MessageDelegate::Of(this, &AnswerListener::On<pack_SNP_QUIT_ROOM>),
                MessageDelegate::Of(this, &AnswerListener::OnBatch)};
    }
    /// Takes what it hears through the match's phase, as the game's handlers do.
    template <class M>
    void On(const M& answer) {
        heard.push_back(answer.packet_protocol);
        (void)sMGR_SocketNet::Instance()->Take(answer);
    }
    void OnBatch(const pack_SNP_COMMON_JSON& batch) {
        heard.push_back(batch.packet_protocol);
        for (const int event : batch.ids) (void)sMGR_SocketNet::Instance()->TakeEvent(event);
    }

    std::vector<E_PACKET> heard;
};

/// Hears each batch as the game processor does: an event that the match's phase admits is taken once heard.
struct GameBatchListener : Tracked, IMessageContainer {
    std::vector<MessageDelegate> MessageHandlers() override {
        return {MessageDelegate::Of(this, &GameBatchListener::OnBatch)};
    }
    void OnBatch(const pack_SNP_COMMON_JSON& batch) {
        ++parts;
        for (size_t each = 0; each < batch.ids.size(); ++each) {
            const std::string text = each < batch.packets.size() ? batch.packets[each] : "";
            if (!sMGR_SocketNet::Instance()->AdmitsEvent(batch.ids[each], text)) continue;
            if (!sMGR_SocketNet::Instance()->TakeEvent(batch.ids[each])) continue;
            taken.push_back(batch.ids[each]);
            texts.push_back(text);
        }
    }

    int parts = 0;
    std::vector<int> taken;
    std::vector<std::string> texts;
};

class SocketTest : public GameTest {
protected:
    SocketTest() {
        Boot();
        sMGR_aEventHub::SetWebProcessorType();
        sMGR_aEventHub::Dispatcher()->AddContainer(&mListener);
    }

    static sMGR_SocketNet& Net() { return *sMGR_SocketNet::Instance(); }
    /// Keeps to real time, since the other end is a real socket.
    static bool Await(const std::function<bool()>& condition) {
        for (int frame = 0; frame < 1200 && !condition(); ++frame) App::Step(true);
        return condition();
    }
    static E_CONNECT_STATE Attempt(const std::string& host, int port) {
        Net().StartConnect(host, port);
        EXPECT_TRUE(Await([] { return Net().GetCurState() != eCS_ATTEMP_CONNECTED; }));
        return Net().GetCurState();
    }
    void Connect() {
        ASSERT_EQ(Attempt("127.0.0.1", mPeer.Port()), eCS_CONNECTED);
        mPeer.Accept();
        Net().SetDisconnectCallback([this] { ++mDrops; });
    }
    static void ReceiveError(int code, std::string text = "") {
        pack_SNP_SERVER_ERROR error;
        error.error_type = code;
        error.error_msg = std::move(text);
        sMGR_aEventHub::Dispatcher()->Invoke_raw(ToInt(error.packet_protocol), KXProtoSerializer::Encode(error));
    }
    static std::string BoxText() { return TextOf("Body/Caption"); }

    Peer mPeer;
    Listener mListener;
    int mDrops = 0;
};

TEST_F(SocketTest, EachRequestLeavesWithItsIdAndBytes) {
    sMGR_aEventHub::Dispatcher()->RemoveContainer(&mListener);  // the online processor handles the ping
    Connect();
    sMGRPlayer::Instance()->SetVID("v");
    sMGR_aEventHub::SetSocketProcessorType(ePT_GAME_1706, false);
    auto& lobby = *sMGR_aEventHub::LobbyProcessor();
    auto& game = *sMGR_aEventHub::GameProcessor();
    const std::string seat = "10 8F F8 FF FF FF FF FF FF FF 01 1A 01 76 22 01 6B ";

    lobby.send_LNP_MATCHING_RANK(1, 2, "k");
    EXPECT_EQ(mPeer.Read(39), Bytes("08 15 A1 04 1B 00 00 00 17 00 00 00 FF FF FF FF " + seat + "28 01 30 02 38 00"));

    const std::tuple<std::function<void()>, int, std::string> cases[] = {
        {[&] { lobby.send_LNP_MATCHING_TRAINING(1, 2, 0, "k"); }, 29, seat + "28 01 30 02 38 00 40 00"},
        {[&] { lobby.send_LNP_MATCHING_FRIEND_HOST(1, 2, "k"); }, 18, seat + "28 01 30 02 38 00"},
        {[&] { lobby.send_LNP_MATCHING_FRIEND_GUEST(1, 2, "k", "7"); }, 20, seat + "2A 01 37 30 01 38 02 40 00"},
        {[&] { lobby.send_LNP_MATCHING_TRANS_CONN(1, 2, "k"); }, 24, seat + "28 01 30 02 38 00"},
        {[&] { lobby.send_LNP_RECONN_INFO("v", "k"); }, 300, seat},
        {[&] { game.send_LNP_IM_READY(); }, 31, "10 00"},
        {[&] { game.send_LNP_QUIT_ROOM(); }, 12, ""},
        {[&] { game.send_LNP_PING(300); }, 1001, "10 AC 02"},
        {[&] { game.send_LNP_MULLIGAN({5, 8}); }, 41, "18 05 18 08"},
        {[&] { game.send_LNP_MULLIGAN_PICK({}); }, 42, ""},
        {[&] { game.send_LNP_DICE_CAST(1, 0); }, 61, "10 01 18 00"},
        {[&] { game.send_LNP_END_OF_TURN(); }, 53, ""},
        {[&] { game.send_LNP_READY_TURN(); }, 55, ""},
        {[&] { game.send_LNP_SUMMON(3, 9); }, 70, "10 03 18 09"},
        {[&] { game.send_LNP_SKILL(3, 4, 1, 0); }, 110, "10 03 18 04 20 01 28 00"},
        {[&] { game.send_LNP_BUY_ITEM(300); }, 90, "10 AC 02"},
        {[&] { game.send_LNP_DIR_BUY_ITEM(300); }, 90, "10 AC 02"},
        {[&] { game.send_LNP_SELL_ITEM(300); }, 91, "10 AC 02"},
        {[&] { game.send_LNP_DIR_SELL_ITEM(300); }, 91, "10 AC 02"},
        {[&] { game.send_LNP_RESELL_ITEM(300); }, 92, "10 AC 02"},
        {[&] { game.send_LNP_CLOSE_SHOP(); }, 93, ""},
        {[&] { game.send_LNP_EMOTION(9); }, 220, "10 09"},
        {[&] { game.send_LNP_DEV_LOG("abc"); }, 801, "12 03 61 62 63"},
        {[&] { game.send_LNP_DEV_DRAWDRAW(300); }, 993, "10 AC 02"},
        {[&] { game.send_LNP_DEV_ZERO(); }, 994, ""},
        {[&] { game.send_LNP_DEV_SUMMON(0, 1, 2, 3); }, 995, "10 00 18 01 20 02 28 03"},
        {[&] { game.send_LNP_DEV_MOVE(1, 3); }, 996, "10 01 18 03"}};
    for (const auto& [send, id, body] : cases) {
        send();
        const std::string expected = MakeFrame(static_cast<E_PACKET>(id), Bytes(body));
        ASSERT_EQ(mPeer.Read(expected.size()), expected) << id;
    }
}

TEST_F(SocketTest, JoinedSplitEmptyAndLargeFramesArriveInOrder) {
    Connect();
    pack_SNP_LOAD_BATTLE load;
    load.map_name = std::string(20'000, 'x');
    const std::string packedCellsAndAStranger = Bytes("32 03 00 02 00 F8 07 01");
    const std::string split = Ping(3);
    mPeer.Write(Ping(1) + MakeFrame(E_PACKET::SNP_PING, "") + split.substr(0, 17));
    ASSERT_TRUE(Await([&] { return mListener.pings.size() == 2; }));
    mPeer.Write(split.substr(17) +
                MakeFrame(load.packet_protocol, KXProtoSerializer::Encode(load) + packedCellsAndAStranger));
    ASSERT_TRUE(Await([&] { return mListener.loaded.has_value(); }));
    EXPECT_THAT(mListener.pings, ElementsAre(1, 0, 3));
    EXPECT_EQ(mListener.loaded->map_name, load.map_name);
    EXPECT_THAT(mListener.loaded->cells, ElementsAre(0, 2, 0));
    EXPECT_EQ(mListener.loaded->extensionObject, Bytes("F8 07 01"));
}

TEST_F(SocketTest, ABadFrameIsLoggedOnceAndTheNextIsHandled) {
    Connect();
    ExpectExceptions(2);
    mPeer.Write(MakeFrame(E_PACKET::SNP_PING, Bytes("10 80")) + MakeFrame(static_cast<E_PACKET>(4242), "abc") +
                MakeFrame(E_PACKET::LNP_ECHO, "junk") + Ping(7));
    ASSERT_TRUE(Await([&] { return !mListener.pings.empty(); }));
    Step(5);
    EXPECT_THAT(mListener.pings, ElementsAre(7));
    EXPECT_EQ(mLog.Count("cant find dispatcher................aProtocol : 4242 aPacket.Length : 3"), 1);
}

TEST_F(SocketTest, RefusedSilentAndUnknownServersEndTheAttempt) {
    const Peer refusing(-1);
    EXPECT_EQ(Attempt("127.0.0.1", refusing.Port()), eCS_DISCONNECTED);
    EXPECT_EQ(Attempt("127.0.0.1", 70000), eCS_CONNECT_FAIL);
    EXPECT_EQ(Attempt("", 1), eCS_CONNECT_FAIL);
    Peer silent(0);
    silent.FillBacklog();
    EXPECT_EQ(Attempt("127.0.0.1", silent.Port()), eCS_CONNECT_FAIL);

    Net().StartConnect("127.0.0.1", refusing.Port());
    Connect();
    Step(10);
    EXPECT_EQ(Net().GetCurState(), eCS_CONNECTED) << "the abandoned attempt's failure must not count";
}

TEST_F(SocketTest, AClosingServersLastFramesCountAndTheNextSendReportsTheClose) {
    Connect();
    mPeer.Write(Ping(1) + Ping(2));
    mPeer.Close();
    ASSERT_TRUE(Await([] { return Net().GetCurState() == eCS_DISCONNECTED; }));
    EXPECT_THAT(mListener.pings, ElementsAre(1, 2));
    EXPECT_EQ(mDrops, 0);

    const IPacketCheck& kept = Net().AddPacketCheck(E_PACKET::LNP_PING, pack_LNP_PING());
    EXPECT_TRUE(kept.Check(E_PACKET::LNP_PING, 1) && !kept.Check(E_PACKET::LNP_PING, 2));
    kept.Send();
    Net().Disconnect(true);
    Net().Disconnect(true);
    EXPECT_EQ(mDrops, 2);
}

// A server that speaks only what the match's traffic holds is never asked anything of its own by the link: a wait for a
// rival or a friend owes nothing, however long, whatever the game's time does.
TEST_F(SocketTest, ALinkThatOwesNothingIsSentNothingHoweverLongItIsQuiet) {
    Connect();
    Time::SetScale(0);
    for (const double end = Time::Real() + 60; Time::Real() < end;) App::Step();
    Time::SetScale(1);
    EXPECT_EQ(Net().GetCurState(), eCS_CONNECTED);
    EXPECT_EQ(mDrops, 0);
    EXPECT_EQ(mPeer.Pending(), 0u);
}

// A server gone without a word (a cable pulled) is the kernel's to notice, through probes that no server's program
// sees. An outage of the network that ends (a Wi-Fi roam, a hotspot that drops) is not a server gone.
TEST_F(SocketTest, TheLinkAsksTheKernelToWatchForAPeerThatIsGone) {
    Connect();
    const int own = mPeer.ClientSide();
    ASSERT_GE(own, 0);
    const auto option = [own](int level, int name) {
        int value = -1;
        socklen_t size = sizeof value;
        EXPECT_EQ(getsockopt(own, level, name, &value, &size), 0);
        return value;
    };
    const LinkWatch& watch = sMGR_SocketNet::sWatch;
    EXPECT_EQ(option(SOL_SOCKET, SO_KEEPALIVE), 1);
    EXPECT_EQ(option(IPPROTO_TCP, TCP_KEEPIDLE), watch.idle.count());
    EXPECT_EQ(option(IPPROTO_TCP, TCP_KEEPINTVL), watch.interval.count());
    EXPECT_EQ(option(IPPROTO_TCP, TCP_KEEPCNT), watch.count);
    EXPECT_EQ(option(IPPROTO_TCP, TCP_USER_TIMEOUT), watch.unacknowledged.count());
    // The probes go after `idle` of quiet and then `interval` apart, and the kernel gives up at the first probe that
    // finds `unacknowledged` passed since it last heard the server (or, where it cannot time that, after `count`
    // probes). At the worst, the outage begins just before a probe, and the first probe after its end comes an
    // `interval` late: that one must still go.
    using std::chrono::seconds;
    EXPECT_EQ(watch.idle + watch.interval * watch.count, watch.unacknowledged);
    EXPECT_GE(watch.unacknowledged - watch.idle - watch.interval, seconds(40)) << "an outage of 30 s and its margin";
    EXPECT_LE(watch.unacknowledged + watch.interval, seconds(90)) << "a server gone for good";
}

// Frames are dispatched on the fixed step, which follows the game's time; the wait for an answer follows the clock.
TEST_F(SocketTest, AnAwaitedAnswerThatHasComeCountsWhileTheGameTimeStandsStill) {
    Connect();
    Time::SetScale(0);
    Net().SendPacket(pack_LNP_RECONN_INFO());
    mPeer.Write(EncodeFrame(pack_SNP_RECONN_INFO()));
    for (int frame = 0; frame < 30; ++frame) App::Step(true);
    for (const double end = Time::Real() + sMGR_SocketNet::sdReplySeconds + 2;
         Time::Real() < end && Net().GetCurState() == eCS_CONNECTED;)
        App::Step();
    EXPECT_EQ(Net().GetCurState(), eCS_CONNECTED);
    EXPECT_EQ(mDrops, 0);
    Time::SetScale(1);
}

// So does one in the rest of a batch that goes on over frames: the game time stands still after its first part.
TEST_F(SocketTest, AnAwaitedAnswerInTheRestOfABatchCountsWhileTheGameTimeStandsStill) {
    Connect();
    BatchListener batches;
    batches.eventTime = std::chrono::microseconds(20);
    batches.take = true;
    batches.afterPart = [] { Time::SetScale(0); };
    sMGR_aEventHub::Dispatcher()->AddContainer(&batches);
    Net().SendPacket(pack_LNP_IM_READY());
    Net().SendPacket(pack_LNP_QUIT_ROOM());
    pack_SNP_COMMON_JSON batch;
    batch.ids.assign(2000, ToInt(uGameEventProcessor::E_PACKET_INDEX::ePI_EMOTION));
    batch.ids.push_back(ToInt(uGameEventProcessor::E_PACKET_INDEX::ePI_END_OF_GAME));
    batch.packets.assign(batch.ids.size(), "{}");
    mPeer.Write(EncodeFrame(batch));
    ASSERT_TRUE(Await([&] { return !batches.parts.empty(); }));
    ASSERT_LT(batches.events.size(), batch.ids.size()) << "the batch went whole";
    for (const double end = Time::Real() + sMGR_SocketNet::sdReplySeconds + 2;
         Time::Real() < end && Net().GetCurState() == eCS_CONNECTED;)
        App::Step();
    EXPECT_EQ(Net().GetCurState(), eCS_CONNECTED);
    EXPECT_EQ(mDrops, 0);
    batches.afterPart = {};
    Time::SetScale(1);
    EXPECT_TRUE(Await([&] { return batches.events.size() == batch.ids.size(); }));
    sMGR_aEventHub::Dispatcher()->RemoveContainer(&batches);
    EXPECT_EQ(Net().Phase(), E_MATCH_PHASE::eMP_ENDING);
}

std::string BatchOf(std::vector<int> ids, std::vector<std::string> texts) {
    pack_SNP_COMMON_JSON batch;
    batch.ids = std::move(ids);
    batch.packets = std::move(texts);
    return EncodeFrame(batch);
}

// A server that tires of a slow load starts the match before the game's ready: the start, and what a begun match takes
// after it, wait for the ready and then come in order, as if heard then.
TEST_F(SocketTest, AStartWhileTheMatchLoadsGoesOnOnceTheReadyHas) {
    using Index = uGameEventProcessor::E_PACKET_INDEX;
    const int start = ToInt(Index::ePI_GAME_START), end = ToInt(Index::ePI_END_OF_GAME),
              emote = ToInt(Index::ePI_EMOTION);
    GameBatchListener game;
    sMGR_aEventHub::Dispatcher()->AddContainer(&game);
    for (const bool ready : {true, false}) {
        SCOPED_TRACE(ready ? "ready" : "a new match instead");
        Connect();
        game = {};
        Net().SendPacket(pack_LNP_MATCHING_RANK());
        ASSERT_TRUE(Net().Take(E_PACKET::SNP_LOAD_BATTLE));
        mPeer.Write(BatchOf({emote, start, emote, start, end, end}, {"e0", "s1", "e1", "s2", "n1", "n2"}) +
                    BatchOf({emote}, {"e2"}));
        ASSERT_TRUE(Await([&] { return game.parts == 2; }));
        EXPECT_TRUE(game.taken.empty());
        if (ready) {
            Net().SendPacket(pack_LNP_IM_READY());
        } else {
            Net().SendPacket(pack_LNP_MATCHING_RANK());
            Net().SendPacket(pack_LNP_IM_READY());
        }
        for (int frame = 0; frame < 10; ++frame) App::Step(true);
        if (ready) {
            EXPECT_THAT(game.taken, ElementsAre(start, emote, end, emote));
            EXPECT_THAT(game.texts, ElementsAre("s1", "e1", "n1", "e2"));
            EXPECT_EQ(Net().Phase(), E_MATCH_PHASE::eMP_ENDING);
            // One small batch, and no burst: its handlers' lines are written, as any batch's are.
            EXPECT_EQ(mLog.Count("eMP_READY_SENT -> eMP_INTRO"), 1);
        } else {
            EXPECT_TRUE(game.taken.empty());
            EXPECT_EQ(Net().Phase(), E_MATCH_PHASE::eMP_READY_SENT);
        }
        EXPECT_EQ(Net().GetCurState(), eCS_CONNECTED);
        Net().Disconnect(false);
        mPeer.Close();
    }
    sMGR_aEventHub::Dispatcher()->RemoveContainer(&game);
}

// What is held counts against the bound of what waits: a server that starts early and then sends megabytes while the
// game loads is a flood. Without a start the same events are dropped as they come.
TEST_F(SocketTest, WhatIsHeldWhileTheMatchLoadsIsBound) {
    using Index = uGameEventProcessor::E_PACKET_INDEX;
    GameBatchListener game;
    sMGR_aEventHub::Dispatcher()->AddContainer(&game);
    const std::string emotes =
        BatchOf(std::vector(256, ToInt(Index::ePI_EMOTION)), std::vector(256, std::string(1000, 'x')));
    for (const bool started : {true, false}) {
        SCOPED_TRACE(started ? "started" : "not started");
        Connect();
        mDrops = 0;
        const int floods = mLog.Count("flood");
        Net().SendPacket(pack_LNP_MATCHING_RANK());
        ASSERT_TRUE(Net().Take(E_PACKET::SNP_LOAD_BATTLE));
        if (started) mPeer.Write(BatchOf({ToInt(Index::ePI_GAME_START)}, {"{}"}));
        for (size_t sent = 0;
             sent < 2 * uSock_Module::Max_Unhandled_Bytes && Net().GetCurState() == eCS_CONNECTED && mPeer.Send(emotes);
             sent += emotes.size()) {
            for (int frame = 0; frame < 3; ++frame) App::Step(true);
        }
        EXPECT_EQ(Net().GetCurState(), started ? eCS_DISCONNECTED : eCS_CONNECTED);
        EXPECT_EQ(mLog.Count("flood") - floods, started ? 1 : 0);
        Net().Disconnect(false);
        mPeer.Close();
    }
    sMGR_aEventHub::Dispatcher()->RemoveContainer(&game);
}

TEST_F(SocketTest, AnAwaitedAnswerEndsTheWaitAndNothingElseThatTheServerSaysDoes) {
    const double reply = sMGR_SocketNet::sdReplySeconds, load = sMGR_SocketNet::sdLoadSeconds;
    struct Case {
        std::shared_ptr<const ProtoPacket> sent;
        std::string answer;  ///< None when empty.
        double holdsFor, lostBy;
        std::string before = "";                             ///< Heard before the request goes.
        std::shared_ptr<const ProtoPacket> prior = nullptr;  ///< Sent before that.
    };
    const auto batchOf = [](std::vector<int> ids) {
        pack_SNP_COMMON_JSON batch;
        batch.ids = std::move(ids);
        batch.packets.assign(batch.ids.size(), "{}");
        return EncodeFrame(batch);
    };
    using Index = uGameEventProcessor::E_PACKET_INDEX;
    const std::string start = batchOf({ToInt(Index::ePI_COMMA), ToInt(Index::ePI_GAME_START)}),
                      result = batchOf({ToInt(Index::ePI_END_OF_GAME)}), emote = batchOf({ToInt(Index::ePI_EMOTION)}),
                      comma = batchOf({ToInt(Index::ePI_COMMA)}), empty = EncodeFrame(pack_SNP_COMMON_JSON()),
                      serverReady = EncodeFrame(pack_SNP_IM_READY()),
                      // A batch whose body names its own id, and nothing more.
        named = MakeFrame(E_PACKET::SNP_COMMON_JSON, Bytes("08 F0 07"));
    const auto ready = std::make_shared<pack_LNP_IM_READY>();
    const Case cases[] = {
        {std::make_shared<pack_LNP_RECONN_INFO>(), "", reply - 1, reply + 1},
        {std::make_shared<pack_LNP_MATCHING_RANK>(), EncodeFrame(pack_SNP_MATCHING_RANK()), reply + 2, 0},
        // The match's start is owed from the game's ready: the server waits for the slower player to load. Its own
        // ready pays nothing, nor does a batch of no events, whatever its bytes, or of other events.
        {ready, serverReady, load - 1, load + 1},
        {ready, serverReady + emote + comma, load - 1, load + 1},
        {ready, batchOf({ToInt(Index::ePI_COMMA), ToInt(Index::ePI_GAME_START)}), load + 2, 0},
        {ready, empty, load - 1, load + 1},
        {ready, named + emote, load - 1, load + 1},
        // A start before the game's ready finds no match to begin, and is not counted.
        {ready, "", load - 1, load + 1, start},
        // Give up is paid by the match's result alone, once.
        {std::make_shared<pack_LNP_QUIT_ROOM>(), EncodeFrame(pack_SNP_QUIT_ROOM()), reply - 1, reply + 1, start, ready},
        {std::make_shared<pack_LNP_QUIT_ROOM>(), empty + emote, reply - 1, reply + 1, start, ready},
        {std::make_shared<pack_LNP_QUIT_ROOM>(), emote + result, reply + 2, 0, start, ready},
    };
    // The server keeps talking, as one that echoes pings does: it says something each second, heard at once.
    const auto chatterFor = [this](double seconds) {
        for (const double end = Time::Real() + seconds; Time::Real() < end && Net().GetCurState() == eCS_CONNECTED;) {
            const size_t heard = mListener.pings.size();
            mPeer.Write(Ping(7));
            for (int frame = 0; frame < 600 && mListener.pings.size() == heard; ++frame) App::Step(true);
            for (const double next = Time::Real() + 1; Time::Real() < next && Time::Real() < end;) App::Step();
        }
    };
    AnswerListener answers;
    sMGR_aEventHub::Dispatcher()->AddContainer(&answers);
    for (const Case& each : cases) {
        SCOPED_TRACE(Format("sent {0}", each.sent->packet_protocol));
        Connect();
        mDrops = 0;
        if (each.prior) Net().SendPacket(*each.prior);
        if (!each.before.empty()) {
            const size_t heard = answers.heard.size();
            mPeer.Write(each.before);
            ASSERT_TRUE(Await([&] { return answers.heard.size() > heard; }));
        }
        Net().SendPacket(*each.sent);
        if (!each.answer.empty()) mPeer.Write(each.answer);
        chatterFor(each.holdsFor);
        EXPECT_EQ(Net().GetCurState(), eCS_CONNECTED);
        if (each.lostBy > 0) {
            chatterFor(each.lostBy - each.holdsFor);
            EXPECT_EQ(Net().GetCurState(), eCS_DISCONNECTED);
            EXPECT_EQ(mDrops, 1);
        }
        Net().Disconnect(false);
        mPeer.Close();
    }
    sMGR_aEventHub::Dispatcher()->RemoveContainer(&answers);
    using enum E_PACKET;
    const E_PACKET batch = SNP_COMMON_JSON;
    EXPECT_THAT(answers.heard,
                ElementsAre(SNP_MATCHING_RANK, SNP_IM_READY, SNP_IM_READY, batch, batch, batch, batch, batch, batch,
                            batch, batch, SNP_QUIT_ROOM, batch, batch, batch, batch, batch, batch));
}

// An error's box may lead nowhere (a debug text, an unknown code): it answers no request, and what is owed stays owed.
TEST_F(SocketTest, AServerErrorPaysNoDebt) {
    for (const int code : {35001, 45001, 0}) {
        SCOPED_TRACE(code);
        Connect();
        mDrops = 0;
        Net().SendPacket(pack_LNP_IM_READY());
        pack_SNP_SERVER_ERROR error;
        error.error_type = code;
        error.error_msg = "debug";
        mPeer.Write(EncodeFrame(error));
        for (const double end = Time::Real() + sMGR_SocketNet::sdLoadSeconds + 2;
             Time::Real() < end && Net().GetCurState() == eCS_CONNECTED;)
            App::Step();
        EXPECT_EQ(Net().GetCurState(), eCS_DISCONNECTED);
        EXPECT_EQ(mDrops, 1);
        Net().Disconnect(false);
        mPeer.Close();
    }
}

// Two seconds of an honest match's emotes, which a delay of the network releases at once. Each costs its handler a
// while: the game handles a few each frame, and the rest wait, in order. That is no flood: only its bound names one.
TEST_F(SocketTest, ABurstIsHandledAFewFramesAtATimeInOrderAndIsNoFlood) {
    Connect();
    mListener.afterPing = [] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); };
    constexpr int kCount = 300;
    std::string burst;
    for (int each = 0; each < kCount; ++each) burst += Ping(each);
    mPeer.Write(burst);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // all of it cut before the first frame
    ASSERT_TRUE(Await([&] { return !mListener.pings.empty(); }));
    EXPECT_LE(mListener.pings.size(), 10u);
    ASSERT_TRUE(Await([&] { return mListener.pings.size() == kCount; }));
    for (int each = 0; each < kCount; ++each) ASSERT_EQ(mListener.pings[each], each);
    // Over once a whole second has brought fewer frames than a match sends.
    for (const double end = Time::Real() + 2.5; Time::Real() < end;) App::Step(true);
    EXPECT_EQ(mLog.Count("flood"), 0);
    EXPECT_EQ(Net().GetCurState(), eCS_CONNECTED);
}

// A batch costs by its events: one of thousands is handed on over frames, in order, and what came after it waits.
TEST_F(SocketTest, ABatchOfManyEventsIsHandedOnOverFramesAndTheFramesAfterItWait) {
    Connect();
    BatchListener batches;
    batches.eventTime = std::chrono::microseconds(20);
    sMGR_aEventHub::Dispatcher()->AddContainer(&batches);
    constexpr int kEvents = 2000;
    pack_SNP_COMMON_JSON batch, empty;
    for (int each = 0; each < kEvents; ++each) {
        batch.ids.push_back(each);
        batch.packets.push_back(std::to_string(each));
    }
    batch.ids.push_back(kEvents);  // a marker without its text
    mListener.afterPing = [&] { EXPECT_EQ(batches.events.size(), kEvents + 1u); };
    mPeer.Write(EncodeFrame(batch) + EncodeFrame(empty) + Ping(7));
    ASSERT_TRUE(Await([&] { return !mListener.pings.empty(); }));

    ASSERT_EQ(batches.events.size(), kEvents + 1u);
    for (int each = 0; each <= kEvents; ++each) ASSERT_EQ(batches.events[each], each);
    EXPECT_EQ(batches.texts[kEvents - 1], std::to_string(kEvents - 1));
    EXPECT_EQ(batches.texts[kEvents], "");
    // About 4 ms of the 40 that its events take in each frame, and the batch of none still reaches its handler.
    const std::set<int64_t> frames(batches.parts.begin(), batches.parts.end() - 1);
    EXPECT_GE(frames.size(), 5u);
    EXPECT_GT(batches.parts.back(), *frames.begin());
}

// As the stand-in bounds the bytes that a link has yet to send, the game bounds those that it has yet to handle.
TEST_F(SocketTest, ALinkWhoseUnhandledFramesPassTheirBoundIsLost) {
    Connect();
    mListener.afterLoad = [] { std::this_thread::sleep_for(std::chrono::milliseconds(2)); };
    pack_SNP_LOAD_BATTLE load;
    load.map_name = std::string(64 << 10, 'x');
    const size_t count = uSock_Module::Max_Unhandled_Bytes / load.map_name->size() * 2;
    std::string flood;
    for (size_t each = 0; each < count; ++each) flood += EncodeFrame(load);
    std::thread server([&] { mPeer.Send(flood); });
    ASSERT_TRUE(Await([&] { return mDrops == 1; }));
    server.join();
    EXPECT_EQ(Net().GetCurState(), eCS_DISCONNECTED);
    EXPECT_LT(static_cast<size_t>(mListener.loads), count / 2);
    EXPECT_EQ(mLog.Count("waiting : dropped"), 1);
    EXPECT_EQ(mLog.Count("flood"), 1);
}

// A frame still arriving holds its whole claim, which counts against the bound with the frames that wait, from its
// header on: a server cannot have the game hold more by sending a frame slowly, or never finishing it.
TEST_F(SocketTest, AFrameStillArrivingCountsAgainstTheBoundFromItsHeader) {
    constexpr size_t kMiB = 1 << 20;
    const auto loadOf = [](size_t size) {
        pack_SNP_LOAD_BATTLE load;
        load.map_name = std::string(size, 'x');
        return EncodeFrame(load);
    };
    const std::string waiting = loadOf(64 << 10);
    struct Case {
        const char* what;
        size_t waitingFrames, claim;
        size_t sent;           ///< Of the body; all of it when 0.
        const char* lostWith;  ///< A part of its log line, or none when the link stays.
    };
    const Case cases[] = {
        {"a claim that no bound holds", 0, uSock_Module::Max_Unhandled_Bytes, 1024, "Packet Size out of range"},
        {"a claim that passes it with the frames that wait", 48, 3 * kMiB, 1024, "waiting : dropped"},
        {"a claim as large, that arrives whole and alone", 0, 3 * kMiB, 0, nullptr},
    };
    mListener.afterLoad = [] { std::this_thread::sleep_for(std::chrono::milliseconds(2)); };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Connect();
        mDrops = mListener.loads = 0;
        mLog.Clear();
        std::string bytes;
        for (size_t frame = 0; frame < each.waitingFrames; ++frame) bytes += waiting;
        const std::string claimed = loadOf(each.claim);
        bytes += each.sent == 0 ? claimed : claimed.substr(0, packet_header::kSize + each.sent);
        std::thread server([&] { mPeer.Send(bytes); });
        if (each.lostWith) {
            EXPECT_TRUE(Await([&] { return mDrops == 1; }));
            EXPECT_EQ(mLog.Count(each.lostWith), 1);
        } else {
            EXPECT_TRUE(Await([&] { return mListener.loads == 1; }));
            EXPECT_EQ(Net().GetCurState(), eCS_CONNECTED);
        }
        EXPECT_LT(static_cast<size_t>(mListener.loads), each.waitingFrames + 2);
        Net().Disconnect(false);
        mPeer.Close();
        server.join();
    }
}

// Each waiting frame costs its header and its place in the queue, whatever its body: frames of none are bound too.
TEST_F(SocketTest, ALinkWhoseUnhandledFramesOfNoBodyPassTheirBoundIsLost) {
    Connect();
    mListener.afterPing = [] { std::this_thread::sleep_for(std::chrono::microseconds(200)); };
    const std::string empty = MakeFrame(E_PACKET::SNP_PING, "");
    const size_t count = uSock_Module::Max_Unhandled_Bytes / empty.size() * 2;
    std::string flood;
    flood.reserve(count * empty.size());
    for (size_t each = 0; each < count; ++each) flood += empty;
    std::thread server([&] { mPeer.Send(flood); });
    ASSERT_TRUE(Await([&] { return mDrops == 1; }));
    server.join();
    EXPECT_EQ(Net().GetCurState(), eCS_DISCONNECTED);
    EXPECT_LT(mListener.pings.size(), count / 2);
}

TEST_F(SocketTest, AWrongMagicDropsTheLinkAfterTheFramesBeforeIt) {
    Connect();
    mPeer.Write(Ping(1) + std::string(16, 'x') + Ping(2));
    ASSERT_TRUE(Await([&] { return mDrops == 1; }));
    EXPECT_THAT(mListener.pings, ElementsAre(1));
    EXPECT_TRUE(mLog.Has("Packet Code mismatch"));
}

TEST_F(SocketTest, AHandlerThatDisconnectsDropsTheRestOfTheBatch) {
    Net().SetWaitBeginReceive(true);
    Connect();
    mListener.afterPing = [] { Net().Disconnect(false); };
    mPeer.Write(Ping(1) + Ping(2));
    for (int frame = 0; frame < 5; ++frame) App::Step(true);
    EXPECT_TRUE(mListener.pings.empty());
    Net().SetWaitBeginReceive(false);
    ASSERT_TRUE(Await([] { return Net().GetCurState() == eCS_DISCONNECTED; }));
    EXPECT_THAT(mListener.pings, ElementsAre(1));
}

TEST_F(SocketTest, AnIdHasOneHolderAtATime) {
    IMessageDispatcher& dispatcher = *sMGR_aEventHub::Dispatcher();
    auto other = std::make_unique<Listener>();
    EXPECT_THROW(dispatcher.AddContainer(other.get()), InvalidMessageDispatcherException);
    EXPECT_EQ(dispatcher.RemoveContainer(&mListener), 2);
    EXPECT_EQ(dispatcher.AddContainer(other.get()), 2);
    EXPECT_EQ(dispatcher.RemoveContainer(&mListener), 0);
    dispatcher.Invoke_raw(ToInt(E_PACKET::SNP_PING), "");
    EXPECT_EQ(other->pings.size(), 1u);
    other.reset();
    EXPECT_EQ(dispatcher.AddContainer(&mListener), 2);

    uMessageDispatcher_single_reflection variant;
    variant.AddContainer(&mListener);
    EXPECT_EQ(variant.Invoke(pack_SNP_PING()), 1);
    variant.RemoveContainer(&mListener);
    EXPECT_EQ(variant.Invoke(pack_SNP_PING()), 0);
    variant.Invoke_raw(ToInt(E_PACKET::SNP_PING), "");
    EXPECT_EQ(mListener.pings.size(), 2u);
}

TEST_F(SocketTest, HeldErrorsAppearInOrderOnRelease) {
    sMGR_aEventHub::CommonProcessor()->SetWaitError(true);
    ReceiveError(35123, "first");
    ReceiveError(45000, "second");
    EXPECT_EQ(sMGR_aEventHub::CommonProcessor()->GetWaitErrorCount(), 2);
    EXPECT_EQ(sMGRSystem::Instance()->GetPopupCount(), 0);
    sMGR_aEventHub::CommonProcessor()->SetWaitError(false);
    Step();
    EXPECT_EQ(sMGRSystem::Instance()->GetPopupCount(), 1);
    EXPECT_EQ(BoxText(), "[InGame/Debug]second");
}

TEST_F(SocketTest, ErrorsAreRoutedByTheirCode) {
    const std::pair<int, std::string> cases[] = {{0, "Server Matching Error"},
                                                 {34999, "[Lobby]알 수 없는 로비 크리티컬 입니다."},
                                                 {35000, "[Lobby/Debug]why"},
                                                 {44999, "[Lobby]알 수 없는 인게임 크리티컬 입니다."},
                                                 {30001, LocalText("guide_error_30001")},
                                                 {40010, LocalText("guide_error_40010")},
                                                 {50000, "[알 수 없는 ErrorType]why"}};
    for (const auto& [code, text] : cases) {
        ReceiveError(code, "why");
        Step();
        EXPECT_EQ(BoxText(), text);
        sMGRSystem::Instance()->ClearPopup();
        Step();
    }
    ReceiveError(-5);
    sMGRSystem::Instance()->AllClosePopup();
    EXPECT_TRUE(StepUntil([] { return Scenes::CurrentName() == "sc_toss"; }));
}

TEST_F(SocketTest, HeldBatchesReplayOnlyWhenAskedFor) {
    sMGR_aEventHub::Dispatcher()->RemoveContainer(&mListener);  // the online processor handles the ping
    // As a rejoin holds them: once its info has been taken, the match has begun.
    Connect();
    Net().SendPacket(pack_LNP_RECONN_INFO());
    ASSERT_TRUE(Net().Take(E_PACKET::SNP_RECONN_INFO));
    for (const bool replay : {false, true}) {
        sMGR_aEventHub::SetSocketProcessorType(ePT_RECONN_WAIT, false);
        for (const char* text : {"one", "two"}) {
            pack_SNP_COMMON_JSON batch;
            batch.ids = {58};
            batch.packets = {text};
            sMGR_aEventHub::Dispatcher()->Invoke_raw(ToInt(batch.packet_protocol), KXProtoSerializer::Encode(batch));
        }
        sMGR_aEventHub::SetSocketProcessorType(ePT_GAME_1706, replay);
        EXPECT_EQ(mLog.Count("ProcessJson : "), replay ? 2 : 0);
    }
    EXPECT_THAT(mLog.Lines(), testing::Contains(testing::Field(&LogLine::text, testing::EndsWith("two"))));
}

TEST_F(SocketTest, AFloodWhileTheMatchLoadsDropsTheLinkAndHoldsNoMore) {
    // A rejoin asks for its info, which the phase takes, and the rejoined match then loads.
    const auto rejoin = [this](bool takeInfo) {
        Connect();
        Net().SendPacket(pack_LNP_RECONN_INFO{});
        if (takeInfo) ASSERT_TRUE(Net().Take(E_PACKET::SNP_RECONN_INFO));
        sMGR_aEventHub::SetSocketProcessorType(ePT_RECONN_WAIT, false);
    };
    const auto held = [] {
        return static_cast<uGameEventProcessor_Wait&>(*sMGR_aEventHub::GameProcessor()).GetWiatJsonPacketList().size();
    };
    sMGR_aEventHub::Dispatcher()->RemoveContainer(&mListener);
    pack_SNP_COMMON_JSON batch;
    batch.ids.assign(1000, 58);
    batch.packets.assign(1000, "{}");
    const std::string body = KXProtoSerializer::Encode(batch);

    // Before its info a rejoin takes no event: the info tells of what they did.
    rejoin(false);
    sMGR_aEventHub::Dispatcher()->Invoke_raw(ToInt(batch.packet_protocol), body);
    EXPECT_EQ(held(), 0u);
    ASSERT_TRUE(Net().Take(E_PACKET::SNP_RECONN_INFO));
    sMGR_aEventHub::Dispatcher()->Invoke_raw(ToInt(batch.packet_protocol), body);
    EXPECT_EQ(held(), 1u);

    mPeer.Close();
    rejoin(true);
    for (int each = 0; each < 100; ++each) sMGR_aEventHub::Dispatcher()->Invoke_raw(ToInt(batch.packet_protocol), body);

    const auto& wait = static_cast<uGameEventProcessor_Wait&>(*sMGR_aEventHub::GameProcessor());
    EXPECT_EQ(wait.GetWiatJsonPacketList().size(), uGameEventProcessor_Wait::kMostHeldRecords / 1000);
    EXPECT_EQ(mLog.Count("the link is dropped"), 1);
    EXPECT_TRUE(Await([] { return Net().GetCurState() == eCS_DISCONNECTED; }));

    // A huge single record counts by its bytes.
    mPeer.Close();
    rejoin(true);
    batch.ids = {58, 58};
    batch.packets = {std::string(uGameEventProcessor_Wait::kMostHeldBytes / 2, ' '), "{}"};
    for (int each = 0; each < 3; ++each) sMGR_aEventHub::GameProcessor()->recv_process(batch);
    EXPECT_EQ(static_cast<uGameEventProcessor_Wait&>(*sMGR_aEventHub::GameProcessor()).GetWiatJsonPacketList().size(),
              1u);
}

}  // namespace
