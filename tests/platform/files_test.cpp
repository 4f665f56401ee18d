/*
 * Checks, on real temporary folders, the modes, access lists, link handling and flush order of
 * what Files writes. The fsync and chmod defined here record or refuse a call and otherwise hand
 * it to the kernel. They share the globals flushed and refuseModeAt with the tests, so a test
 * clears the one or arms the other just before the call it watches.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>

#include "platform/app/device.h"
#include "platform/app/preferences.h"
#include "platform/core/text.h"
#include "platform/services/local_service.h"
#include "tests/support/engine_test.h"
#include "tests/support/other_user.h"

using namespace testing;

namespace {

/// What was flushed to the disk, by the name that it had then.
std::vector<std::string> flushed;

}  // namespace

// Takes the place of the C library's for this program, to see what is flushed and when.
extern "C" int fsync(int descriptor) {
    std::error_code error;
    // The name is taken at the moment of the flush, so a file that is renamed afterwards stays
    // recorded under its temporary name. If the link cannot be read, an empty name is recorded and
    // nothing is thrown.
    flushed.push_back(std::filesystem::read_symlink(Format("/proc/self/fd/{0}", descriptor), error));
    // Goes straight to the kernel, as a call to fsync here would come back to this function.
    return static_cast<int>(syscall(SYS_fsync, descriptor));
}

/// A folder that cannot be made the player's alone once it has been made, as where the folder is not the user's to
/// change: the first call for it fails.
std::string refuseModeAt;

extern "C" int chmod(const char* path, mode_t mode) {
    // The comparison is by exact text, so a path armed without a closing slash does not match one
    // passed with it.
    if (!refuseModeAt.empty() && refuseModeAt == path) {
        // Disarmed at the first match, so that later calls go through and a test can tell from the
        // empty string that the refusal took place.
        refuseModeAt.clear();
        errno = EPERM;
        return -1;
    }
    return static_cast<int>(syscall(SYS_fchmodat, AT_FDCWD, path, mode));
}

namespace {

std::string FolderOf(const std::string& file) {
    return std::filesystem::path(file).parent_path();
}

TEST(Files, AreForTheirUserAloneWhateverTheUmask) {
    // 0277 also takes the owner's write bit: a folder asked for as 0700 would come out as 0500 and
    // a file asked for as 0600 as 0400, so modes passed at creation are not enough.
    for (const mode_t mask : {022, 0, 0277}) {
        TempFolder folder;
        const std::string journal = folder / "services/analytics.log";
        {
            const Umask umask(mask);
            ASSERT_TRUE(Files::Write(folder / "services/kept/identity.json", "{}"));
            ASSERT_TRUE(Files::Append(journal, "one\n"));
            ASSERT_TRUE(Files::MakeFolder(folder / "reports/"));
        }
        for (const char* each : {"services", "services/kept", "reports"})
            EXPECT_EQ(ModeOf(folder / each), 0700) << each;
        EXPECT_EQ(ModeOf(folder / "services/kept/identity.json"), 0600) << mask;
        EXPECT_EQ(ModeOf(journal), 0600) << mask;

        // A journal that an earlier version left open to others.
        ASSERT_EQ(chmod(journal.c_str(), 0644), 0);
        // Appending to a file that exists must tighten it from 0644 to 0600 and still keep its
        // first line.
        ASSERT_TRUE(Files::Append(journal, "two\n"));
        EXPECT_EQ(ModeOf(journal), 0600);
        EXPECT_EQ(Files::Read(journal), "one\ntwo\n");
    }

    const Umask umask(022);
    TempFolder folder;
    // Shared files are left to the umask: 0777 less 022 gives 0755 for the folder, 0666 less 022
    // gives 0644 for the file.
    ASSERT_TRUE(Files::Write(folder / "cdn/tables/Card.txt", "x", {.shared = true}));
    EXPECT_EQ(ModeOf(folder / "cdn/tables"), 0755);
    EXPECT_EQ(ModeOf(folder / "cdn/tables/Card.txt"), 0644);
}

TEST(Files, TakeNoAccessListFromAFolderThatSharesWhatIsMadeInIt) {
    // As `setfacl -d -m u:bob:rwx` shares a folder with bob: left to the kernel, what is made there lets bob in
    // whatever the umask.
    TempFolder folder;
    if (!ShareByDefault(folder.Path(), 4000)) GTEST_SKIP() << "the file system keeps no access lists";
    const Umask umask(077);
    ASSERT_TRUE(Files::Write(folder / "services/kept/identity.json", "{}"));
    ASSERT_TRUE(Files::Append(folder / "services/analytics.log", "one\n"));
    const int lock = Files::OpenPrivateFile(folder / "lock", O_RDWR);
    ASSERT_GE(lock, 0);
    close(lock);
    const int replaced = Files::ReplaceWithNewPrivateFile(folder / "players", O_RDWR);
    ASSERT_GE(replaced, 0);
    close(replaced);
    for (const char* each :
         {"services", "services/kept", "services/kept/identity.json", "services/analytics.log", "lock", "players"}) {
        EXPECT_THAT(AccessListsOf(folder / each), IsEmpty()) << each;
        EXPECT_EQ(ModeOf(folder / each) & 077, 0) << each;
    }
    // So a file that another program makes in one of them, as a shell's redirection does, keeps to the umask.
    const int made = open((folder / "services/made").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    close(made);
    // 0666 less the umask 077 is 0600. Had the folder kept a default access list, the kernel would
    // have passed over the umask.
    EXPECT_EQ(ModeOf(folder / "services/made"), 0600);
    EXPECT_THAT(AccessListsOf(folder / "services/made"), IsEmpty());
}

TEST(Files, AreNotWrittenInAFolderThatCouldNotBeKeptFromOthers) {
    TempFolder folder;
    const Umask umask(0);
    refuseModeAt = folder / "services";
    EXPECT_FALSE(Files::Write(folder / "services/identity.json", "{}"));
    // Shows that the refused chmod was reached, so the failure above comes from it and not from an
    // earlier step.
    EXPECT_EQ(refuseModeAt, "") << "the folder was made";
    EXPECT_FALSE(Files::Exists(folder / "services/identity.json"));
    EXPECT_THAT(Files::List(folder / "services"), IsEmpty()) << "no temporary left behind";

    refuseModeAt = folder / "logs";
    EXPECT_FALSE(Files::Append(folder / "logs/analytics.log", "line\n"));
    EXPECT_FALSE(Files::Exists(folder / "logs/analytics.log"));
}

TEST(Files, AreNotWrittenThroughALinkThatOthersPlaced) {
    TempFolder folder, elsewhere;
    const std::string own = elsewhere / "own.txt", journal = folder / "services/analytics.log",
                      identity = folder / "services/identity.json";
    ASSERT_TRUE(Files::Write(own, "mine") && Files::MakeFolder(folder / "services/"));
    // As a file of another's would be; a write through the link would also make it the player's alone.
    std::filesystem::permissions(own, std::filesystem::perms(0644));
    // Where another user could write, before the folder was tightened: the journal, and the names that the
    // writer gives its temporaries.
    std::filesystem::create_symlink(own, journal);
    for (int serial = 0; serial < 100; ++serial) {
        // With serials 0 to 99 taken, a temporary opened by plain creation would follow its link
        // and overwrite own.txt.
        std::filesystem::create_symlink(own, Format("{0}.{1}-{2}.tmp", identity, getpid(), serial));
    }

    // The journal is written in place, so a link under its name has to be refused. The identity
    // file takes its name by a rename, and so can still be written.
    EXPECT_FALSE(Files::Append(journal, "line\n"));
    EXPECT_TRUE(Files::Write(identity, "{}"));
    EXPECT_EQ(Files::Read(own), "mine");
    EXPECT_EQ(Files::Read(identity), "{}");
    EXPECT_EQ(ModeOf(own), 0644);
}

TEST(Files, APrivateFileIsOpenedForItsUserAloneNotThroughALinkAndCloseOnExec) {
    TempFolder folder, elsewhere;
    // With no umask at work, the private modes below can come only from Files itself.
    const Umask umask(0);
    const std::string file = folder / "players";
    ASSERT_TRUE(Files::Write(file, "before"));
    // As an earlier version left it.
    ASSERT_EQ(chmod(file.c_str(), 0644), 0);
    const int opened = Files::OpenPrivateFile(file, O_RDWR);
    ASSERT_GE(opened, 0);
    EXPECT_EQ(ModeOf(file), 0600);
    // The caller passed O_RDWR alone, so close-on-exec is added by OpenPrivateFile.
    EXPECT_NE(fcntl(opened, F_GETFD) & FD_CLOEXEC, 0);
    close(opened);

    const std::string made = folder / "made";
    // The caller leaves out O_CREAT, yet the file is made; O_EXCL is satisfied because the name is
    // new.
    const int fresh = Files::OpenPrivateFile(made, O_WRONLY | O_EXCL);
    EXPECT_GE(fresh, 0);
    EXPECT_EQ(ModeOf(made), 0600);
    close(fresh);

    ASSERT_TRUE(Files::Write(elsewhere / "own", "kept", {.shared = true}));
    std::filesystem::create_symlink(elsewhere / "own", folder / "link");
    // The open must fail on both passes, so the replacement comes last: it takes the link away.
    for (const auto& replace : {false, true}) {
        errno = 0;
        // O_TRUNC would empty the file behind the link if the link were followed, which the read
        // of "kept" below would show.
        EXPECT_EQ(Files::OpenPrivateFile(folder / "link", O_RDWR | O_TRUNC), -1);
        EXPECT_EQ(errno, ELOOP);
        if (replace) {
            const int replaced = Files::ReplaceWithNewPrivateFile(folder / "link", O_RDWR);
            EXPECT_GE(replaced, 0) << "the link itself is replaced";
            close(replaced);
        }
    }
    EXPECT_EQ(Files::Read(elsewhere / "own"), "kept");
    EXPECT_EQ(ModeOf(elsewhere / "own"), 0666);
}

TEST(Files, WhatWasOpenedOfAReplacedFileHoldsNothingWrittenOrLockedAfterwards) {
    TempFolder folder;
    const std::string file = folder / "players";
    ASSERT_TRUE(Files::Write(file, "before"));
    ASSERT_EQ(chmod(file.c_str(), 0644), 0);
    // This descriptor stays with the old file when the name passes to the new one.
    const int old = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(old, LOCK_SH), 0);

    const int fresh = Files::ReplaceWithNewPrivateFile(file, O_RDWR);
    ASSERT_GE(fresh, 0);
    // On the same file the shared lock above would conflict with this exclusive one; LOCK_NB turns
    // that into a failure instead of a wait without end.
    EXPECT_EQ(flock(fresh, LOCK_EX | LOCK_NB), 0) << "the old file's lock is not the new one's";
    EXPECT_EQ(write(fresh, "after", 5), 5);
    EXPECT_EQ(ModeOf(file), 0600);
    EXPECT_EQ(Files::Read(file), "after");
    std::string read(16, '\0');
    // pread gives -1 on failure, which resize would take as an enormous size.
    read.resize(std::max<ssize_t>(0, pread(old, read.data(), read.size(), 0)));
    EXPECT_EQ(read, "before");
    EXPECT_THAT(Files::List(folder.Path()), ElementsAre("players"));
    close(fresh);
    close(old);
}

using DurableFiles = EngineTest;

TEST_F(DurableFiles, WhatCannotBeFetchedAgainIsOnTheDiskBeforeItTakesTheOldOnesPlace) {
    const std::string preferences = Device::PersistentFolder() + "/preferences.json";
    const std::string identity = LocalService::PathOf("identity.json");
    // Matches a flush made under the temporary name, which is to say before the rename. A flush
    // after it would be recorded under the final name.
    const auto flushedBeforeItsRename = [](const std::string& file) {
        return AllOf(StartsWith(file + "."), EndsWith(".tmp"));
    };
    flushed.clear();
    ASSERT_TRUE(Files::Write(preferences, "{}"));
    EXPECT_THAT(flushed, IsEmpty()) << "what can be fetched again";

    Preferences::SetInt("Conditions_0", 1);
    Step();
    // The file's content is flushed first, then its folder, which holds the rename itself. In the
    // other order a crash could leave the new name on unfinished content.
    EXPECT_THAT(flushed, ElementsAre(flushedBeforeItsRename(preferences), FolderOf(preferences)));
    flushed.clear();
    ASSERT_TRUE(LocalService::SaveKept("identity.json", std::map<std::string, int>{{"users", 1}}));
    // The main file is complete on the disk before its ".last" copy is begun, so the two are never
    // in doubt at once.
    EXPECT_THAT(flushed, ElementsAre(flushedBeforeItsRename(identity), FolderOf(identity),
                                     flushedBeforeItsRename(identity + ".last"), FolderOf(identity)));
    flushed.clear();
    // With the file gone, Id has to write it again, and that write is the one looked for.
    Files::Remove(Device::PersistentFolder() + "/device_id");
    Device::Id();
    EXPECT_THAT(flushed, Contains(flushedBeforeItsRename(Device::PersistentFolder() + "/device_id")));
    EXPECT_THAT(Files::Read(preferences), Optional(HasSubstr("Conditions_0")));
}

}  // namespace
