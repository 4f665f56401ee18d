/*
 * Stands between a client and another host on loopback, one HTTP exchange at a time. A front's
 * thread accepts links and starts a thread for each, which runs the carry function; that function
 * can read a request, forward it and rewrite the reply with the free functions here. Accepting
 * links and reading requests wait in short polls, so a stop is noticed soon, but forwarding looks
 * at no stop token and runs until the target closes the link.
 */
#include "tests/support/forwarding.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

#include "platform/core/text.h"

namespace forwarding {

namespace {

constexpr int kPollMs = 50;

}  // namespace

bool Readable(int socket, int milliseconds) {
    pollfd watched{socket, POLLIN, 0};
    return poll(&watched, 1, milliseconds) == 1;
}

std::string ReadRequest(int link, const std::stop_token& stop) {
    std::string bytes;
    char piece[16384];
    for (;;) {
        // The whole buffer is searched again after each piece, since the blank line may be split
        // between two reads.
        if (const size_t end = bytes.find("\r\n\r\n"); end != bytes.npos) {
            // Stays 0 when no header gives a length, so such a request is complete at its blank
            // line.
            size_t length = 0;
            for (const std::string& raw : Split(std::string_view(bytes).substr(0, end), '\n')) {
                const std::string_view line = Trim(raw);
                const size_t colon = line.find(':');
                if (colon != line.npos && EqualsIgnoreCase(Trim(line.substr(0, colon)), "Content-Length"))
                    length = std::stoul(std::string(Trim(line.substr(colon + 1))));
            }
            // With the blank line at 60 and a declared length of 10, it takes 60 + 4 + 10 = 74
            // bytes.
            if (bytes.size() >= end + 4 + length) return bytes;
        }
        if (stop.stop_requested()) return "";
        if (!Readable(link, kPollMs)) continue;
        const ssize_t read = recv(link, piece, sizeof piece, 0);
        if (read <= 0) return "";
        bytes.append(piece, static_cast<size_t>(read));
    }
}

std::string Forward(int port, const std::string& request) {
    const int link = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    std::string reply;
    // A failed connect or a short send leaves the reply empty.
    if (connect(link, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        send(link, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
        char piece[65536];
        for (ssize_t read; (read = recv(link, piece, sizeof piece, 0)) > 0;)
            reply.append(piece, static_cast<size_t>(read));
    }
    close(link);
    return reply;
}

std::string Rewritten(const std::string& reply, const std::string& request, const std::string& target,
                      const std::string& own) {
    const bool headOnly = std::string_view(request).starts_with("HEAD ");
    const size_t end = reply.find("\r\n\r\n");
    if (end == reply.npos) return reply;
    const std::string body = ReplaceAll(reply.substr(end + 4), target, own);
    std::string head;
    for (const std::string& raw : Split(std::string_view(reply).substr(0, end), '\n')) {
        const std::string_view line = Trim(raw);
        const std::string_view name = Trim(line.substr(0, line.find(':')));
        // The status line has no colon, so its whole text serves as the name and it is kept. The
        // old length goes because replacing addresses can change the body's size.
        if (EqualsIgnoreCase(name, "Connection") || (EqualsIgnoreCase(name, "Content-Length") && !headOnly)) continue;
        head.append(line).append("\r\n");
    }
    if (headOnly) return head + "\r\n";
    return head + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

Front::Front(const std::string& target, Carry carry)
    : mTarget(target), mTargetPort(std::stoi(target.substr(target.rfind(':') + 1))), mCarry(std::move(carry)) {
    mListener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Port 0 lets the kernel choose; getsockname then tells which port it was.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    auto* plain = reinterpret_cast<sockaddr*>(&address);
    if (bind(mListener, plain, size) != 0 || listen(mListener, 64) != 0 || getsockname(mListener, plain, &size) != 0)
        throw std::runtime_error("the proxy cannot listen");
    mUrl = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    mThread = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
}

Front::~Front() {
    // The accepting thread ends first, as it alone adds to mLinks. All links are told to stop
    // before clear() joins them one by one, so their waits overlap.
    mThread.request_stop();
    mThread.join();
    for (std::jthread& link : mLinks) link.request_stop();
    mLinks.clear();
    close(mListener);
}

void Front::Serve(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        if (!Readable(mListener, kPollMs)) continue;
        const int link = accept4(mListener, nullptr, nullptr, SOCK_CLOEXEC);
        // Nothing here closes the link; that is left to the carry function.
        if (link >= 0) mLinks.emplace_back([this, link](const std::stop_token& linkStop) { mCarry(link, linkStop); });
    }
}

}  // namespace forwarding
