// The game's data folder: what a link in it may lead to, and one game at a time on it.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/core/text.h"
#include "tests/support/journey.h"
#include "tests/support/other_user.h"

using namespace testing;

namespace {

/// The game's status and the lines of its log, once it has ended by itself.
struct Outcome {
    int status = 0;
    std::vector<std::string> lines;
};

/// Runs the game on the folder until its input ends.
Outcome RunGame(std::vector<std::string> flags, const std::string& folder) {
    const TempFolder logs;
    std::vector<std::string> command = {"vellomar", "--headless", "--control", "--data-dir", folder};
    command.insert(command.end(), flags.begin(), flags.end());
    ChildProcess game(command, logs / "log");
    game.CloseInput();
    const int status = game.Wait();
    return {status, SplitWords(Files::Read(logs / "log").value_or(""), "\n")};
}

TEST(DataFolder, OneWhoseServicesLeadToAnotherUsersOpenFolderIsRefusedInOneLineAndWithoutTheLinkItStarts) {
    const auto other = OtherUser::Find();
    if (!other) GTEST_SKIP() << OtherUser::kWhyNot;
    // A folder open to all, with an identity of the other user's choosing, which the player's own link leads to.
    const OthersFolder theirs(*other);
    const std::string identity = R"({"users":[{"id":"u1","secret":"chosen"}]})";
    ASSERT_TRUE(other->Write(theirs / "identity.json", identity));
    const TempFolder folder;
    std::filesystem::create_symlink(theirs.Path(), folder / "services");

    const Outcome refused = RunGame({"--scene", "ui_gallery"}, folder.Path());
    EXPECT_EQ(refused.status, 2);
    EXPECT_THAT(
        refused.lines,
        ElementsAre("vellomar: cannot use the data folder " + folder.Path() + ": it holds services, a link to " +
                    theirs.Path() + ": it belongs to another user; remove the link (rm " + folder / "services)"));
    EXPECT_EQ(Files::List(theirs.Path()), std::vector<std::string>{"identity.json"}) << "nothing written there";
    EXPECT_EQ(Files::Read(theirs / "identity.json"), identity);
    EXPECT_EQ(Files::List(folder.Path()), std::vector<std::string>{}) << "nor here";

    std::filesystem::remove(folder / "services");
    EXPECT_EQ(RunGame({"--scene", "ui_gallery"}, folder.Path()).status, 0);
}

TEST(DataFolder, ALockTakenThroughWhatWasOpenedOfItWhileOthersCouldReadTheFolderBlocksNoGame) {
    const TempFolder folder;
    ASSERT_EQ(RunGame({"--scene", "ui_gallery"}, folder.Path()).status, 0);
    // As an earlier version left it, with the lock of a game that is gone held through what another user opened of it
    // then: an open descriptor is not asked again whether it may read.
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    waitpid(gone, nullptr, 0);
    ASSERT_TRUE(Files::Write(folder / "lock", Format("{0}\n", gone)));
    ASSERT_EQ(chmod(folder.Path().c_str(), 0755), 0);
    ASSERT_EQ(chmod((folder / "lock").c_str(), 0644), 0);
    const int taken = open((folder / "lock").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(taken, LOCK_EX | LOCK_NB), 0);

    const Outcome started = RunGame({"--scene", "ui_gallery"}, folder.Path());
    EXPECT_EQ(started.status, 0);
    EXPECT_THAT(started.lines, Not(Contains(HasSubstr("in use"))));
    close(taken);
}

class DataFolders : public Journey {};

TEST_F(DataFolders, ASecondGameOnAFolderInUseEndsAtOnceInOneLineWhileTheFirstGoesOnAndTwoFoldersPlayTogether) {
    mGame.Step();  // so that it has started
    const Outcome second = RunGame(FlagsFor(mStandIn), mGame.DataDir());
    EXPECT_EQ(second.status, 2);
    EXPECT_THAT(second.lines,
                ElementsAre(AllOf(StartsWith("vellomar: the data folder " + mGame.DataDir() + " is in use by process "),
                                  EndsWith(": to play a second game at the same time, give it a folder of its own "
                                           "with --data-dir DIR"))));
    // The stand-in's folder is no second game's.
    const Outcome onStandIns = RunGame(FlagsFor(mStandIn), mStandIn.DataFolder());
    EXPECT_EQ(onStandIns.status, 2);
    EXPECT_THAT(
        onStandIns.lines,
        ElementsAre(AllOf(StartsWith("vellomar: the data folder " + mStandIn.DataFolder() + " is in use by process "),
                          EndsWith(" (vellomar-standin): give the game a folder of its own with --data-dir DIR"))));

    SignIn();
    mGame.WaitScene("sc_lobby");
    Game another(FlagsFor(mStandIn));
    Journey::SignIn(another);
    another.WaitScene("sc_lobby");
    mGame.WaitScene("sc_lobby");
}

}  // namespace
