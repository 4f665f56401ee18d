// Notes the game's requests and decides which of them meet a fault.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>

#include "standin/admin/orders.h"

/// Safe on any thread.
class Traffic {
public:
    /// A fault as it befalls one request.
    struct Mishap {
        Fault fault;
        int round = 0;
    };

    void Order(Fault fault);
    /// Also releases the replies that are being held, delayed or slowed.
    void ClearFaults();
    /// As `ClearFaults`, for good.
    void Close();

    /// Notes the request. Without a fault for it, the mishap is a harmless one.
    Mishap Admit(SeenRequest request);
    /// Sleeps, but not beyond the clearing of the mishap's fault.
    void Stall(const Mishap& mishap, std::chrono::milliseconds duration);

    /// The newest requests, as many as fit in a bounded number of bytes.
    SeenRequests Seen();
    void ForgetSeen();
    /// What the requests that are kept take up.
    size_t SeenBytes();

private:
    std::mutex mMutex;
    std::condition_variable mCleared;
    std::vector<Fault> mFaults;
    int mRound = 0;
    bool mClosed = false;
    std::deque<SeenRequest> mSeen;
    size_t mSeenBytes = 0;
};
