// A web host on loopback in front of another, that keeps its links and sends some replies twice: the copy as a second
// write, once the next request on the link is in, and that request's own reply after it.
#pragma once

#include <atomic>
#include <string>

#include "tests/support/forwarding.h"

/// Each link is kept for the client's next request. A reply to an address that holds `doubled` is sent again on its
/// link a moment after the next request has come on it, before that request's own reply, so that the client reads
/// the copy whole first, as the reply to the later request. The other host's address in a reply is replaced by this
/// one's, so that what the reply names comes here too. It stops with its owner.
class DoublingProxy {
public:
    DoublingProxy(const std::string& target, std::string doubled);
    DoublingProxy(const DoublingProxy&) = delete;
    DoublingProxy& operator=(const DoublingProxy&) = delete;

    /// "http://127.0.0.1:PORT".
    const std::string& Url() const { return mFront.Url(); }
    /// Copies that went out, each ahead of the reply to the next request on its link.
    int Copies() const { return mCopies; }

private:
    void Carry(int link, const std::stop_token& stop);

    const std::string mDoubled;
    std::atomic<int> mCopies = 0;
    forwarding::Front mFront;
};
