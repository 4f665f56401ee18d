/*
 * Starts the game as a child process with various flags, settings and data folders, and judges it
 * by its exit status, its log and the files it leaves. A refusal is status 2 with a single log
 * line, and several tests also check that the refused game created or changed nothing on disk. The
 * data folder tests prepare owners and modes first and then go through RunGame, while the flag and
 * setting tests build their own command lines. The last two tests turn to the control channel: bad
 * lines, the clock, and the end of input.
 */
#include <sys/stat.h>

#include "platform/core/text.h"
#include "tests/support/game.h"
#include "tests/support/other_user.h"

namespace {

/// Runs the game on the folder, or on its default one, until its input ends, and gives its status and its log.
std::pair<int, std::vector<std::string>> RunGame(const std::string& folder) {
    // The log gets a folder of its own, so the data folder under test holds only what the test or
    // the game put there.
    const TempFolder logs;
    std::vector<std::string> command = {"vellomar", "--headless", "--control", "--scene", "ui_gallery"};
    // An empty name leaves the flag out, and the game then picks its default folder.
    if (!folder.empty()) command.insert(command.end(), {"--data-dir", folder});
    ChildProcess game(command, logs / "log");
    // Under --control the end of input makes the game quit, so a folder that is accepted gives
    // status 0 instead of a wait without end.
    game.CloseInput();
    const int status = game.Wait();
    // A log that cannot be read counts as empty text here.
    return {status, SplitWords(Files::Read(logs / "log").value_or(""), "\n")};
}

TEST(CommandLine, ABadFlagGetsOneLineAndStatusTwo) {
    const TempFolder folder;
    // Besides unknown flags and unusable values, --size comes last with no value after it, and
    // --data-dir repeats a flag that the command already has. 18446744073709551616 is 2^64, one
    // more than 64 bits hold, and would wrap to 0; -1 would wrap to the greatest value.
    for (const char* flag : {"--nonsense", "--size=big", "--set=novalue", "--seed=x", "--content-host=ftp://a",
                             "--scene=nowhere", "--size", "--data-dir=elsewhere",
                             // A seed is a whole number as written, not another that it wraps to or reads as.
                             "--seed=-1", "--seed=18446744073709551616", "--seed=0x10"}) {
        // With no input a game that took the flag ends at once, and says more than one line.
        ChildProcess game({"vellomar", "--headless", "--control", "--data-dir", folder.Path(), flag}, folder / "log");
        game.CloseInput();
        EXPECT_EQ(game.Wait(), 2) << flag;
        EXPECT_EQ(SplitWords(Files::Read(folder / "log").value(), "\n").size(), 1u) << flag;
    }
}

TEST(CommandLine, AWordThatNoFlagTakesIsNamedWithTheNearestFlagBeforeHelpOrAnythingElse) {
    const TempFolder folder;
    using Words = std::vector<std::string>;
    // Only the first entry spells out its type; the braced ones after it take theirs from it. A
    // value joined with = is not part of the name reported: --sise=1024x768 is named as --sise.
    // The entries with --help and --version show that a bad flag wins on either side of them.
    for (const auto& [words, line] : {
             std::pair(Words{"--headless", "--contrl"}, "there is no flag --contrl; the nearest is --control"),
             {{"--headles"}, "there is no flag --headles; the nearest is --headless"},
             {{"--sise", "1024x768"}, "there is no flag --sise; the nearest is --size"},
             {{"--sise=1024x768"}, "there is no flag --sise; the nearest is --size"},
             {{"-headless"}, "there is no flag -headless; the nearest is --headless"},
             {{"--bogus", "--help"}, "there is no flag --bogus"},
             {{"--version", "--bogus"}, "there is no flag --bogus"},
             {{"--headless", "stray"},
              "stray was not expected: the game takes flags only, each value right after its own"},
             {{"--", "--headless"}, "--headless was not expected: the game takes nothing after --"},
             {{"--seed", "1", "--seed=2"}, "--seed is given 2 times; it takes one"},
         }) {
        // Nothing has made this folder yet, so finding it afterwards would mean that the game
        // wrote before it had checked its flags.
        Words command = {"vellomar", "--data-dir", folder / "data"};
        command.insert(command.end(), words.begin(), words.end());
        ChildProcess game(command, folder / "log");
        EXPECT_FALSE(game.ReadLine()) << line << ": nothing on stdout";
        EXPECT_EQ(game.Wait(), 2) << line;
        EXPECT_THAT(SplitWords(Files::Read(folder / "log").value(), "\n"),
                    testing::ElementsAre(std::string("vellomar: ") + line));
        EXPECT_FALSE(Files::Exists(folder / "data")) << line;
    }

    // Help and the version are answered when all else is good.
    for (const Words& words : {Words{"--help"}, {"--headless", "--size", "800x600", "--help", "--"}, {"--version"}}) {
        // A closing -- with nothing after it is accepted here, while a word behind it is refused
        // above.
        Words command = {"vellomar", "--data-dir", folder / "data"};
        command.insert(command.end(), words.begin(), words.end());
        ChildProcess game(command, folder / "log");
        // The last word decides which answer is expected. The version line starts in lower case
        // and the help text with a capital; a list that ends in -- expects the help.
        EXPECT_THAT(game.ReadLine().value_or(""),
                    testing::StartsWith(words.back() == "--version" ? "vellomar " : "Vellomar"));
        EXPECT_EQ(game.Wait(), 0) << words.front();
        EXPECT_FALSE(Files::Exists(folder / "data"));
    }
}

TEST(CommandLine, ASettingThatTheGameCannotUseIsRefusedWithTheValuesItTakes) {
    const TempFolder folder;
    // The second text need only occur somewhere in the line: for Language=zh, "ko, en" is just the
    // start of the list of languages.
    for (const auto& [setting, takes] : {std::pair("Language=Korean", "ko, en, ja, de, fr, ru, es or pt"),
                                         {"Language=zh", "ko, en"},
                                         {"mSceneType=1", "0, 3 or 4"},
                                         {"mServerType=9", "0, 1, 2"},
                                         {"SkipTutorial=yes", "true or false"},
                                         {"TimeZone=Mars/Olympus", "Asia/Seoul"},
                                         {"Clock=soon", "2026-03-01"},
                                         {"StoreFailure=Broke", "PaymentDeclined"}}) {
        ChildProcess game({"vellomar", "--headless", "--data-dir", folder.Path(), "--set", setting}, folder / "log");
        EXPECT_EQ(game.Wait(), 2) << setting;
        const auto lines = SplitWords(Files::Read(folder / "log").value(), "\n");
        ASSERT_EQ(lines.size(), 1u) << setting;
        EXPECT_THAT(lines.front(), testing::AllOf(testing::HasSubstr(setting), testing::HasSubstr(takes)));
    }
}

TEST(CommandLine, ADataFolderThatAnotherUserCouldHavePreparedIsRefusedInOneLineBeforeAnythingIsReadOrWritten) {
    // Files that belong to somebody else cannot be made without a second user, so the test is
    // skipped where there is none.
    const auto other = OtherUser::Find();
    if (!other) GTEST_SKIP() << OtherUser::kWhyNot;
    // A folder open to all, with an identity of the other user's choosing, and the player's own folder with a file
    // that the other user left in it while it was open.
    const OthersFolder planted(*other);
    const std::string identity = R"({"users":[{"id":"u1","secret":"chosen"}]})";
    ASSERT_TRUE(other->Write(planted / "services/identity.json", identity));
    const TempFolder own;
    // The folder is open just long enough for the other user to write into it. Afterwards its own
    // owner and mode look right, and only the owner of what lies inside gives the intrusion away.
    ASSERT_EQ(chmod(own.Path().c_str(), 0777), 0);
    ASSERT_TRUE(other->Write(own / "files/preferences.json", "{}"));
    ASSERT_EQ(chmod(own.Path().c_str(), 0700), 0);

    // Three places where the wrong owner can turn up: the folder itself, an entry inside it, and
    // the parent of a folder that does not exist yet.
    for (const auto& [folder, problem] :
         {std::pair(planted.Path(), std::string("it belongs to another user; use a folder of your own")),
          {own.Path(), "it holds files, which belongs to another user; remove it (rm -r " + own / "files)"},
          {planted / "second",
           "it lies in " + planted.Path() + ", which belongs to another user; use a folder of your own"}}) {
        const auto [status, lines] = RunGame(folder);
        EXPECT_EQ(status, 2) << folder;
        EXPECT_THAT(lines, testing::ElementsAre("vellomar: cannot use the data folder " + folder + ": " + problem));
    }
    // The refusal must come before any write: the identity is unchanged, no file has been added,
    // and the missing folder has not been made.
    EXPECT_EQ(Files::Read(planted / "services/identity.json"), identity);
    EXPECT_EQ(Files::List(planted.Path()), std::vector<std::string>{"services/identity.json"});
    EXPECT_EQ(Files::List(own.Path()), std::vector<std::string>{"files/preferences.json"});
    EXPECT_FALSE(Files::Exists(planted / "second"));

    // The default folder too.
    setenv("XDG_DATA_HOME", planted.Path().c_str(), 1);
    // The child inherits XDG_DATA_HOME, and its default folder is "vellomar" below that.
    const auto [status, lines] = RunGame("");
    // Unset right after the run, so that games started later by this process do not inherit it.
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(status, 2);
    EXPECT_THAT(lines, testing::ElementsAre(testing::HasSubstr(planted / "vellomar")));
    EXPECT_EQ(Files::List(planted.Path()), std::vector<std::string>{"services/identity.json"});
}

TEST(CommandLine, ADataFolderThatOthersMayWriteIsRefusedAndThePlayersOwnOfAnEarlierVersionOpens) {
    const TempFolder folder;
    ASSERT_TRUE(Files::Write(folder / "services/identity.json", "{}"));
    // Only services is open to writing by others, and the message has to name that entry, not just
    // the data folder.
    ASSERT_EQ(chmod((folder / "services").c_str(), 0777), 0);
    const auto [status, lines] = RunGame(folder.Path());
    EXPECT_EQ(status, 2);
    EXPECT_THAT(lines, testing::ElementsAre(testing::EndsWith(
                           ": it holds services, which other users may change; keep them from it (chmod -R go-w " +
                           folder.Path() + ")")));

    // As an earlier version left it, readable by all.
    for (const std::string& each : {folder.Path(), folder / "services"}) ASSERT_EQ(chmod(each.c_str(), 0755), 0);
    ASSERT_EQ(chmod((folder / "services/identity.json").c_str(), 0644), 0);
    // Being readable by others is no ground for refusal; being writable is. The game opens the
    // folder and closes it to others: 0755 becomes 0700 and 0644 becomes 0600. The files folder
    // was not there before, so its mode is the one the game gives a new folder.
    EXPECT_EQ(RunGame(folder.Path()).first, 0);
    for (const char* each : {"", "services", "files"}) EXPECT_EQ(ModeOf(folder / each), 0700) << each;
    EXPECT_EQ(ModeOf(folder / "services/identity.json"), 0600);
}

TEST(CommandLine, AKeyThatNoSettingHasIsRefusedWithTheNearestOne) {
    const TempFolder folder;
    // Keys are matched by case: language is unknown although it differs from Language in one
    // letter only.
    for (const auto& [setting, nearest] :
         {std::pair("language=ko", "the nearest is Language"), {"Nonexistent=1", "there is no setting Nonexistent"}}) {
        ChildProcess game({"vellomar", "--headless", "--data-dir", folder / "data", "--set", setting}, folder / "log");
        EXPECT_EQ(game.Wait(), 2) << setting;
        const auto lines = SplitWords(Files::Read(folder / "log").value(), "\n");
        ASSERT_EQ(lines.size(), 1u) << setting;
        // A key near no known one is offered none.
        EXPECT_THAT(lines.front(), testing::AllOf(testing::HasSubstr(setting), testing::EndsWith(nearest)));
        EXPECT_FALSE(Files::Exists(folder / "data")) << setting;
    }
}

TEST(CommandLine, EverySettingThatTheLocalServicesReadIsTaken) {
    const TempFolder folder;
    // With --help the game ends once its flags and settings have been accepted, so status 0 shows
    // that the setting was taken without a full run.
    for (const char* setting :
         {"SignInOutcome=19", "LinkOutcome=8", "UnlinkOutcome=cancel", "IdTokenOutcome=1", "GoogleOutcome=cancel",
          "FacebookOutcome=error", "PushOutcome=error", "Notifications=denied"}) {
        ChildProcess game({"vellomar", "--headless", "--data-dir", folder / "data", "--set", setting, "--help"},
                          folder / "log");
        EXPECT_EQ(game.Wait(), 0) << setting << ": " << Files::Read(folder / "log").value_or("");
    }
}

TEST(ControlChannel, CountsFramesAndSurvivesBadLines) {
    Game game({"--scene", "ui_gallery"});
    for (const char* line :
         {"nonsense", "[]", "{}", R"({"do":"dance"})", R"({"do":"step","frames":"many"})", R"({"do":"wait"})"}) {
        EXPECT_THAT(game.Send(line), testing::StartsWith(R"({"ok":false,"error":")")) << line;
    }
    // 120 frames make 2 seconds, at 60 frames a second. The refused lines before must not have
    // moved the clock, or the time would be past 2.
    game.Step(120);
    EXPECT_NEAR(game.Look().time, 2, 1e-6);
    // The scene never comes, so the wait uses up its one second and the clock goes from 2 to about
    // 3. The tolerance of 0.02 leaves room for one frame, about 0.017.
    EXPECT_FALSE(game.Try("wait", "scene", "elsewhere", "seconds", 1));
    EXPECT_NEAR(game.Look().time, 3, 0.02);
    // The channel still answers after the bad lines and the failed wait.
    game.WaitScene("ui_gallery");
}

TEST(ControlChannel, TheEndOfInputQuits) {
    const TempFolder folder;
    ChildProcess game({"vellomar", "--headless", "--control", "--data-dir", folder.Path(), "--scene", "ui_gallery"});
    // No quit command is sent; the closed input alone has to end the game, and with status 0.
    game.CloseInput();
    EXPECT_EQ(game.Wait(), 0);
}

}  // namespace
