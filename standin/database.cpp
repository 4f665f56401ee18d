#include "standin/database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include "platform/core/engine_log.h"
#include "platform/core/files.h"

namespace {

constexpr int kBusyMilliseconds = 5000;
/// SQLite's own mark for a checkpoint, which copies the write-ahead log back into the file.
constexpr int kCheckpointPages = 1000;
/// Under a steady stream of commits the checkpoints never catch up with the log, which then never starts again from its
/// beginning. Once the log is this long and a checkpoint has left no more than so many pages of it, the committer
/// copies the rest while no other commit can come, which waits for the disk twice, and the log starts again.
constexpr int kFinishPages = 5 * kCheckpointPages;
constexpr int kMostLeftToFinish = kCheckpointPages / 2;
/// When the log is this far behind all the same, the committer copies it back itself, so that it cannot grow without
/// end.
constexpr int kFarBehindPages = 20 * kCheckpointPages;

/// Neither the file nor its journals are opened through a link, nor by a name with a link on the way to it: a link
/// there would have the accounts written wherever it leads. SQLite opens its journals so by itself.
constexpr int kOpenFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW;

/// The accounts' sign-in identities are enough to log in as them, so only this user may read the file. Its journal
/// files take the same mode from it. A file that cannot be opened here is left to SQLite to report, but for a link.
void MakePrivate(const std::filesystem::path& file) {
    if (std::filesystem::create_directories(file.parent_path())) {
        std::filesystem::permissions(file.parent_path(), std::filesystem::perms::owner_all);
    }
    const int descriptor = Files::OpenPrivateFile(file, O_RDWR);
    if (descriptor < 0 && errno == ELOOP) throw std::runtime_error("database: " + file.string() + " is a link");
    if (descriptor < 0) return EngineLog::Warning("cannot make " + file.string() + " private");
    close(descriptor);
}

/// The first column of the row that the statement stands on, as text; NULL as an empty one.
std::string FirstColumn(sqlite3_stmt* statement) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, 0))) : std::string();
}

using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

Connection Open(const std::filesystem::path& file, int flags) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &connection, flags, nullptr);
    Connection opened(connection, sqlite3_close);
    if (result != SQLITE_OK) {
        throw std::runtime_error(fmt::format("database: cannot open {}: {}", file.string(),
                                             connection ? sqlite3_errmsg(connection) : sqlite3_errstr(result)));
    }
    return opened;
}

/// A visitor of one lambda for each alternative.
template <typename... Each>
struct Overloaded : Each... {
    using Each::operator()...;
};

}  // namespace

Row::Row(sqlite3_stmt* statement) {
    const int columns = sqlite3_column_count(statement);
    mColumns.reserve(static_cast<size_t>(columns));
    for (int column = 0; column < columns; ++column) {
        switch (sqlite3_column_type(statement, column)) {
            case SQLITE_INTEGER:
                mColumns.emplace_back(static_cast<int64_t>(sqlite3_column_int64(statement, column)));
                break;
            case SQLITE_NULL: mColumns.emplace_back(std::monostate{}); break;
            default: {
                // Any other as the text that SQLite makes of it.
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
                const auto bytes = static_cast<size_t>(sqlite3_column_bytes(statement, column));
                mColumns.emplace_back(text ? std::string(text, bytes) : std::string());
            }
        }
    }
}

std::string Row::Text(size_t column) const& {
    return std::visit(
        Overloaded{[](std::monostate) { return std::string(); }, [](int64_t number) { return std::to_string(number); },
                   [](const std::string& text) { return text; }},
        mColumns.at(column));
}

std::string Row::Text(size_t column) && {
    if (auto* text = std::get_if<std::string>(&mColumns.at(column))) return std::move(*text);
    return std::as_const(*this).Text(column);
}

int64_t Row::Number(size_t column) const {
    if (const auto* number = std::get_if<int64_t>(&mColumns.at(column))) return *number;
    throw std::runtime_error(fmt::format("database: column {} holds no whole number", column));
}

/// Runs the checkpoints, which copy the write-ahead log back into the file and wait for the disk, on a thread and
/// connection of its own, so that no transaction waits with them. SQLite's own checkpoints would run in the committing
/// transaction; setting a hook on the log, as this does, turns them off.
class Database::Checkpointer {
public:
    explicit Checkpointer(std::filesystem::path file) : mFile(std::move(file)) {}

