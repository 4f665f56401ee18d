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

constexpr int kPollMs = 50;
/// Between the copy and the reply that it comes before: long enough for the client to have taken the copy as that.
constexpr std::chrono::milliseconds kCopyLead(300);

bool Send(int link, const std::string& bytes) {
    return send(link, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

}  // namespace

DoublingProxy::DoublingProxy(const std::string& target, std::string doubled)
    : mTarget(target), mDoubled(std::move(doubled)) {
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

DoublingProxy::~DoublingProxy() {
    mThread.request_stop();
    mThread.join();
    for (std::jthread& link : mLinks) link.request_stop();
    mLinks.clear();
    close(mListener);
}

void DoublingProxy::Serve(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        if (!Readable(mListener, kPollMs)) continue;
        const int link = accept4(mListener, nullptr, nullptr, SOCK_CLOEXEC);
        if (link >= 0) mLinks.emplace_back([this, link](const std::stop_token& linkStop) { Carry(link, linkStop); });
    }
}

void DoublingProxy::Carry(int link, const std::stop_token& stop) {
    std::string copy;
    for (std::string request; !(request = ReadRequest(link, stop)).empty();) {
        if (!copy.empty()) {
            if (!Send(link, std::exchange(copy, {}))) break;
            ++mCopies;
            std::this_thread::sleep_for(kCopyLead);
        }
        const std::string reply =
            Rewritten(Forward(mTargetPort, request), mTarget, mUrl, std::string_view(request).starts_with("HEAD "));
        if (!Send(link, reply)) break;
        if (std::string_view(request).substr(0, request.find("\r\n")).find(mDoubled) != std::string_view::npos)
            copy = reply;
    }
    close(link);
}
