// The stand-in's data folder on a machine that other users share.
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "platform/core/files.h"
#include "platform/core/text.h"
#include "standin/guard/secrets.h"
#include "tests/support/other_user.h"
#include "tests/support/stand_in.h"

using namespace testing;

namespace {

/// Runs a stand-in on the folder, or on its default one, until it is ready or has ended, and gives what it wrote to
/// stderr. Its status is 0 when it started.
struct Outcome {
    int status = 0;
    std::vector<std::string> lines;
};
Outcome RunStandIn(const std::string& folder) {
    const TempFolder logs;
    std::vector<std::string> command = {"vellomar-standin", "--port", "0"};
    if (!folder.empty()) command.insert(command.end(), {"--data-dir", folder});
    ChildProcess standIn(command, logs / "log");
    Outcome run;
    if (standIn.ReadLine()) {
        EXPECT_EQ(standIn.Wait(SIGTERM), 0);
    } else {
        run.status = standIn.Wait();
    }
    run.lines = SplitWords(Files::Read(logs / "log").value_or(""), "\n");
    return run;
}

/// Sets an environment variable for as long as it lives.
class Environment {
public:
    Environment(const char* name, const std::string& value) : mName(name) { setenv(name, value.c_str(), 1); }
    ~Environment() { unsetenv(mName); }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

private:
    const char* mName;
};

TEST(DataFolder, OneThatAnotherUserCouldHavePreparedIsRefusedInOneLineBeforeTheDatabaseIsOpened) {
    const auto other = OtherUser::Find();
    if (!other) GTEST_SKIP() << OtherUser::kWhyNot;
    // Another user's folder with an empty database that all may write to, and the player's own folder with a
    // database that another user left in it while it was open.
    const OthersFolder planted(*other);
    ASSERT_TRUE(other->Write(planted / "standin.db", ""));
    const TempFolder own;
    ASSERT_EQ(chmod(own.Path().c_str(), 0777), 0);
    ASSERT_TRUE(other->Write(own / "standin.db", ""));
    ASSERT_EQ(chmod(own.Path().c_str(), 0700), 0);

    for (const auto& [folder, problem] : {std::pair(planted.Path(), std::string("it belongs to another user")),
                                          {own.Path(), "it holds standin.db, which belongs to another user"}}) {
        const Outcome run = RunStandIn(folder);
        EXPECT_EQ(run.status, 2) << folder;
        EXPECT_THAT(run.lines, ElementsAre(HasSubstr(folder + ": " + problem))) << folder;
        for (const char* made : {"standin.db-wal", "standin.db-shm", kAdminKeyFile, "lock"}) {
            EXPECT_FALSE(Files::Exists(folder + "/" + made)) << folder << " " << made;
        }
        EXPECT_EQ(ModeOf(folder + "/standin.db"), 0666) << folder;
    }

    // Its default folder too.
    const Environment data("XDG_DATA_HOME", planted.Path());
    const Outcome run = RunStandIn("");
    EXPECT_EQ(run.status, 2);
    EXPECT_THAT(run.lines, ElementsAre(HasSubstr("which belongs to another user")));
    EXPECT_FALSE(Files::Exists(planted / "vellomar-standin"));
}

TEST(DataFolder, ADatabaseThatLeadsToAnotherUsersOpenFolderIsRefusedInOneLineAndWithoutTheLinkItStarts) {
    const auto other = OtherUser::Find();
    if (!other) GTEST_SKIP() << OtherUser::kWhyNot;
    const OthersFolder theirs(*other);
    ASSERT_TRUE(other->Write(theirs / "standin.db", ""));
    const TempFolder folder;
    std::filesystem::create_symlink(theirs / "standin.db", folder / "standin.db");

    const Outcome refused = RunStandIn(folder.Path());
    EXPECT_EQ(refused.status, 2);
    EXPECT_THAT(refused.lines,
                ElementsAre(HasSubstr(folder.Path() + ": it holds standin.db, a link to " + theirs.Path() +
                                      "/standin.db: it lies in " + theirs.Path() + ", which belongs to another user")));
    EXPECT_EQ(Files::List(theirs.Path()), std::vector<std::string>{"standin.db"});
    EXPECT_EQ(Files::Read(theirs / "standin.db"), "");
    EXPECT_FALSE(Files::Exists(folder / kAdminKeyFile));

    std::filesystem::remove(folder / "standin.db");
    EXPECT_EQ(RunStandIn(folder.Path()).status, 0);
    EXPECT_TRUE(Files::Exists(folder / "standin.db"));
}

TEST(DataFolder, ADatabaseOrJournalThatIsALinkIsNotOpenedThroughIt) {
    // The user's own link, to a file that passes the folder's check: the stand-in still opens none of its files
    // through one.
    const TempFolder folder, elsewhere;
    ASSERT_TRUE(Files::Write(elsewhere / "accounts.db", ""));
    std::filesystem::create_symlink(elsewhere / "accounts.db", folder / "standin.db");
    const Outcome run = RunStandIn(folder.Path());
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.lines, ElementsAre(HasSubstr("standin.db is a link")));
    EXPECT_EQ(Files::Read(elsewhere / "accounts.db"), "");

