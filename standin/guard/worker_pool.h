// The threads that answer requests, and the requests that wait for one.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

/// A fixed number of threads that carry out tasks in the order in which they came. At most a bounded number wait, so
/// that a flood of callers takes no more memory than that.
class WorkerPool {
public:
    WorkerPool(size_t workers, size_t waiting);
    /// Carries out what waits, then ends.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    /// False, and the task is dropped, when as many wait already.
    bool Post(std::function<void()> task);

private:
    void Work();

    const size_t mMostWaiting;
    std::mutex mMutex;
    std::condition_variable mPosted;
    std::deque<std::function<void()>> mTasks;
    bool mStopping = false;
    std::vector<std::thread> mThreads;
};