    /// On the committer's connection, right after its commit, while no other commit can come.
    void Committed(sqlite3* committer, const char* name, int logPages) {
        {
            const std::scoped_lock lock(mMutex);
            if (std::exchange(mFinishing, false)) {
                // The next commit past the mark wakes the thread again.
                mDue = false;
                // The thread waits until this is done, so that the two copy nothing at once. A log that has started
                // again by itself needs nothing. A reader that holds the log keeps it from starting again, and is not
                // waited for.
                if (logPages < kCheckpointPages) return;
                sqlite3_busy_timeout(committer, 0);
                sqlite3_wal_checkpoint_v2(committer, name, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr);
                sqlite3_busy_timeout(committer, kBusyMilliseconds);
                return;
            }
            // Once the log is past the mark, every commit comes here: only the first since the last copy wakes it.
            if (logPages < kCheckpointPages || std::exchange(mDue, true)) return;
        }
        mWake.notify_one();
    }

private:
    void Run(const std::stop_token& stop) {
        sqlite3* connection = nullptr;
        // A connection knows that the file has a log only once it has read the file: until then a checkpoint does
        // nothing, and says so only by its counts.
        if (sqlite3_open_v2(mFile.c_str(), &connection, kOpenFlags, nullptr) == SQLITE_OK &&
            sqlite3_exec(connection, "PRAGMA journal_mode", nullptr, nullptr, nullptr) == SQLITE_OK) {
            for (std::unique_lock lock(mMutex); mWake.wait(lock, stop, [this] { return mDue && !mFinishing; });) {
                mDue = false;
                lock.unlock();
                // Only what no reader or writer holds; the rest waits for the next time.
                int logPages = 0;
                int copiedPages = 0;
                sqlite3_wal_checkpoint_v2(connection, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logPages, &copiedPages);
                lock.lock();
                mFinishing = logPages >= kFinishPages && logPages - copiedPages <= kMostLeftToFinish;
            }
        }
        sqlite3_close(connection);
    }

    const std::filesystem::path mFile;
    std::mutex mMutex;
    std::condition_variable_any mWake;
    bool mDue = false;
    /// The committer is to copy what is left.
    bool mFinishing = false;
    std::jthread mThread{[this](const std::stop_token& stop) { Run(stop); }};
};

Database::Database(const std::filesystem::path& file) : mConnection(nullptr, sqlite3_close) {
    MakePrivate(file);
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &connection, kOpenFlags | SQLITE_OPEN_CREATE, nullptr);
    mConnection.reset(connection);
    if (result != SQLITE_OK) Fail();

    sqlite3_busy_timeout(connection, kBusyMilliseconds);
    Execute("PRAGMA synchronous = NORMAL");
    if (FirstText("PRAGMA journal_mode = WAL") == "wal") {
        mCheckpointer = std::make_unique<Checkpointer>(file);
        // In place of SQLite's own checkpoints, which this turns off: from here on, only the checkpointer and the
        // committer copy the log back.
        sqlite3_wal_hook(
            connection,
            [](void* checkpointer, sqlite3* committer, const char* name, int logPages) {
                static_cast<Checkpointer*>(checkpointer)->Committed(committer, name, logPages);
                if (logPages >= kFarBehindPages) {
                    sqlite3_wal_checkpoint_v2(committer, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
                }
                return SQLITE_OK;
            },
            mCheckpointer.get());
    }
    Execute("CREATE TABLE IF NOT EXISTS memo (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
}

Database::~Database() = default;

void Database::ReplaceWithCopy(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    std::error_code missing;
    if (!fs::exists(fs::symlink_status(file, missing))) return;
    const fs::path copy = file.string() + ".new";
    const fs::path log = file.string() + "-wal", memory = file.string() + "-shm";
    fs::remove(copy, missing);
    const int made = Files::OpenPrivateFile(copy, O_RDWR | O_EXCL);
    if (made < 0) throw std::runtime_error("database: cannot make " + copy.string());
    close(made);
    try {
        Connection source = Open(file, kOpenFlags);
        {
            const Connection target = Open(copy, kOpenFlags);
            sqlite3_backup* backup = sqlite3_backup_init(target.get(), "main", source.get(), "main");
            if (!backup) throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(target.get()));
            const int stepped = sqlite3_backup_step(backup, -1);
            sqlite3_backup_finish(backup);
            if (stepped != SQLITE_DONE) throw std::runtime_error(std::string("database: ") + sqlite3_errstr(stepped));
        }
        // The last connection to close copies the log back into the old file, so that nothing is lost should the
        // old log be gone and the copy not yet in place.
        if (sqlite3_close(source.release()) != SQLITE_OK)
            throw std::runtime_error("database: cannot close " + file.string());
    } catch (...) {
        fs::remove(copy, missing);
        fs::remove(copy.string() + "-journal", missing);
        throw;
    }
    // A log left beside the copy would be taken for its own.
    fs::remove(log, missing);
    fs::remove(memory, missing);
    if (fs::exists(fs::symlink_status(log, missing)))
        throw std::runtime_error("database: cannot remove " + log.string());
    if (!Files::Rename(copy, file))
        throw std::runtime_error("database: cannot put the copy in place of " + file.string());
}

