/*
 * Runs a small HTTP server on loopback, with one thread that accepts links and one more for each
 * link. Serve hands a new link to Answer, which gathers bytes until WholeRequest finds a full
 * request, replies, and reads on from the same link. The counters are atomic, so a test can read
 * them while the threads run.
 */
#include "tests/support/kept_host.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <charconv>
#include <stdexcept>

namespace {

// The threads look at their stop tokens between waits of this length, so stopping takes about 50
// ms.
constexpr int kPollMs = 50;
constexpr std::string_view kHeadEnd = "\r\n\r\n";
/// Each with its own number, as a host's replies carry a date or an id of their own.
std::string Reply(int number) {
    return "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Type: text/plain\r\nX-Request-Id: " +
           std::to_string(number) + "\r\n\r\nok";
}

// False on a timeout or an error. A hang-up counts as ready, and the recv that follows then
// reports it.
bool Wait(int socket) {
    pollfd watched{socket, POLLIN, 0};
    return poll(&watched, 1, kPollMs) > 0;
}

/// The length of a request that starts the bytes, or 0 while it is not whole.
size_t WholeRequest(const std::string& bytes) {
    const size_t end = bytes.find(kHeadEnd);
    if (end == std::string::npos) return 0;
    size_t body = 0;
    constexpr std::string_view kLength = "Content-Length: ";
    // The comparison rules out both a missing header, where find gives npos, and the same text
    // within a body.
    if (const size_t at = bytes.find(kLength); at < end) {
        std::from_chars(bytes.data() + at + kLength.size(), bytes.data() + end, body);
    }
    // With the head's end found at 60 and a Content-Length of 5, the whole is 60 + 4 + 5 = 69
    // bytes; 66 bytes so far give 0.
    const size_t whole = end + kHeadEnd.size() + body;
    return bytes.size() >= whole ? whole : 0;
}

}  // namespace

KeptHost::KeptHost(int silentAfter, int family) : mSilentAfter(silentAfter) {
    mListener = socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_storage address{};
    if (family == AF_INET) {
        reinterpret_cast<sockaddr_in&>(address) = {
            .sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    } else {
        auto& ipv6 = reinterpret_cast<sockaddr_in6&>(address);
        ipv6.sin6_family = AF_INET6;
        ipv6.sin6_addr = in6addr_loopback;
    }
    socklen_t size = family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
    auto* plain = reinterpret_cast<sockaddr*>(&address);
    // Port 0 lets the system pick a free one, and getsockname writes it back into the address for
    // the URL.
    if (mListener < 0 || bind(mListener, plain, size) || listen(mListener, 4) || getsockname(mListener, plain, &size))
        throw std::runtime_error("cannot listen");
    const int port = ntohs(family == AF_INET ? reinterpret_cast<sockaddr_in&>(address).sin_port
                                             : reinterpret_cast<sockaddr_in6&>(address).sin6_port);
    mUrl = (family == AF_INET ? "http://127.0.0.1:" : "http://[::1]:") + std::to_string(port);
    // Started last, as Serve uses the listener at once.
    mThread = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
}

KeptHost::~KeptHost() {
    mThread.request_stop();
    // Joined before the listener is closed, since Serve still polls it until then.
    mThread.join();
    close(mListener);
}

void KeptHost::Serve(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        if (!Wait(mListener)) continue;
        const int link = accept4(mListener, nullptr, nullptr, SOCK_CLOEXEC);
        if (link < 0) continue;
        ++mLinks;
        mAnswering.emplace_back([this, link](const std::stop_token& linkStop) {
            Answer(link, linkStop);
            close(link);
        });
    }
    // All are told to stop before the first is joined by clear, so they wind down together and not
    // one after another.
    for (std::jthread& answering : mAnswering) answering.request_stop();
    mAnswering.clear();
}

void KeptHost::Answer(int link, const std::stop_token& stop) {
    std::string bytes;
    int answered = 0;
    char piece[4096];
    while (!stop.stop_requested()) {
        // Buffered requests are answered before more is read, so two that arrive in one piece both
        // get their reply.
        if (const size_t whole = WholeRequest(bytes)) {
            bytes.erase(0, whole);
            const int number = ++mRequests;
            // With mSilentAfter at 2, the third request on a link is counted in mRequests and gets
            // no reply; the caller closes the link.
            if (mSilentAfter > 0 && answered >= mSilentAfter) return;
            const std::string reply = Reply(number);
            // MSG_NOSIGNAL turns a write to a closed link into an error here, where SIGPIPE would
            // end the process.
            if (send(link, reply.data(), reply.size(), MSG_NOSIGNAL) < 0) return;
            ++answered;
            continue;
        }
        // Not HTTP, such as a TLS greeting: dropped, as a plain host would.
        if (!bytes.empty() && !std::isupper(static_cast<unsigned char>(bytes[0]))) return;
        if (!Wait(link)) continue;
        const ssize_t read = recv(link, piece, sizeof piece, 0);
        if (read <= 0) return static_cast<void>(++mClosed);
        bytes.append(piece, static_cast<size_t>(read));
    }
}
