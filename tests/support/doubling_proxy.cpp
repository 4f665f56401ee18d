/*
 * Passes each request on a link to the target and returns the reply with the target's address
 * rewritten to the proxy's. A reply to a matching request is also kept in `copy`, and goes out
 * again once the link's next request has been read.
 */
#include "tests/support/doubling_proxy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "tests/support/forwarding.h"

using namespace forwarding;

namespace {

/// Between the copy and the reply that it comes before: long enough for the client to have taken the copy as that.
constexpr std::chrono::milliseconds kCopyLead(300);

bool Send(int link, const std::string& bytes) {
    return send(link, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

}  // namespace

DoublingProxy::DoublingProxy(const std::string& target, std::string doubled)
    : mDoubled(std::move(doubled)),
      mFront(target, [this](int link, const std::stop_token& stop) { Carry(link, stop); }) {}

void DoublingProxy::Carry(int link, const std::stop_token& stop) {
    std::string copy;
    for (std::string request; !(request = ReadRequest(link, stop)).empty();) {
        if (!copy.empty()) {
            // The exchange empties `copy`, so that a reply is repeated only once.
            if (!Send(link, std::exchange(copy, {}))) break;
            ++mCopies;
            std::this_thread::sleep_for(kCopyLead);
        }
        const std::string reply =
            Rewritten(Forward(mFront.TargetPort(), request), request, mFront.Target(), mFront.Url());
        if (!Send(link, reply)) break;
        // Only the request line is searched; the same text in a header or body does not count.
        if (std::string_view(request).substr(0, request.find("\r\n")).find(mDoubled) != std::string_view::npos)
            copy = reply;
    }
    close(link);
}
