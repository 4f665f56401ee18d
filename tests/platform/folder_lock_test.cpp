/*
 * Checks that a folder has one FolderLock at a time, through a file named "lock" that carries the
 * holder's process id, and what a refusal says. Forked children supply ids of processes that have
 * ended or still run, and a plain descriptor under flock plays a foreign holder. Taking the lock
 * also clears leftover temporaries, so those tests compare the folder's whole listing.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>

#include "platform/app/app.h"
#include "platform/core/files.h"
#include "platform/core/folder_lock.h"
#include "platform/core/text.h"
#include "tests/support/engine_test.h"
#include "tests/support/other_user.h"

using namespace testing;

namespace {

TEST(FolderLock, IsHeldByOneAtATimeAndNamesItsHolder) {
    const TempFolder folder;
    {
        const FolderLock first(folder.Path());
        EXPECT_EQ(Files::Read(folder / "lock"), Format("{0}\n", getpid()));
        EXPECT_EQ(ModeOf(folder / "lock"), 0600);
        try {
            // The second attempt comes from the same process and must be refused all the same;
            // locks counted per process, as those of fcntl are, would let it through.
            const FolderLock second(folder.Path());
            ADD_FAILURE() << "a second holder";
        } catch (const FolderInUse& refused) {
            // The holder is the bare id, without the newline that ends it in the file.
            EXPECT_EQ(refused.holder, std::to_string(getpid()));
            EXPECT_EQ(std::string(refused.what()),
                      Format("the data folder {0} is in use by process {1}", folder.Path(), getpid()));
        }
    }
    EXPECT_NO_THROW(FolderLock{folder.Path()}) << "once the first has let it go";

    // Not through a link, which would have it stand in some other file.
    const TempFolder elsewhere;
    std::filesystem::remove(folder / "lock");
    ASSERT_TRUE(Files::Write(elsewhere / "file", "kept"));
    std::filesystem::create_symlink(elsewhere / "file", folder / "lock");
    EXPECT_THROW(FolderLock{folder.Path()}, std::runtime_error);
    EXPECT_EQ(Files::Read(elsewhere / "file"), "kept");
}

TEST(FolderLock, ThatCannotBeTakenSaysWhy) {
    const TempFolder folder;
    const TempFolder elsewhere;
    std::filesystem::create_symlink(elsewhere.Path(), folder / "lock");
    try {
        const FolderLock lock(folder.Path());
        ADD_FAILURE() << "taken through a link";
    } catch (const std::runtime_error& refused) {
        // The link leads to a folder, yet the message must speak of the link, not of what lies
        // behind it.
        EXPECT_EQ(std::string(refused.what()), Format("cannot open {0}: it is a link", folder / "lock"));
    }
    std::filesystem::remove(folder / "lock");
    std::filesystem::create_directory(folder / "lock");
    try {
        const FolderLock lock(folder.Path());
        ADD_FAILURE() << "taken as a folder";
    } catch (const std::runtime_error& refused) {
        // The system's own text is asked for here, since its wording can differ with the C library
        // and the locale.
        EXPECT_EQ(std::string(refused.what()), Format("cannot open {0}: {1}", folder / "lock", std::strerror(EISDIR)));
    }
}

/// The id of a process that has run and is gone.
pid_t GonePid() {
    const pid_t child = fork();
    // _exit skips the exit handlers and buffered output that the child copied from the test
    // program.
    if (child == 0) _exit(0);
    // Until it is waited for, an ended child keeps its id as a zombie and would still look
    // present.
    waitpid(child, nullptr, 0);
    return child;
}

TEST(FolderLock, ANewFileTakesTheFolderFromADescriptorLeftFromWhenOthersCouldReadItButNotFromARunningHolder) {
    const TempFolder folder;
    // The lock of a holder that is gone, open to others as an earlier version left it, and held by what another
    // user opened of it then.
    const std::string gone = Format("{0}\n", GonePid());
    ASSERT_TRUE(Files::Write(folder / "lock", gone));
    ASSERT_EQ(chmod((folder / "lock").c_str(), 0644), 0);
    const int taken = open((folder / "lock").c_str(), O_RDONLY | O_CLOEXEC);
    // flock asks for no write access, so a descriptor opened for reading alone can hold the
    // folder's lock.
    ASSERT_EQ(flock(taken, LOCK_EX | LOCK_NB), 0);
    // The id in the file belongs to a process that is gone, but the lock on the file still counts.
    EXPECT_THROW(FolderLock{folder.Path()}, FolderInUse);
    {
        // A new file takes the name "lock", while the lock held through the old descriptor stays
        // with the old file. This is allowed because the process named in the old file no longer
        // runs.
        const FolderLock lock(folder.Path(), FolderLock::File::New);
        EXPECT_EQ(Files::Read(folder / "lock"), Format("{0}\n", getpid()));
        EXPECT_EQ(ModeOf(folder / "lock"), 0600);
        EXPECT_THROW(FolderLock{folder.Path()}, FolderInUse) << "the new one is held";
        // A program of this user that runs holds the folder whatever its lock file.
        EXPECT_THROW((FolderLock{folder.Path(), FolderLock::File::New}), FolderInUse);
    }
    std::string read(32, '\0');
    read.resize(std::max<ssize_t>(0, pread(taken, read.data(), read.size(), 0)));
    EXPECT_EQ(read, gone) << "the old file holds nothing of the new holder";
    EXPECT_THAT(Files::List(folder.Path()), ElementsAre("lock")) << "no temporary is left";
    close(taken);
}

TEST(FolderLock, ClearsTheWritesThatKilledProcessesLeftAndNoOtherFile) {
    const TempFolder folder;
    // The parent process outlives the test, so its id stands for a program that is running.
    const pid_t gone = GonePid(), runs = getppid();
    // Leftovers end in a process id, a dash, a serial number and ".tmp", and are looked for in
    // subfolders too.
    const std::vector<std::string> left = {Format("prefs.json.{0}-0.tmp", gone), Format("bundles/b1.{0}-12.tmp", gone)};
    // A game on a folder inside this one, the next write of this process, and files that only look alike.
    const std::vector<std::string> kept = {Format("other/files/prefs.json.{0}-0.tmp", runs),
                                           Format("prefs.json.{0}-3.tmp", getpid()),
                                           "notes.tmp",
                                           Format("plain.{0}.tmp", gone),
                                           Format("a.{0}-x.tmp", gone),
                                           Format("a.{0}-1.tmp.part", gone),
                                           "prefs.json"};
    for (const auto& names : {left, kept}) {
        for (const std::string& name : names) ASSERT_TRUE(Files::Write(folder / name, "x"));
    }
    const FolderLock lock(folder.Path());
    std::vector<std::string> expected = kept;
    // Taking the lock makes this file, so it joins those that were kept.
    expected.push_back("lock");
    std::ranges::sort(expected);
    EXPECT_EQ(Files::List(folder.Path()), expected);
}

TEST(FolderLock, NamesTheHoldersProgramEvenOnceItsFileIsReplaced) {
    // A game that runs while its program is built again is still a game.
    const TempFolder folder;
    std::filesystem::copy_file("/bin/sleep", folder / "napper");
    // The pipe closes when the child has started its program.
    int started[2];
    // Close-on-exec makes a successful execl shut the child's writing end, which the parent sees
    // as the end of the pipe.
    ASSERT_EQ(pipe2(started, O_CLOEXEC), 0);
    const pid_t napper = fork();
    if (napper == 0) {
        execl((folder / "napper").c_str(), "napper", "30", nullptr);
        _exit(1);
    }
    // The parent's own writing end must go first, or the read below would wait for ever.
    close(started[1]);
    char ignored;
    EXPECT_EQ(read(started[0], &ignored, 1), 0);
    close(started[0]);
    // Linux adds " (deleted)" to the program path it shows for a process whose file was removed;
    // the name expected below is without it.
    std::filesystem::remove(folder / "napper");
    EXPECT_EQ(FolderInUse(folder.Path(), std::to_string(napper)).program, "napper");
    kill(napper, SIGKILL);
    // Once waited for, the id has no process behind it and so no program name.
    waitpid(napper, nullptr, 0);
    EXPECT_EQ(FolderInUse(folder.Path(), std::to_string(napper)).program, "") << "gone";
    EXPECT_EQ(FolderInUse(folder.Path(), "").program, "");
}

using RunningApp = EngineTest;

TEST_F(RunningApp, HoldsItsDataFolderUntilItShutsDown) {
    // The lock is tried from the app's own process, which is enough to be refused.
    EXPECT_THROW(FolderLock{App::Options().dataDir}, FolderInUse);
}

}  // namespace
