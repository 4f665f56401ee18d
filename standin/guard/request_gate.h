// Where HTTP connections wait until their whole request has come.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <thread>

/// Takes the connections of a listening socket on a thread of its own, and hands each one on only once its head and
/// body are all there. So a caller that sends slowly, or not at all, holds no worker and meets one deadline for the
/// whole request; a body over the limit is refused from its declared length, before it is read.
class RequestGate {
public:
    struct Limits {
        size_t headBytes = 0;
        size_t bodyBytes = 0;
        std::chrono::milliseconds deadline{};
        /// Connections that may wait at once; a further one ends the one that has waited longest.
        size_t waiting = 0;
    };
    /// Owns the socket from then on, unless it returns false: then nobody can take the request now, and the caller is
    /// told so (503). The request is its bytes as they came.
    using Serve = std::function<bool(int socket, std::string request)>;

    /// Takes over the listening socket, and starts.
    RequestGate(int listener, const Limits& limits, Serve serve);
    ~RequestGate();
    RequestGate(const RequestGate&) = delete;
    RequestGate& operator=(const RequestGate&) = delete;

private:
    struct Pending;
    enum class Progress { Incomplete, Complete, Refused };

    void Run();
    Progress Look(Pending& pending) const;

    int mListener;
    Limits mLimits;
    Serve mServe;
    int mWake[2] = {-1, -1};
    std::thread mThread;
};
