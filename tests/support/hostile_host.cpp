/*
 * Serves a fixed reply from a single thread that takes a link, reads the request's head, sends the
 * reply and closes the link before taking the next. Waits on sockets last at most one short poll,
 * and the loops around them look at the stop token each time. Sending can be paced to a byte rate,
 * and what was sent is counted for the test's thread to read.
 */
#include "tests/support/hostile_host.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kLifetime = std::chrono::minutes(2);
constexpr int kPollMs = 50;
constexpr size_t kPieceBytes = 64 * 1024;
constexpr int kPiecesPerSecond = 10;

bool Wait(int socket, short events) {
    pollfd watched{socket, events, 0};
    return poll(&watched, 1, kPollMs) > 0 && (watched.revents & events) != 0;
}

}  // namespace

HostileHost::HostileHost(Reply reply) : mReply(std::move(reply)) {
    mListener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    auto* plain = reinterpret_cast<sockaddr*>(&address);
    if (mListener < 0 || bind(mListener, plain, size) || listen(mListener, 4) || getsockname(mListener, plain, &size))
        throw std::runtime_error("cannot listen");
    mUrl = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    // Started last, when the listener and the address are ready.
    mThread = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
}

HostileHost::~HostileHost() {
    mThread.request_stop();
    // Joined before the listener is closed, since the thread still polls it.
    mThread.join();
    close(mListener);
}

void HostileHost::Serve(const std::stop_token& stop) {
    const auto end = Clock::now() + kLifetime;
    while (!stop.stop_requested() && Clock::now() < end) {
        if (!Wait(mListener, POLLIN)) continue;
        const int link = accept4(mListener, nullptr, nullptr, SOCK_CLOEXEC);
        if (link < 0) continue;
        Answer(link, stop);
        shutdown(link, SHUT_RDWR);
        close(link);
    }
}

void HostileHost::Answer(int link, const std::stop_token& stop) {
    // The request's head, whatever it says.
    std::string request;
    char bytes[4096];
    while (request.find("\r\n\r\n") == std::string::npos) {
        if (stop.stop_requested()) return;
        if (!Wait(link, POLLIN)) continue;
        const ssize_t read = recv(link, bytes, sizeof bytes, 0);
        if (read <= 0) return;
        request.append(bytes, static_cast<size_t>(read));
    }
    if (!Send(link, mReply.head, stop)) return;
    // The body goes out at least once. An empty one is never repeated, as that loop would send
    // nothing and never look at the stop token.
    do {
        if (!Send(link, mReply.body, stop)) return;
    } while (mReply.endless && !mReply.body.empty());
}

bool HostileHost::Send(int link, std::string_view bytes, const std::stop_token& stop) {
    const bool isSlow = mReply.bytesPerSecond > 0;
    // At 1000 bytes a second a piece is 100 bytes; at 5 the division gives 0, which is raised to 1
    // so that sending still advances.
    const size_t piece = isSlow ? std::max<size_t>(mReply.bytesPerSecond / kPiecesPerSecond, 1) : kPieceBytes;
    auto due = Clock::now();
    while (!bytes.empty()) {
        if (stop.stop_requested()) return false;
        if (isSlow && Clock::now() < due) {
            std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs) / 5);
            continue;
        }
        if (!Wait(link, POLLOUT)) continue;
        // MSG_DONTWAIT keeps a full buffer from blocking the thread past a stop, and MSG_NOSIGNAL
        // makes a closed link an error instead of a signal that ends the process.
        const ssize_t sent = send(link, bytes.data(), std::min(piece, bytes.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0 && errno != EAGAIN && errno != EINTR) return false;
        if (sent <= 0) continue;
        bytes.remove_prefix(static_cast<size_t>(sent));
        mSent += sent;
        // At 1000 bytes a second, 100 bytes sent move the due time on by 100 ms. It grows from the
        // previous due time, not from now, so a late piece does not lower the rate.
        if (isSlow) due += std::chrono::milliseconds(1000) * sent / mReply.bytesPerSecond;
    }
    return true;
}
