#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/files.h"
#include "standin/database.h"
#include "tests/support/other_user.h"
#include "tests/support/temp_folder.h"

using testing::ElementsAre;

TEST(Database, AKeptStatementRunsAgainWithOtherArgumentsAfterAFailureAndAChangeOfTables) {
    const TempFolder folder;
    Database database(folder / "kept.db");
    database.Execute("CREATE TABLE pair (name TEXT PRIMARY KEY, value TEXT NOT NULL)");
    constexpr const char* kAdd = "INSERT INTO pair VALUES (?, ?)";
    constexpr const char* kValues = "SELECT value FROM pair WHERE name >= ? ORDER BY name";
    database.Execute(kAdd, {"ann", "1"});
    database.Execute(kAdd, {"bob", "2"});
    EXPECT_THROW(database.Execute(kAdd, {"ann", "3"}), std::runtime_error);
    database.Execute(kAdd, {"cat", "3"});
    EXPECT_THAT(database.Texts(kValues, {"b"}), ElementsAre("2", "3"));
    EXPECT_THAT(database.Texts(kValues, {"a"}), ElementsAre("1", "2", "3"));

    database.Execute("ALTER TABLE pair ADD COLUMN note TEXT");
    database.Execute("INSERT INTO pair (name, value) VALUES (?, ?)", {"dan", "4"});
    EXPECT_THAT(database.Texts(kValues, {"d"}), ElementsAre("4"));
}

TEST(Database, UnderAStreamOfCommitsTheLogStartsAgainAndNoCommitWaitsLong) {
    const TempFolder folder;
    Database database(folder / "busy.db");
    // A row to a page, so that each commit adds a frame to the log for each row that it changes.
    constexpr int kRows = 4000;
    // About 10,000 frames a second, a little more than a busy stand-in writes, for three seconds.
    constexpr int kRowsPerCommit = 8;
    constexpr int kCommits = 3000;
    constexpr auto kBetweenCommits = std::chrono::microseconds(500);
    const std::string filler(3000, 'x');
    database.Execute("CREATE TABLE wide (id INTEGER PRIMARY KEY, value TEXT NOT NULL)");
    database.Execute("BEGIN");
    for (int row = 0; row < kRows; ++row)
        database.Execute("INSERT INTO wide VALUES (? + 0, ?)", {std::to_string(row), filler});
    database.Execute("COMMIT");

    std::chrono::steady_clock::duration longest{};
    for (int commit = 0; commit < kCommits; ++commit) {
        const auto start = std::chrono::steady_clock::now();
        database.Execute("BEGIN");
        for (int row = 0; row < kRowsPerCommit; ++row) {
            const int id = (commit * kRowsPerCommit + row) * 7 % kRows;
            database.Execute("UPDATE wide SET value = ? WHERE id = ? + 0",
                             {std::to_string(commit) + filler, std::to_string(id)});
        }
        database.Execute("COMMIT");
        longest = std::max(longest, std::chrono::steady_clock::now() - start);
        std::this_thread::sleep_for(kBetweenCommits);
    }
    // Some 24,000 frames came; a log that never starts again grows past 23,000 here. Each copy back waits for the
    // disk, which a machine busy with other work can make take half a second, and the log grows by what comes
    // meanwhile: on an idle disk it starts again at about 5,500 frames, beside seven more runs of this test at about
    // 12,000. So the bound is the mark at which the committer would copy the log back itself.
    // Copying back the little that was left waits for the disk twice as well, so the bound on a commit only catches
    // one that waits on something that does not come.
    // The log's own head comes before its frames: a log that the committer stopped at its mark is that long exactly.
    constexpr uintmax_t kFrameBytes = 4096 + 24;
    constexpr uintmax_t kLogHeadBytes = 32;
    EXPECT_LE(std::filesystem::file_size(folder / "busy.db-wal"), kLogHeadBytes + 20'000 * kFrameBytes);
    EXPECT_LT(longest, std::chrono::seconds(2));
}

TEST(Database, BindsNumbersAsNumbersAndReturnsRowsOfSeveralColumns) {
    const TempFolder folder;
    Database database(folder / "typed.db");
    database.Execute("CREATE TABLE item (name TEXT PRIMARY KEY, amount INTEGER, note TEXT)");
    // Past what a double holds exactly, and below zero.
    constexpr int64_t kLarge = (int64_t{1} << 62) + 1;
    database.Execute("INSERT INTO item VALUES (?, ?, ?), (?, ?, NULL)", {"big", kLarge, "7", "small", -3});

    const auto rows = database.Rows("SELECT name, amount, note, typeof(amount), typeof(note) FROM item ORDER BY name");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Columns(), 5u);
    EXPECT_EQ(rows[0].Text(0), "big");
    EXPECT_EQ(rows[0].Number(1), kLarge);
    EXPECT_EQ(rows[0].Text(1), std::to_string(kLarge));
    // A text that looks like a number stays a text.
    EXPECT_EQ(rows[0].Text(2), "7");
    EXPECT_THAT((std::vector{rows[0].Text(3), rows[0].Text(4)}), ElementsAre("integer", "text"));
    EXPECT_THROW(rows[0].Number(2), std::runtime_error);
    EXPECT_EQ(rows[1].Number(1), -3);
    EXPECT_EQ(rows[1].Text(2), "");
    EXPECT_THROW(rows[1].Number(2), std::runtime_error) << "NULL is no number";
    EXPECT_THROW(rows[1].Text(5), std::out_of_range);

    // A number compares as one, where its text would not: "10" sorts before "9".
    EXPECT_THAT(database.Texts("SELECT name FROM item WHERE ? < ?", {9, 10}), ElementsAre("big", "small"));
    EXPECT_THAT(database.Texts("SELECT name FROM item WHERE ? < ?", {"9", "10"}), ElementsAre());
    EXPECT_EQ(database.FirstRow("SELECT ? + 1", {size_t{41}})->Number(0), 42);
    EXPECT_FALSE(database.FirstRow("SELECT name FROM item WHERE amount = ?", {0}));
    EXPECT_EQ(database.FirstRow("SELECT count(*), max(amount) FROM item WHERE amount < ?", {0})->Number(1), -3);
}

