#include "tests/support/paced_proxy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

#include "tests/support/forwarding.h"

using namespace forwarding;

namespace {

/// How long a link stays open after its reply, for a request that comes meanwhile.
constexpr int kLingerMs = 300;
/// Pieces of a paced reply: ten a second.
constexpr int kPiecesPerSecond = 10;

}  // namespace

PacedProxy::PacedProxy(const std::string& target, std::string paced, int bytesPerSecond)
    : mPaced(std::move(paced)),
      mBytesPerSecond(bytesPerSecond),
      mFront(target, [this](int link, const std::stop_token& stop) { Carry(link, stop); }) {}

void PacedProxy::Carry(int link, const std::stop_token& stop) {
    const std::string request = ReadRequest(link, stop);
    if (!request.empty()) {
        const std::string reply =
            Rewritten(Forward(mFront.TargetPort(), request), request, mFront.Target(), mFront.Url());
        const std::string_view line = std::string_view(request).substr(0, request.find("\r\n"));
        const bool paced = mBytesPerSecond > 0 && line.find(mPaced) != line.npos;
        const size_t piece = paced ? std::max(1, mBytesPerSecond / kPiecesPerSecond) : reply.size();
        auto due = std::chrono::steady_clock::now();
        for (size_t sent = 0; sent < reply.size() && !stop.stop_requested(); sent += piece) {
            std::this_thread::sleep_until(due);
            const size_t length = std::min(piece, reply.size() - sent);
            if (send(link, reply.data() + sent, length, MSG_NOSIGNAL) != static_cast<ssize_t>(length)) break;
            if (paced) mPacedBytes += static_cast<int64_t>(length);
            due += std::chrono::milliseconds(1000 / kPiecesPerSecond);
        }
        // Closed without a word, also when the next request has come.
        if (Readable(link, kLingerMs) && !ReadRequest(link, stop).empty()) ++mDropped;
    }
    close(link);
}
