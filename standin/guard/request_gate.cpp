#include "standin/guard/request_gate.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <list>
#include <utility>
#include <vector>

#include "platform/core/engine_log.h"
#include "platform/io/peer_owner.h"
#include "standin/guard/request_head.h"
#include "standin/guard/spare_files.h"
#include "standin/guard/turned_away.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view kHeadEnd = "\r\n\r\n";
constexpr size_t kPiece = 16 * 1024;
constexpr int kMostWaitMs = 100;
/// Down to the spare files, a caller who is not taken waits in the listener's queue; trying at once would fail again.
constexpr auto kOutOfFilesPause = std::chrono::milliseconds(50);

/// Poll refuses to watch more descriptors than the process may hold, as when its limit was lowered under those that
/// wait; the ones left out are watched once earlier ones have gone, and meet their deadline all the same.
nfds_t WatchableCount(size_t watched) {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return watched;
    return static_cast<nfds_t>(std::min<rlim_t>(watched, files.rlim_cur));
}

constexpr std::pair<int, std::string_view> kReasons[] = {{400, "Bad Request"},
                                                         {408, "Request Timeout"},
                                                         {411, "Length Required"},
                                                         {413, "Payload Too Large"},
                                                         {431, "Request Header Fields Too Large"},
                                                         {503, "Service Unavailable"}};

void Answer(int socket, int status) {
    const auto* found = std::ranges::find(kReasons, status, &std::pair<int, std::string_view>::first);
    const std::string reply = fmt::format("HTTP/1.1 {} {}\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", status,
                                          found == std::end(kReasons) ? "Refused" : found->second);
    send(socket, reply.data(), reply.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

}  // namespace

struct RequestGate::Pending {
    int socket = -1;
    Clock::time_point deadline;
    std::string bytes;
    size_t headSize = 0;  ///< With its blank line; 0 until it has come.
    size_t bodySize = 0;
    size_t checked = 0;  ///< Of the head: what has been looked at for stray line ends, but for its last byte.
    bool wantsContinue = false;
};

RequestGate::RequestGate(int listener, const Limits& limits, Serve serve)
    : mListener(listener), mLimits(limits), mServe(std::move(serve)) {
    if (pipe2(mWake, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("cannot make a pipe");
    mThread = std::thread([this] { Run(); });
}

RequestGate::~RequestGate() {
    const char stop = 0;
    [[maybe_unused]] const auto ignored = write(mWake[1], &stop, 1);
    mThread.join();
    for (const int end : mWake) close(end);
    close(mListener);
}

void RequestGate::Run() {
    std::list<Pending> waiting;
    std::vector<pollfd> watched;
    Clock::time_point acceptAgain;
    for (;;) {
        const Clock::time_point now = Clock::now();
        std::erase_if(waiting, [&](const Pending& pending) {
            const bool late = pending.deadline <= now;
            if (late) {
                Answer(pending.socket, 408);
                close(pending.socket);
            }
            return late;
        });

        const bool accepting = acceptAgain <= now;
        const int patience =
            accepting ? kMostWaitMs : static_cast<int>(ceil<std::chrono::milliseconds>(acceptAgain - now).count());
        watched = {{mWake[0], POLLIN, 0}, {mListener, static_cast<short>(accepting ? POLLIN : 0), 0}};
        for (const Pending& pending : waiting) watched.push_back({pending.socket, POLLIN, 0});
        if (poll(watched.data(), WatchableCount(watched.size()), patience) < 0 && errno != EINTR) {
            EngineLog::Error(
                fmt::format("the web API takes no more requests: cannot wait for them ({})", std::strerror(errno)));
            break;
        }
        if (watched[0].revents != 0) break;

        auto entry = waiting.begin();
        for (size_t index = 2; index < watched.size(); ++index, ++entry) {
            if (watched[index].revents == 0) continue;
            std::array<char, kPiece> piece;
            const ssize_t size = recv(entry->socket, piece.data(), piece.size(), MSG_DONTWAIT);
            if (size < 0 && (errno == EAGAIN || errno == EINTR)) continue;
            Progress progress = Progress::Refused;
            if (size > 0) {
                entry->bytes.append(piece.data(), size);
                progress = Look(*entry);
            }
            if (progress == Progress::Incomplete) continue;
            if (progress == Progress::Complete && !mServe(entry->socket, std::move(entry->bytes))) {
                Answer(entry->socket, 503);
                progress = Progress::Refused;
            }
            if (progress == Progress::Refused) close(entry->socket);
            entry->socket = -1;
        }
        std::erase_if(waiting, [](const Pending& pending) { return pending.socket < 0; });

        if (watched[1].revents & POLLIN) {
            if (!HasRoomForALink()) {
                acceptAgain = Clock::now() + kOutOfFilesPause;
                continue;
            }
            const int socket = accept4(mListener, nullptr, nullptr, SOCK_CLOEXEC);
            if (socket < 0 && (errno == EMFILE || errno == ENFILE)) acceptAgain = Clock::now() + kOutOfFilesPause;
            if (socket < 0) continue;
            if (const std::optional<std::string> refusal = RefusalOfCaller(socket)) {
                TurnedAwayLog::Write(*refusal);
                close(socket);
                continue;
            }
            if (waiting.size() >= mLimits.waiting) {
                close(waiting.front().socket);
                waiting.pop_front();
            }
            Pending& pending = waiting.emplace_back();
            pending.socket = socket;
            pending.deadline = Clock::now() + mLimits.deadline;
        }
    }
    for (const Pending& pending : waiting) close(pending.socket);
}

RequestGate::Progress RequestGate::Look(Pending& pending) const {
    if (pending.headSize == 0) {
        // A line end that one parser would take and another not is refused as soon as it comes.
        const size_t end = pending.bytes.find(kHeadEnd);
        const std::string_view come = std::string_view(pending.bytes).substr(0, end);
        if (HasBareLineEnd(come, pending.checked)) {
            Answer(pending.socket, 400);
            return Progress::Refused;
        }
        pending.checked = come.empty() ? 0 : come.size() - 1;
        if (end == std::string::npos) {
            if (pending.bytes.size() <= mLimits.headBytes) return Progress::Incomplete;
            Answer(pending.socket, 431);
            return Progress::Refused;
        }
        pending.headSize = end + kHeadEnd.size();
        if (pending.headSize > mLimits.headBytes) {
            Answer(pending.socket, 431);
            return Progress::Refused;
        }
        const RequestHead head =
            ReadHead(std::string_view(pending.bytes).substr(0, pending.headSize), mLimits.bodyBytes);
        if (head.refusal != 0) {
            Answer(pending.socket, head.refusal);
            return Progress::Refused;
        }
        pending.bodySize = head.bodySize;
        // A client that waits to be asked for its body is asked here, and the server behind is not asked again.
        if (head.expectSize > 0) {
            pending.bytes.erase(head.expectAt, head.expectSize);
            pending.headSize -= head.expectSize;
            pending.wantsContinue = true;
        }
    }
    const size_t whole = pending.headSize + pending.bodySize;
    if (pending.bytes.size() >= whole) {
        pending.bytes.resize(whole);
        return Progress::Complete;
    }
    if (std::exchange(pending.wantsContinue, false)) {
        constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
        send(pending.socket, kContinue.data(), kContinue.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    }
    return Progress::Incomplete;
}
