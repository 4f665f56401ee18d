/*
 * One thread polls the wake pipe, the listener and the waiting connections, and gathers what each
 * sends in its `Pending` until `Look` finds a whole request. Only `Run` owns that list, so it
 * needs no lock. A pass ends the late connections, waits, reads one piece from those that are
 * ready, then accepts at most one caller. A whole request leaves with its socket through `mServe`;
 * a connection that is not handed on is closed here. Sends and reads do not block, as one slow
 * client would otherwise hold up the rest.
 */
#include "standin/guard/request_gate.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cassert>
#include <cstring>
#include <list>
#include <utility>
#include <vector>

#include "platform/core/engine_log.h"
#include "standin/guard/accept_policy.h"
#include "standin/guard/http_status.h"
#include "standin/guard/request_head.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t kPiece = 16 * 1024;
constexpr int kMostWaitMs = 100;

/// Poll refuses to watch more descriptors than the process may hold, as when its limit was lowered under those that
/// wait; the ones left out are watched once earlier ones have gone, and meet their deadline all the same.
nfds_t WatchableCount(size_t watched) {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return watched;
    // More entries than the soft limit would make poll fail with EINVAL, which ends `Run`.
    return static_cast<nfds_t>(std::min<rlim_t>(watched, files.rlim_cur));
}

// Leaves the socket open: when `Look` has answered a refusal, `Run` does the closing.
void Answer(int socket, int status) {
    const std::string reply = fmt::format("HTTP/1.1 {} {}\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", status,
                                          HttpStatus::Reason(status));
    // A client that has gone must not raise SIGPIPE. The result is ignored, since the connection
    // ends either way.
    send(socket, reply.data(), reply.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

}  // namespace

// Nothing closes the socket when an entry is destroyed, so whatever drops one must first have
// closed the socket or handed it on.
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
    // Started last, since `Run` uses the pipe at once.
    mThread = std::thread([this] { Run(); });
}

RequestGate::~RequestGate() {
    const char stop = 0;
    // The byte ends the wait in `Run`. The descriptors are closed only after the join, because the
    // thread uses them until then.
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
                Answer(pending.socket, HttpStatus::kRequestTimeout);
                close(pending.socket);
            }
            return late;
        });

        const bool accepting = acceptAgain <= now;
        // Rounded up: with 0.4 ms of a pause left, a wait of 0 would make the loop spin, while 1
        // ms outlasts the pause.
        const int patience =
            accepting ? kMostWaitMs : static_cast<int>(ceil<std::chrono::milliseconds>(acceptAgain - now).count());
        // During a pause the listener keeps its place but asks for no events, or a queued caller
        // would end each poll at once. Two fixed places come first, so index 2 is the first of
        // `waiting`.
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
            // Entries beyond the count given to poll also keep the 0 that they were built with,
            // and are passed over.
            if (watched[index].revents == 0) continue;
            std::array<char, kPiece> piece;
            const ssize_t size = recv(entry->socket, piece.data(), piece.size(), MSG_DONTWAIT);
            if (size < 0 && (errno == EAGAIN || errno == EINTR)) continue;
            // Stays so when the peer has closed its end (size 0) or the read failed; the
            // connection is then closed without an answer.
            Progress progress = Progress::Refused;
            if (size > 0) {
                entry->bytes.append(piece.data(), size);
                progress = Look(*entry);
            }
            if (progress == Progress::Incomplete) continue;
            // Runs on this thread, so a slow `mServe` delays every waiting connection. Once it
            // returns true the socket is no longer ours, and must not be closed here.
            if (progress == Progress::Complete && !mServe(entry->socket, std::move(entry->bytes))) {
                Answer(entry->socket, HttpStatus::kServiceUnavailable);
                progress = Progress::Refused;
            }
            if (progress == Progress::Refused) close(entry->socket);
            // Only marked here, and erased after the loop, which still has to step on from this
            // entry.
            entry->socket = -1;
        }
        std::erase_if(waiting, [](const Pending& pending) { return pending.socket < 0; });

        if (watched[1].revents & POLLIN) {
            const AcceptPolicy::Taken taken = AcceptPolicy::TakeCaller(mListener);
            if (taken.pause) acceptAgain = Clock::now() + AcceptPolicy::kOutOfFilesPause;
            if (taken.socket < 0) continue;
            if (waiting.size() >= mLimits.waiting) {
                // Every connection that waits here has yet to send the whole of its request.
                const auto dropped =
                    AcceptPolicy::LinkToDrop(waiting, [](const Pending&) { return AcceptPolicy::Standing::Unheard; });
                if (dropped == waiting.end()) {
                    Answer(taken.socket, HttpStatus::kServiceUnavailable);
                    close(taken.socket);
                    continue;
                }
                close(dropped->socket);
                waiting.erase(dropped);
            }
            Pending& pending = waiting.emplace_back();
            pending.socket = taken.socket;
            // Set once and not moved by later bytes, so sending one byte at a time gains a caller
            // nothing.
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
            Answer(pending.socket, HttpStatus::kBadRequest);
            return Progress::Refused;
        }
        // The last byte is looked at again, as it may be a CR whose LF has yet to come. After the
        // 15 bytes of "GET / HTTP/1.1\r" this is 14, so the next look starts at the CR.
        pending.checked = come.empty() ? 0 : come.size() - 1;
        if (end == std::string::npos) {
            if (pending.bytes.size() <= mLimits.headBytes) return Progress::Incomplete;
            Answer(pending.socket, HttpStatus::kHeaderFieldsTooLarge);
            return Progress::Refused;
        }
        pending.headSize = end + kHeadEnd.size();
        // Needed beside the check above: with a limit of 8000, a head of 9000 bytes that comes in
        // one piece already has its end, and is caught only here.
        if (pending.headSize > mLimits.headBytes) {
            Answer(pending.socket, HttpStatus::kHeaderFieldsTooLarge);
            return Progress::Refused;
        }
        const std::string_view wholeHead = std::string_view(pending.bytes).substr(0, pending.headSize);
        assert(wholeHead.ends_with(kHeadEnd));
        const RequestHead head = ReadHead(wholeHead, mLimits.bodyBytes);
        if (head.refusal != 0) {
            Answer(pending.socket, head.refusal);
            return Progress::Refused;
        }
        pending.bodySize = head.bodySize;
        // A client that waits to be asked for its body is asked here, and the server behind is not asked again.
        if (head.expectSize > 0) {
            pending.bytes.erase(head.expectAt, head.expectSize);
            // Keeps the sum below right: a head of 200 bytes that loses a 22-byte "Expect:
            // 100-continue" line counts 178, and with a body of 50 the request is whole at 228.
            pending.headSize -= head.expectSize;
            pending.wantsContinue = true;
        }
    }
    const size_t whole = pending.headSize + pending.bodySize;
    if (pending.bytes.size() >= whole) {
        // Bytes sent beyond the declared body are cut off, so what is handed on is exactly one
        // request.
        pending.bytes.resize(whole);
        return Progress::Complete;
    }
    // Reached only while some of the body is missing, so a client that sent it along with the head
    // is not asked; the exchange keeps a later look from asking again.
    if (std::exchange(pending.wantsContinue, false)) {
        constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
        send(pending.socket, kContinue.data(), kContinue.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    }
    return Progress::Incomplete;
}
