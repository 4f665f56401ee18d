// What a web host on loopback in front of another does with one exchange: it reads a request, has the other host
// answer it and rewrites the reply so that what it names comes to this host too.
#pragma once

#include <functional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

namespace forwarding {

/// Polls a socket for so long, and tells whether it can be read.
bool Readable(int socket, int milliseconds);
/// A whole request, its head and the body that its "Content-Length" declares; empty when the link closed first.
std::string ReadRequest(int link, const std::stop_token& stop);
/// The target's whole reply, which it ends by closing the link.
std::string Forward(int port, const std::string& request);
/// The reply to `request` with the target's address replaced, its length told again and no word of closing. The reply
/// to a size query keeps its head as it came, with the length of the body that it has not brought.
std::string Rewritten(const std::string& reply, const std::string& request, const std::string& target,
                      const std::string& own);

/// A listener on loopback in front of the host at `target` ("http://127.0.0.1:PORT"): each link that it takes is
/// carried on a thread of its own by `carry`, until the front goes. Its owner holds it last, so that the links end
/// before what they use of the owner.
class Front {
public:
    using Carry = std::function<void(int link, const std::stop_token& stop)>;
    Front(const std::string& target, Carry carry);
    ~Front();
    Front(const Front&) = delete;
    Front& operator=(const Front&) = delete;

    /// "http://127.0.0.1:PORT".
    const std::string& Url() const { return mUrl; }
    const std::string& Target() const { return mTarget; }
    int TargetPort() const { return mTargetPort; }

private:
    void Serve(const std::stop_token& stop);

    const std::string mTarget;
    const int mTargetPort;
    const Carry mCarry;
    int mListener = -1;
    std::string mUrl;
    std::vector<std::jthread> mLinks;
    std::jthread mThread;
};

}  // namespace forwarding
