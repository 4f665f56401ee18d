/*
 * Callers and threads meet at one queue under `mMutex`: `Post` adds at the back and wakes a
 * thread, and `Work` takes from the front.
 */
#include "standin/guard/worker_pool.h"

WorkerPool::WorkerPool(size_t workers, size_t waiting) : mMostWaiting(waiting) {
    for (size_t worker = 0; worker < workers; ++worker) mThreads.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool() {
    {
        const std::scoped_lock lock(mMutex);
        mStopping = true;
    }
    mPosted.notify_all();
    for (std::thread& thread : mThreads) thread.join();
}

bool WorkerPool::Post(std::function<void()> task) {
    {
        const std::scoped_lock lock(mMutex);
        if (mStopping || mTasks.size() >= mMostWaiting) return false;
        mTasks.push_back(std::move(task));
    }
    mPosted.notify_one();
    return true;
}

void WorkerPool::Work() {
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(mMutex);
            mPosted.wait(lock, [&] { return mStopping || !mTasks.empty(); });
            // Past the wait, an empty queue means stopping; tasks still queued are carried out
            // first.
            if (mTasks.empty()) return;
            task = std::move(mTasks.front());
            mTasks.pop_front();
        }
        // Run without the lock, so that others can post and take tasks meanwhile.
        task();
    }
}
