#include "standin/backend.h"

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
    const std::scoped_lock lock(mMutex);
    accounts.Forget();
    database.Run("BEGIN");
    try {
        work();
        accounts.WriteBack();
        database.Run("COMMIT");
    } catch (...) {
        database.RollBack();
        replies.Forget();
        throw;
    }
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
