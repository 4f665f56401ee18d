#include "standin/guard/request_gate.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <list>
#include <utility>
#include <vector>

#include "platform/core/engine_log.h"
#include "platform/core/text.h"
#include "platform/io/peer_owner.h"
#include "standin/guard/spare_files.h"
#include "standin/guard/turned_away.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view kHeadEnd = "\r\n\r\n";
constexpr size_t kPiece = 16 * 1024;
constexpr int kMostWaitMs = 100;
/// Down to the spare files, a caller who is not taken waits in the listener's queue; trying at once would fail again.
constexpr auto kOutOfFilesPause = std::chrono::milliseconds(50);

bool IsNamed(std::string_view line, std::string_view name) {
    return line.size() > name.size() && line[name.size()] == ':' && EqualsIgnoreCase(line.substr(0, name.size()), name);
}

std::string_view ValueOf(std::string_view line) {
    return Trim(line.substr(line.find(':') + 1));
}

/// The header's line in the head, with its line end; empty when there is none.
std::string_view FindHeader(std::string_view head, std::string_view name) {
    for (size_t start = head.find("\r\n"); start != std::string_view::npos && start + 2 < head.size();) {
        const size_t end = head.find("\r\n", start + 2);
        const std::string_view line = head.substr(start + 2, end - start - 2);
        if (IsNamed(line, name)) return head.substr(start + 2, end - start);
        start = end;
    }
    return {};
}

/// Poll refuses to watch more descriptors than the process may hold, as when its limit was lowered under those that
/// wait; the ones left out are watched once earlier ones have gone, and meet their deadline all the same.
nfds_t WatchableCount(size_t watched) {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return watched;
    return static_cast<nfds_t>(std::min<rlim_t>(watched, files.rlim_cur));
}

void Answer(int socket, int status, std::string_view reason) {
    const std::string reply =
        fmt::format("HTTP/1.1 {} {}\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", status, reason);
    send(socket, reply.data(), reply.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

}  // namespace

struct RequestGate::Pending {
    int socket = -1;
    Clock::time_point deadline;
    std::string bytes;
    size_t headSize = 0;  ///< With its blank line; 0 until it has come.
    size_t bodySize = 0;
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
                Answer(pending.socket, 408, "Request Timeout");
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
                Answer(entry->socket, 503, "Service Unavailable");
                progress = Progress::Refused;
            }
            if (progress == Progress::Refused) close(entry->socket);
            entry->socket = -1;
        }
        std::erase_if(waiting, [](const Pending& pending) { return pending.socket < 0; });

        if (watched[1].revents & POLLIN) {
            if (!HasRoomForALink(mListener)) {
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
        const size_t end = pending.bytes.find(kHeadEnd);
        if (end == std::string::npos) {
            if (pending.bytes.size() <= mLimits.headBytes) return Progress::Incomplete;
            Answer(pending.socket, 431, "Request Header Fields Too Large");
            return Progress::Refused;
        }
        pending.headSize = end + kHeadEnd.size();
        const std::string_view head = std::string_view(pending.bytes).substr(0, pending.headSize);
        if (pending.headSize > mLimits.headBytes) {
            Answer(pending.socket, 431, "Request Header Fields Too Large");
            return Progress::Refused;
        }
        // Only a body of a declared length can be refused before it is read.
        if (!FindHeader(head, "Transfer-Encoding").empty()) {
            Answer(pending.socket, 411, "Length Required");
            return Progress::Refused;
        }
        if (const std::string_view length = FindHeader(head, "Content-Length"); !length.empty()) {
            const std::string_view value = ValueOf(length.substr(0, length.size() - 2));
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), pending.bodySize);
            if (error != std::errc() || end != value.data() + value.size()) {
                Answer(pending.socket, 400, "Bad Request");
                return Progress::Refused;
            }
            if (pending.bodySize > mLimits.bodyBytes) {
                Answer(pending.socket, 413, "Payload Too Large");
                return Progress::Refused;
            }
        }
        // A client that waits to be asked for its body is asked here, and the server behind is not asked again.
        if (const std::string_view expect = FindHeader(head, "Expect"); !expect.empty()) {
            const size_t at = expect.data() - pending.bytes.data();
            pending.bytes.erase(at, expect.size());
            pending.headSize -= expect.size();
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
