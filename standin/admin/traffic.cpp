/*
 * Keeps a bounded log of requests and matches each new one against the ordered faults, under one
 * mutex. Admit hands out a copy of the fault with the current round; ClearFaults raises the round,
 * which wakes the replies that wait in Stall.
 */
#include "standin/admin/traffic.h"

namespace {

constexpr size_t kMostRequestsKept = 2000;
constexpr size_t kMostBytesKept = 4 << 20;

size_t SizeOf(const SeenRequest& request) {
    return request.method.size() + request.target.size() + request.body.size();
}

bool Concerns(const Fault& fault, const SeenRequest& request) {
    return fault.times != 0 && request.target.find(fault.on) != std::string::npos &&
           (fault.method.empty() || fault.method == request.method);
}

}  // namespace

void Traffic::Order(Fault fault) {
    const std::scoped_lock lock(mMutex);
    mFaults.push_back(std::move(fault));
}

void Traffic::ClearFaults() {
    const std::scoped_lock lock(mMutex);
    mFaults.clear();
    ++mRound;
    mCleared.notify_all();
}

void Traffic::Close() {
    const std::scoped_lock lock(mMutex);
    mClosed = true;
    mCleared.notify_all();
}

Traffic::Mishap Traffic::Admit(SeenRequest request) {
    const std::scoped_lock lock(mMutex);
    mSeenBytes += SizeOf(request);
    mSeen.push_back(std::move(request));
    // The newest request stays even if it alone exceeds the byte limit, as the fault search below
    // reads it.
    while (mSeen.size() > kMostRequestsKept || (mSeenBytes > kMostBytesKept && mSeen.size() > 1)) {
        mSeenBytes -= SizeOf(mSeen.front());
        mSeen.pop_front();
    }

    for (Fault& fault : mFaults) {
        if (!Concerns(fault, mSeen.back())) continue;
        // With skip 2 and times 1, the third matching request is hit. While a fault skips, a later
        // one in the list may still strike; a negative times never runs out.
        if (fault.skip > 0) {
            --fault.skip;
            continue;
        }
        if (fault.times > 0) --fault.times;
        return {fault, mRound};
    }
    return {};
}

void Traffic::Stall(const Mishap& mishap, std::chrono::milliseconds duration) {
    std::unique_lock lock(mMutex);
    // A mishap from an earlier round does not wait at all.
    mCleared.wait_for(lock, duration, [&] { return mClosed || mRound != mishap.round; });
}

SeenRequests Traffic::Seen() {
    const std::scoped_lock lock(mMutex);
    return {{mSeen.begin(), mSeen.end()}};
}

void Traffic::ForgetSeen() {
    const std::scoped_lock lock(mMutex);
    mSeen.clear();
    mSeenBytes = 0;
}

size_t Traffic::SeenBytes() {
    const std::scoped_lock lock(mMutex);
    return mSeenBytes;
}
