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

constexpr int kPollMs = 50;
/// How long a link stays open after its reply, for a request that comes meanwhile.
constexpr int kLingerMs = 300;
/// Pieces of a paced reply: ten a second.
constexpr int kPiecesPerSecond = 10;

}  // namespace

PacedProxy::PacedProxy(const std::string& target, std::string paced, int bytesPerSecond)
    : mTarget(target), mPaced(std::move(paced)), mBytesPerSecond(bytesPerSecond) {
    mTargetPort = std::stoi(target.substr(target.rfind(':') + 1));
    mListener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    auto* plain = reinterpret_cast<sockaddr*>(&address);
    if (bind(mListener, plain, size) != 0 || listen(mListener, 64) != 0 || getsockname(mListener, plain, &size) != 0)
        throw std::runtime_error("the proxy cannot listen");
    mUrl = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    mThread = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
}

PacedProxy::~PacedProxy() {
    mThread.request_stop();
    mThread.join();
    for (std::jthread& link : mLinks) link.request_stop();
    mLinks.clear();
    close(mListener);
}

void PacedProxy::Serve(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        if (!Readable(mListener, kPollMs)) continue;
        const int link = accept4(mListener, nullptr, nullptr, SOCK_CLOEXEC);
        if (link >= 0) mLinks.emplace_back([this, link](const std::stop_token& linkStop) { Carry(link, linkStop); });
    }
}

void PacedProxy::Carry(int link, const std::stop_token& stop) {
    const std::string request = ReadRequest(link, stop);
    if (!request.empty()) {
        const std::string reply = Rewritten(Forward(mTargetPort, request), mTarget, mUrl);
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