    std::filesystem::remove(folder / "standin.db");
    for (const char* journal : {"wal", "shm"}) {
        ASSERT_TRUE(Files::Write(elsewhere / journal, ""));
        std::filesystem::create_symlink(elsewhere / journal, folder / Format("standin.db-{0}", journal));
    }
    EXPECT_EQ(RunStandIn(folder.Path()).status, 1);
    for (const char* each : {"accounts.db", "wal", "shm"}) EXPECT_EQ(Files::Read(elsewhere / each), "") << each;
}

TEST(DataFolder, IsCheckedAloneForAScriptAsTheStandInChecksIt) {
    const TempFolder folder;
    const auto check = [](const std::string& data, std::string& printed) {
        const TempFolder logs;
        ChildProcess run({"vellomar-standin", "--data-dir", data, "--check-folder"}, logs / "log");
        const std::string identity = run.ReadLine().value_or("");
        printed = run.ReadLine().value_or("");
        const int status = run.Wait();
        // The folder as the file system knows it, for a script that then reaches it through a descriptor.
        struct stat found = {};
        if (status == 0 &&
            (stat(printed.c_str(), &found) != 0 || identity != Format("{0}:{1}", found.st_dev, found.st_ino)))
            printed = "another folder than " + identity;
        return std::pair(status, SplitWords(Files::Read(logs / "log").value_or(""), "\n"));
    };
    // A missing one is made, for its user alone, and named without links.
    std::filesystem::create_symlink(folder.Path(), folder / "link");
    std::string printed;
    EXPECT_EQ(check(folder / "link/new/data", printed).first, 0);
    EXPECT_EQ(printed, folder / "new/data");
    EXPECT_EQ(ModeOf(folder / "new/data"), 0700);
    EXPECT_EQ(Files::List(folder / "new/data"), std::vector<std::string>{}) << "nothing is made in it";

    // While a stand-in runs there.
    StandIn running;
    EXPECT_EQ(check(running.DataFolder(), printed).first, 0);
    EXPECT_GT(running.Now(), 0);

    ASSERT_EQ(chmod((folder / "new/data").c_str(), 0777), 0);
    const auto [status, lines] = check(folder / "new/data", printed);
    EXPECT_EQ(status, 2);
    EXPECT_THAT(lines, ElementsAre(HasSubstr(": other users may change it")));
    EXPECT_EQ(printed, "");
}

TEST(DataFolder, OneThatOthersMayWriteIsRefusedAndTheUsersOwnOfAnEarlierVersionIsMadePrivate) {
    const TempFolder folder;
    ASSERT_TRUE(Files::Write(folder / "standin.db", ""));
    ASSERT_EQ(chmod((folder / "standin.db").c_str(), 0666), 0);
    const Outcome refused = RunStandIn(folder.Path());
    EXPECT_EQ(refused.status, 2);
    EXPECT_THAT(refused.lines,
                ElementsAre(HasSubstr(folder.Path() + ": it holds standin.db, which other users may change")));
    EXPECT_FALSE(Files::Exists(folder / kAdminKeyFile));

    ASSERT_EQ(chmod(folder.Path().c_str(), 0755), 0);
    ASSERT_EQ(chmod((folder / "standin.db").c_str(), 0644), 0);
    EXPECT_EQ(RunStandIn(folder.Path()).status, 0);
    EXPECT_EQ(ModeOf(folder.Path()), 0700);
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        EXPECT_EQ(ModeOf(entry.path()), 0600) << entry.path();
    }
}

TEST(DataFolder, IsUsedByOneStandInAtATime) {
    StandIn first;
    const std::string key = first.AdminKey();
    const Outcome second = RunStandIn(first.DataFolder());
    EXPECT_EQ(second.status, 2);
    EXPECT_THAT(second.lines, ElementsAre(AllOf(HasSubstr(first.DataFolder()),
                                                HasSubstr(Format("in use by process {0}", first.ProcessId())))));
    EXPECT_EQ(Files::Read(first.DataFolder() + "/" + kAdminKeyFile), key);
    EXPECT_GT(first.Now(), 0) << "the first still answers its admin key";

    // Once it has stopped, the next one may use the folder.
    first.Stop();
    first.Start();
    EXPECT_NE(first.AdminKey(), key);
    EXPECT_GT(first.Now(), 0);
}

}  // namespace
