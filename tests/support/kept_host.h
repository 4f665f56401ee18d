// A web host on loopback that keeps each link open for the next request, as most hosts do.
#pragma once

#include <sys/socket.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

/// It answers every request "ok", under a number of the reply's own, on every link at once, and stops with its owner.
class KeptHost {
public:
    /// `silentAfter`: on each link, the requests after this many are read and then the link is dropped unanswered,
    /// as a host does that closes an idle link just as a request comes; 0 for never.
    explicit KeptHost(int silentAfter = 0, int family = AF_INET);
    ~KeptHost();
    KeptHost(const KeptHost&) = delete;
    KeptHost& operator=(const KeptHost&) = delete;

    /// "http://127.0.0.1:PORT", or "http://[::1]:PORT".
    const std::string& Url() const { return mUrl; }
    int Links() const { return mLinks; }
    int Requests() const { return mRequests; }
    /// Links that the client has closed.
    int Closed() const { return mClosed; }

private:
    void Serve(const std::stop_token& stop);
    void Answer(int link, const std::stop_token& stop);

    const int mSilentAfter;
    int mListener = -1;
    std::string mUrl;
    std::atomic<int> mLinks = 0;
    std::atomic<int> mRequests = 0;
    std::atomic<int> mClosed = 0;
    /// One for each link, as a link is kept open.
    std::vector<std::jthread> mAnswering;
    std::jthread mThread;
};
