// A web host on loopback in front of another, that brings some replies slowly and closes each link after its reply
// without saying so, as HTTP/1.1 allows a host to.
#pragma once

#include <atomic>
#include <string>

#include "tests/support/forwarding.h"

/// Each link carries one reply. The reply goes without "Connection: close", so the client keeps the link, and the link
/// is closed after it; a request that comes on it meanwhile is read and dropped unanswered. The other host's address in
/// a reply is replaced by this one's, so that what the reply names comes here too. It stops with its owner.
class PacedProxy {
public:
    /// Replies to addresses that hold `paced` come at `bytesPerSecond`, the others at once.
    PacedProxy(const std::string& target, std::string paced, int bytesPerSecond);
    PacedProxy(const PacedProxy&) = delete;
    PacedProxy& operator=(const PacedProxy&) = delete;

    /// "http://127.0.0.1:PORT".
    const std::string& Url() const { return mFront.Url(); }
    /// Requests that came on a link after its reply, and were dropped.
    int Dropped() const { return mDropped; }
    /// Bytes of the paced replies.
    int64_t PacedBytes() const { return mPacedBytes; }

private:
    void Carry(int link, const std::stop_token& stop);

    const std::string mPaced;
    const int mBytesPerSecond;
    std::atomic<int> mDropped = 0;
    std::atomic<int64_t> mPacedBytes = 0;
    forwarding::Front mFront;
};
