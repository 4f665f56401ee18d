#include "standin/backend.h"

namespace {

/// So that a commit waits for no more than so many works, however many come.
constexpr int kMostWorksPerCommit = 64;

}  // namespace

Backend::Backend(const std::filesystem::path& dataFolder, const std::filesystem::path& cdnFolder, uint64_t seed)
    : cdn(cdnFolder),
      tables(cdn.TableFolder()),
      database(dataFolder / "standin.db"),
      accounts(database),
      replies(database),
      sessions(database),
      clock(database),
      dice(seed) {}

void Backend::Transact(const std::function<void()>& work) {
    ++mArriving;
    std::unique_lock lock(mMutex);
    --mArriving;
    if (!mOpen) {
        database.Run("BEGIN");
        mOpen = std::make_shared<Commit>();
    }
    const std::shared_ptr<Commit> commit = mOpen;
    std::exception_ptr failure;
    accounts.Forget();
    try {
        // Inside, so that a savepoint that cannot be made still ends the shared commit that others wait for.
        database.Run("SAVEPOINT work");
        work();
        accounts.WriteBack();
        database.Run("RELEASE work");
    } catch (...) {
        failure = std::current_exception();
        try {
            database.Run("ROLLBACK TO work");
            database.Run("RELEASE work");
        } catch (...) {
            // What the others did cannot be told from this one's any more.
            commit->failure = std::current_exception();
        }
        accounts.Forget();
        replies.Forget();
    }
    ++commit->works;
    if (commit->failure || mArriving == 0 || commit->works >= kMostWorksPerCommit) {
        CommitNow(*commit);
    } else if (!failure) {
        // Its reply tells of what it did, so it waits until that is kept. The last to come commits. It waits without
        // the lock, which it would otherwise take again only to return.
        lock.unlock();
        commit->done.wait(false);
    }
    if (failure) std::rethrow_exception(failure);
    if (commit->failure) std::rethrow_exception(commit->failure);
}

void Backend::CommitNow(Commit& commit) {
    try {
        if (commit.failure) std::rethrow_exception(commit.failure);
        database.Run("COMMIT");
    } catch (...) {
        commit.failure = std::current_exception();
        try {
            database.RollBack();
        } catch (...) {
        }
        replies.Forget();
    }
    accounts.Forget();
    mOpen.reset();
    commit.done = true;
    commit.done.notify_all();
}

void Backend::Attempt(const std::function<void()>& work) {
    database.Run("SAVEPOINT attempt");
    try {
        work();
    } catch (...) {
        database.Run("ROLLBACK TO attempt");
        database.Run("RELEASE attempt");
        accounts.Forget();
        replies.Forget();
        throw;
    }
    database.Run("RELEASE attempt");
}