TEST(Database, ReadsNoFurtherThanTheFirstRowWhenOnlyItIsAsked) {
    const TempFolder folder;
    Database database(folder / "first.db");
    // The second row cannot be made: reading it fails.
    constexpr const char* kSecondFails = "SELECT ? UNION ALL SELECT abs(-9223372036854775807 - 1)";
    EXPECT_THROW(database.Rows(kSecondFails, {"first"}), std::runtime_error);
    EXPECT_EQ(database.FirstRow(kSecondFails, {"first"})->Text(0), "first");
    EXPECT_EQ(database.FirstText(kSecondFails, {"again"}), "again") << "the statement is ready for its next run";
    EXPECT_EQ(database.FirstText("SELECT NULL"), "");
    EXPECT_FALSE(database.FirstText("SELECT 1 WHERE 0"));
}

namespace {

/// All that a descriptor reads of its file, also once its name has gone.
std::string ReadAll(int descriptor) {
    return Files::Read("/proc/self/fd/" + std::to_string(descriptor)).value_or("");
}

}  // namespace

TEST(Database, ACopyInItsPlaceKeepsWhatItHeldAndWhatWasOpenedOfTheOldFilesReadsNothingWrittenAfterwards) {
    const TempFolder folder;
    const std::string file = folder / "standin.db";
    std::vector<int> old;
    {
        Database database(file);
        database.Execute("CREATE TABLE account (name TEXT)");
        database.Execute("INSERT INTO account VALUES ('made-before')");
        // What another user opened while the folder was open to them, the log and its index too.
        for (const char* ending : {"", "-wal", "-shm"}) {
            old.push_back(open((file + ending).c_str(), O_RDONLY | O_CLOEXEC));
            EXPECT_GE(old.back(), 0) << ending;
        }
    }
    Database::ReplaceWithCopy(file);
    EXPECT_EQ(ModeOf(file), 0600);
    {
        Database database(file);
        EXPECT_THAT(database.Texts("SELECT name FROM account"), ElementsAre("made-before"));
        for (int each = 0; each < 200; ++each) database.Execute("INSERT INTO account VALUES ('made-afterwards')");
        database.Execute("PRAGMA wal_checkpoint(TRUNCATE)");
        for (const int each : old) EXPECT_EQ(ReadAll(each).find("made-afterwards"), std::string::npos);
    }
    EXPECT_THAT(Files::List(folder.Path()), ElementsAre("standin.db"));
    for (const int each : old) close(each);

    // A folder that has no database yet is left so.
    Database::ReplaceWithCopy(folder / "none.db");
    EXPECT_FALSE(Files::Exists(folder / "none.db"));
}
