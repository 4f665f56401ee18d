#include "standin/backend.h"

#include <thread>

namespace {

/// So that a commit waits for no more than so many works, however many come.
constexpr size_t kMostWorksPerCommit = 64;

}  // namespace

Backend::Backend(const std::filesystem::path& dataFolder, const std::filesystem::path& cdnFolder,
                 std::optional<uint64_t> seed)
    : cdn(cdnFolder),
      tables(cdn.TableFolder()),
      chance(seed),
      disk(dataFolder),
      database(dataFolder / Database::kFileName),
      accounts(database),
      replies(database),
      sessions(database),
      clock(database) {}

void Backend::Transact(const std::function<void()>& work) {
    Queued mine;
    mine.work = &work;
    {
        const std::scoped_lock lock(mQueueMutex);
        mQueue.push_back(&mine);
        if (!mRunning) {
            mRunning = true;
            mine.state = Queued::Runs;
            mine.told = true;
        }
    }
    // One thread at a time runs every work that waits, one after the other: the database stays in the caches of one
    // processor, and no work waits for the thread of the next to wake up and take its turn.
    mine.state.wait(Queued::Waiting);
    // Until the one that told it is done with it too.
    while (!mine.told) std::this_thread::yield();
    if (mine.state == Queued::Runs) RunQueued();
    if (mine.failure) std::rethrow_exception(mine.failure);
}

Backend::Queued* Backend::TakeQueued() {
    const std::scoped_lock lock(mQueueMutex);
    if (mQueue.empty()) return nullptr;
    Queued* next = mQueue.front();
    mQueue.pop_front();
    return next;
}

void Backend::RunQueued() {
    // The runner's own work is the first in the queue.
    std::vector<Queued*> ran;
    std::exception_ptr failure;  // of them all
    try {
        database.Execute("BEGIN");
    } catch (...) {
        failure = std::current_exception();
        ran.push_back(TakeQueued());
    }
    for (size_t runs = 0; !failure && runs < kMostWorksPerCommit; ++runs) {
        Queued* next = TakeQueued();
        if (!next) break;
        failure = RunOne(*next);
        // What failed was undone, and the commit changes nothing of what it hears.
        if (next->failure && !failure) {
            Tell(*next, Queued::Done);
        } else {
            ran.push_back(next);
        }
    }
    try {
        if (failure) std::rethrow_exception(failure);
        database.Execute("COMMIT");
    } catch (...) {
        failure = std::current_exception();
        try {
            database.RollBack();
        } catch (...) {
        }
    }
    accounts.Forget();

    // The first of those that came meanwhile runs them; if none came, whoever comes next runs.
    Queued* after = nullptr;
    {
        const std::scoped_lock lock(mQueueMutex);
        if (mQueue.empty()) {
            mRunning = false;
        } else {
            after = mQueue.front();
        }
    }
    for (Queued* queued : ran) {
        if (failure && !queued->failure) queued->failure = failure;
        Tell(*queued, Queued::Done);
    }
    if (after) Tell(*after, Queued::Runs);
}

void Backend::Tell(Queued& queued, Queued::State state) {
    queued.state = state;
    queued.state.notify_one();
    // Its thread may return, and its work end, as soon as it reads this: nothing of it is touched after.
    queued.told = true;
}

std::exception_ptr Backend::RunOne(Queued& queued) {
    accounts.Forget();
    try {
        // Inside, so that a savepoint that cannot be made still ends the shared commit.
        database.Execute("SAVEPOINT work");
        (*queued.work)();
        accounts.WriteBack();
        database.Execute("RELEASE work");
    } catch (...) {
        queued.failure = std::current_exception();
        accounts.Forget();
        try {
            database.Execute("ROLLBACK TO work");
            database.Execute("RELEASE work");
        } catch (...) {
            // What the others did cannot be told from this one's any more.
            return std::current_exception();
        }
    }
    return nullptr;
}

void Backend::UndoWork() {
    database.Execute("ROLLBACK TO work");
    accounts.Forget();
}
