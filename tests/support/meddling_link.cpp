/*
 * Stands as a proxy between one game and the battle server, with a single thread that passes bytes
 * both ways and adds, delays or withholds some. The public methods leave their wishes in mOrders
 * under mLock, and Run picks them up at the start of each pass. The sockets in use belong to that
 * thread; Rejoin alone opens one elsewhere, and hands it over through mOrders. Bytes from the game
 * go on as they came, while those from the server are cut into frames first.
 */
#include "tests/support/meddling_link.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <stdexcept>

#include "proto/proto_serializer.h"
#include "proto/requests.h"
#include "proto/server_messages.h"
#include "tests/support/stopwatch.h"

namespace {

using Clock = std::chrono::steady_clock;

// The link it returns still blocks, which ReadExactly relies on; Run's callers of it use Unblock
// afterwards.
int ConnectTo(int port) {
    const int link = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET,
                        .sin_port = htons(static_cast<uint16_t>(port)),
                        .sin_addr = {htonl(INADDR_LOOPBACK)},
                        .sin_zero = {}};
    if (link < 0 || connect(link, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        if (link >= 0) close(link);
        throw std::runtime_error("cannot reach the battle server");
    }
    return link;
}

void Unblock(int link) {
    fcntl(link, F_SETFL, fcntl(link, F_GETFL) | O_NONBLOCK);
}

// Sets the descriptor to -1, so a second call does nothing and poll skips the entry.
void Close(int& link) {
    if (link >= 0) close(link);
    link = -1;
}

/// Sends what the link takes now, and keeps the rest.
bool Flush(int link, std::string& bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = send(link, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        // A full buffer is no failure: the rest stays in `bytes` for a later pass. False means
        // that the link is broken.
        if (sent < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
        bytes.erase(0, static_cast<size_t>(sent));
    }
    return true;
}

// Loops because recv may return less than was asked for. An end or an error before the last byte
// throws.
void ReadExactly(int link, char* into, size_t size) {
    while (size > 0) {
        const ssize_t got = recv(link, into, size, 0);
        if (got <= 0) throw std::runtime_error("the battle server hung up on the rejoin");
        into += got;
        size -= static_cast<size_t>(got);
    }
}

}  // namespace

MeddlingLink::MeddlingLink(int serverPort) : mServerPort(serverPort) {
    mListener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    auto* plain = reinterpret_cast<sockaddr*>(&address);
    if (mListener < 0 || bind(mListener, plain, size) || listen(mListener, 4) || getsockname(mListener, plain, &size))
        throw std::runtime_error("cannot listen");
    mPort = ntohs(address.sin_port);
    mThread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

MeddlingLink::~MeddlingLink() {
    mThread.request_stop();
    // After the join no other thread uses the sockets or mOrders, so no lock is needed below.
    mThread.join();
    close(mListener);
    // Still open if Rejoin handed over a link that the thread had not yet picked up.
    Close(mOrders.mNewServer);
}

// From the game's next frame of this kind the link speaks in the server's place: it sends the
// answer, drops the server's frames and echoes pings. The order stays in force, so it works again
// on a later connection.
void MeddlingLink::TakeOver(E_PACKET after, std::string answer) {
    const std::lock_guard lock(mLock);
    mOrders.mTakeOverAfter = after;
    mOrders.mAnswer = std::move(answer);
}

// The bytes go out right behind the first server frame of this kind, once in the link's life.
void MeddlingLink::Follow(E_PACKET serverFrame, std::string bytes) {
    const std::lock_guard lock(mLock);
    mOrders.mFollowAfter = serverFrame;
    mOrders.mFollow = std::move(bytes);
}

// Has the link report ready to the server as soon as the load order passes, before the game does
// so itself.
void MeddlingLink::ReadyEarly() {
    const std::lock_guard lock(mLock);
    mOrders.mbReadyEarly = true;
}

// From the game's first frame of this kind, the server's link goes unread for this long. What the
// game sends still goes through.
void MeddlingLink::Hold(E_PACKET after, double seconds) {
    const std::lock_guard lock(mLock);
    mOrders.mHoldAfter = after;
    mOrders.mdHoldSeconds = seconds;
}

void MeddlingLink::Cut() {
    const std::lock_guard lock(mLock);
    mOrders.mbCut = true;
}

// Counts over all connections, as a cut does not reset it. A kind not seen gives 0.
int64_t MeddlingLink::GameSent(E_PACKET id) {
    const std::lock_guard lock(mLock);
    const auto found = mGameSent.find(id);
    return found == mGameSent.end() ? 0 : found->second;
}

// Replaces a repeat that is still running, and its clock starts when the thread picks it up.
void MeddlingLink::Repeat(std::string bytes, double perSecond, double seconds) {
    const std::lock_guard lock(mLock);
    mOrders.mRepeat = std::move(bytes);
    mOrders.mdPerSecond = perSecond;
    mOrders.mdSeconds = seconds;
    mOrders.mbNewRepeat = true;
}

void MeddlingLink::Send(std::string bytes) {
    const std::lock_guard lock(mLock);
    mOrders.mOnce += bytes;
}

// In each period the first `seconds` send nothing to the game: 2 and 5 stall it from 0 to 2 s,
// from 5 to 7 s, and so on. A period of 0 ends it.
void MeddlingLink::Stall(double seconds, double period) {
    const std::lock_guard lock(mLock);
    mOrders.mdStallSeconds = seconds;
    mOrders.mdStallPeriod = period;
}

// Rejoins as the game would, on a second link to the server, and returns the server's rejoin info
// as a whole frame. That link then replaces the old one, so the game's own connection stays up
// throughout.
std::string MeddlingLink::Rejoin(const std::string& vid, const std::string& matchKey) {
    {
        // What the server tells the old link from now on is of no use to the game.
        const std::lock_guard lock(mLock);
        mOrders.mbHoldServer = true;
    }
    // Past the pass of the loop that may be reading the server's link now.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const int link = ConnectTo(mServerPort);
    pack_LNP_RECONN_INFO request;
    request.user_vid = vid;
    request.match_key = matchKey;
    const std::string frame = EncodeFrame(request);
    send(link, frame.data(), frame.size(), MSG_NOSIGNAL);
    // Byte by frame, so that nothing after the rejoin info is taken from the link.
    for (;;) {
        std::array<char, packet_header::kSize> head{};
        ReadExactly(link, head.data(), head.size());
        const packet_header header = packet_header::FromBytes(head);
        std::string body(static_cast<size_t>(header.mPacketSize), '\0');
        ReadExactly(link, body.data(), body.size());
        // Whatever the server sends ahead of the rejoin info is read and dropped.
        if (header.meProtocol != E_PACKET::SNP_RECONN_INFO) continue;
        // Blocking was needed for the exact reads; the thread's loop must not wait on it.
        Unblock(link);
        const std::lock_guard lock(mLock);
        Close(mOrders.mNewServer);
        mOrders.mNewServer = link;
        // Released under the same lock that hands the link over, so the loop cannot see one
        // without the other and read the old link again.
        mOrders.mbHoldServer = false;
        return MakeFrame(E_PACKET::SNP_RECONN_INFO, body);
    }
}

void MeddlingLink::Run(const std::stop_token& stop) {
    int game = -1, server = -1;
    std::string toGame, toServer;
    FrameCutter fromGame, fromServer;
    std::vector<uPacketData> frames;
    // A dropped connection resets takenOver alone. The other three stay set, so each of those
    // orders acts once.
    bool takenOver = false, followed = false, holding = false, readied = false;
    Clock::time_point heldUntil;
    struct {
        std::string bytes;
        double perSecond = 0;
        int64_t total = 0, sent = 0;
        Clock::time_point start;
    } repeat;
    struct {
        double seconds = 0, period = 0;
        Clock::time_point start;
    } stall;
    std::string once;
    // Closes both sides together and forgets half-read frames and unsent bytes, so that nothing of
    // an old connection leaks into the next.
    const auto drop = [&] {
        Close(game);
        Close(server);
        toGame.clear();
        toServer.clear();
        fromGame.Clear();
        fromServer.Clear();
        takenOver = false;
        mGameLinked = false;
    };

    while (!stop.stop_requested()) {
        // A copy for this pass, so that the lock is not held while sockets are used.
        Orders orders;
        bool cut = false;
        {
            const std::lock_guard lock(mLock);
            cut = std::exchange(mOrders.mbCut, false);
            if (mOrders.mNewServer >= 0) {
                Close(server);
                server = std::exchange(mOrders.mNewServer, -1);
                // Half a frame from the old link would garble the first one of the new.
                fromServer.Clear();
            }
            if (std::exchange(mOrders.mbNewRepeat, false)) {
                repeat.bytes = mOrders.mRepeat;
                repeat.perSecond = mOrders.mdPerSecond;
                // 10 a second for 2 seconds make 20 copies in total.
                repeat.total = std::llround(mOrders.mdPerSecond * mOrders.mdSeconds);
                repeat.sent = 0;
                repeat.start = Clock::now();
            }
            // Compared by value, so the cycle restarts when the numbers change and not on each
            // pass.
            if (mOrders.mdStallPeriod != stall.period || mOrders.mdStallSeconds != stall.seconds) {
                stall = {.seconds = mOrders.mdStallSeconds, .period = mOrders.mdStallPeriod, .start = Clock::now()};
            }
            once += std::exchange(mOrders.mOnce, {});
            orders.mTakeOverAfter = mOrders.mTakeOverAfter;
            orders.mAnswer = mOrders.mAnswer;
            orders.mbHoldServer = mOrders.mbHoldServer;
            orders.mFollowAfter = mOrders.mFollowAfter;
            orders.mFollow = mOrders.mFollow;
            orders.mbReadyEarly = mOrders.mbReadyEarly;
            orders.mHoldAfter = mOrders.mHoldAfter;
            orders.mdHoldSeconds = mOrders.mdHoldSeconds;
        }
        if (cut) drop();
        const bool waiting = holding && Clock::now() < heldUntil;

        const bool stalled = stall.period > 0 && std::fmod(SecondsSince(stall.start), stall.period) < stall.seconds;
        // Room to write is asked for just when there is something to write, or poll would return
        // at once on every pass. An entry of -1 is skipped, which leaves a held server unread and
        // its bytes waiting in the socket.
        pollfd watched[3] = {{mListener, POLLIN, 0},
                             {game, static_cast<short>(POLLIN | (toGame.empty() || stalled ? 0 : POLLOUT)), 0},
                             {orders.mbHoldServer || waiting ? -1 : server,
                              static_cast<short>(POLLIN | (toServer.empty() ? 0 : POLLOUT)), 0}};
        // At most 1 ms, so that new orders, repeats and the ends of holds and stalls are noticed
        // on a quiet link.
        poll(watched, 3, 1);

        if (watched[0].revents & POLLIN) {
            const int link = accept4(mListener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (link >= 0) {
                // One game at a time: a new connection ends the former one on both sides.
                drop();
                game = link;
                server = ConnectTo(mServerPort);
                Unblock(server);
                mGameLinked = true;
                // The poll results belong to the descriptors just closed, so a new pass is needed.
                continue;
            }
        }
        char bytes[64 * 1024];
        // Hang-ups and errors are read too, as recv then tells which it was.
        if (game >= 0 && (watched[1].revents & (POLLIN | POLLHUP | POLLERR))) {
            const ssize_t got = recv(game, bytes, sizeof bytes, MSG_DONTWAIT);
            if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR)) {
                drop();
                continue;
            }
            if (got > 0) {
                toServer.append(bytes, static_cast<size_t>(got));
                // The frames are used for counting and triggers alone, as the raw bytes are
                // already on their way.
                frames.clear();
                (void)fromGame.Feed({bytes, static_cast<size_t>(got)}, frames);
                for (const uPacketData& frame : frames) {
                    {
                        const std::lock_guard lock(mLock);
                        ++mGameSent[static_cast<E_PACKET>(frame.miRecvProtocol)];
                    }
                    if (!holding && orders.mHoldAfter && frame.miRecvProtocol == ToInt(*orders.mHoldAfter)) {
                        holding = true;
                        heldUntil = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                       std::chrono::duration<double>(orders.mdHoldSeconds));
                    }
                    if (!takenOver && orders.mTakeOverAfter && frame.miRecvProtocol == ToInt(*orders.mTakeOverAfter)) {
                        takenOver = true;
                        toGame += orders.mAnswer;
                        ++mSentOfItsOwn;
                    } else if (takenOver && frame.miRecvProtocol == ToInt(E_PACKET::LNP_PING)) {
                        pack_SNP_PING echo;
                        echo.index = KXProtoSerializer::Decode<pack_LNP_PING>(frame.mRecvByteArray).index;
                        toGame += EncodeFrame(echo);
                    }
                }
            }
        }
        if (server >= 0 && (watched[2].revents & (POLLIN | POLLHUP | POLLERR))) {
            const ssize_t got = recv(server, bytes, sizeof bytes, MSG_DONTWAIT);
            if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR)) {
                // A server that hangs up on a game that it still talks to in its place goes unnoticed.
                if (takenOver) {
                    Close(server);
                } else {
                    drop();
                    continue;
                }
            } else if (got > 0) {
                // Whole frames only, so that what it sends of its own never lands inside one of the server's.
                frames.clear();
                (void)fromServer.Feed({bytes, static_cast<size_t>(got)}, frames);
                for (const uPacketData& frame : frames) {
                    if (takenOver) continue;
                    toGame += MakeFrame(static_cast<E_PACKET>(frame.miRecvProtocol), frame.mRecvByteArray);
                    // Added after the frame itself, so the game receives the extra bytes second.
                    if (!followed && orders.mFollowAfter && frame.miRecvProtocol == ToInt(*orders.mFollowAfter)) {
                        followed = true;
                        toGame += orders.mFollow;
                        ++mSentOfItsOwn;
                    }
                    if (!readied && orders.mbReadyEarly && frame.miRecvProtocol == ToInt(E_PACKET::SNP_LOAD_BATTLE)) {
                        readied = true;
                        toServer += EncodeFrame(pack_LNP_IM_READY());
                    }
                }
            }
        }
        // Without a game the bytes wait for the next connection. Several Send calls taken together
        // count as one.
        if (game >= 0 && !once.empty()) {
            toGame += std::exchange(once, {});
            ++mSentOfItsOwn;
        }
        if (game >= 0 && repeat.sent < repeat.total) {
            const double elapsed = SecondsSince(repeat.start);
            // The added 1 sends the first copy at once: at 10 a second, 0.25 s give 2 + 1 = 3 due.
            // Copies that came due with no game linked go out together when one connects.
            const int64_t due = std::min(repeat.total, static_cast<int64_t>(elapsed * repeat.perSecond) + 1);
            for (; repeat.sent < due; ++repeat.sent, ++mSentOfItsOwn) toGame += repeat.bytes;
        }
        // During a stall the bytes pile up in toGame, and go out in order when it ends.
        if (game >= 0 && !stalled && !Flush(game, toGame)) drop();
        if (server >= 0 && !Flush(server, toServer)) Close(server);
    }
    drop();
}