sqlite3_stmt* Database::Prepared(const char* sql) {
    if (const auto kept = mStatements.find(std::string_view(sql)); kept != mStatements.end()) return kept->second.get();
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(mConnection.get(), sql, -1, &statement, nullptr) != SQLITE_OK) Fail();
    return mStatements.emplace(sql, Statement(statement, sqlite3_finalize)).first->second.get();
}

void Database::Step(const char* sql, Arguments arguments, const std::function<bool(sqlite3_stmt*)>& read) {
    sqlite3_stmt* statement = Prepared(sql);
    // Ready for its next run however this one ends, and holding none of these arguments.
    const auto reset = [](sqlite3_stmt* used) {
        sqlite3_reset(used);
        sqlite3_clear_bindings(used);
    };
    const std::unique_ptr<sqlite3_stmt, decltype(reset)> readyAgain(statement, reset);

    int position = 0;
    for (const Value& argument : arguments) {
        ++position;
        const int bound =
            std::visit(Overloaded{[&](std::string_view text) {
                                      return sqlite3_bind_text(statement, position, text.empty() ? "" : text.data(),
                                                               static_cast<int>(text.size()), SQLITE_STATIC);
                                  },
                                  [&](int64_t number) { return sqlite3_bind_int64(statement, position, number); }},
                       argument.mValue);
        if (bound != SQLITE_OK) Fail();
    }

    for (int step = sqlite3_step(statement); step != SQLITE_DONE; step = sqlite3_step(statement)) {
        if (step != SQLITE_ROW) Fail();
        if (!read(statement)) return;
    }
}

void Database::Execute(const char* sql, Arguments arguments) {
    Step(sql, arguments, [](sqlite3_stmt*) { return true; });
}

std::vector<Row> Database::Rows(const char* sql, Arguments arguments) {
    std::vector<Row> rows;
    Step(sql, arguments, [&](sqlite3_stmt* statement) {
        rows.push_back(Row(statement));
        return true;
    });
    return rows;
}

std::vector<std::string> Database::Texts(const char* sql, Arguments arguments) {
    std::vector<std::string> texts;
    Step(sql, arguments, [&](sqlite3_stmt* statement) {
        texts.push_back(FirstColumn(statement));
        return true;
    });
    return texts;
}

std::optional<Row> Database::FirstRow(const char* sql, Arguments arguments) {
    std::optional<Row> first;
    Step(sql, arguments, [&](sqlite3_stmt* statement) {
        first = Row(statement);
        return false;
    });
    return first;
}

std::optional<std::string> Database::FirstText(const char* sql, Arguments arguments) {
    std::optional<Row> first = FirstRow(sql, arguments);
    if (!first) return std::nullopt;
    return std::move(*first).Text(0);
}

void Database::RollBack() {
    if (!sqlite3_get_autocommit(mConnection.get())) Execute("ROLLBACK");
}

void Database::InOneTransaction(const std::function<void()>& steps) {
    Execute("BEGIN");
    try {
        steps();
        Execute("COMMIT");
    } catch (...) {
        RollBack();
        throw;
    }
}

std::optional<std::string> Database::ReadMemo(std::string_view key) {
    return FirstText("SELECT value FROM memo WHERE key = ?", {key});
}

void Database::WriteMemo(std::string_view key, std::string_view value) {
    Execute("INSERT OR REPLACE INTO memo VALUES (?, ?)", {key, value});
}

void Database::Fail() const {
    throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(mConnection.get()));
}
