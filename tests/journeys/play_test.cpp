// `./play`: the stand-in that it starts for the players of one user, and the folder that they share.
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <fstream>

#include "platform/core/text.h"
#include "tests/support/child_process.h"
#include "tests/support/lobby_journey.h"
#include "tests/support/other_user.h"
#include "tests/support/virtual_display.h"

using namespace testing;

namespace {

namespace fs = std::filesystem;

/// A copy of the repository's `./play` that builds nothing and starts the programs of this build. The stand-in that
/// it starts stops by itself after a while, should a test end before it can stop it. `afterCheck` is shell that runs
/// once the stand-in has checked its folder, named `$home` there, as another user could act in that moment.
class PlayScript {
public:
    explicit PlayScript(const std::string& afterCheck = ":") {
        const std::string programs = Files::ProgramFolder();
        fs::copy_file(programs + "/tests/../play", Path());
        EXPECT_TRUE(Files::Write(mRoot / "tools/setup.sh", "install_packages() { :; }\nbuild() { :; }\n"));
        fs::create_directories(mRoot / "build/release");
        fs::create_symlink(programs + "/vellomar", mRoot / "build/release/vellomar");
        const std::string standIn = mRoot / "build/release/vellomar-standin";
        EXPECT_TRUE(Files::Write(standIn, Format(R"(#!/bin/sh
program={0}/vellomar-standin
[ "$1" = --check-folder ] || exec timeout 300 "$program" "$@"
checked=$("$program" "$@") || exit
printf '%s\n' "$checked"
home=$(printf '%s\n' "$checked" | sed -n 2p)
{1}
)",
                                                 programs, afterCheck)));
        fs::permissions(standIn, fs::perms::owner_all);
    }

    std::string Path() const { return mRoot / "play"; }

private:
    TempFolder mRoot;
};

/// The process that holds the stand-in's lock, as the file names it, or 0 when none holds it.
pid_t StandInOf(const std::string& folder) {
    const std::string lock = folder + "/lock";
    const int file = open(lock.c_str(), O_RDONLY | O_CLOEXEC);
    const bool held = file >= 0 && flock(file, LOCK_SH | LOCK_NB) != 0;
    if (file >= 0) close(file);
    return held ? ParseInt(Trim(Files::Read(lock).value_or(""))).value_or(-1) : 0;
}

/// The processes, not yet ended, whose command holds the program's path and the data folder.
std::vector<pid_t> Running(const std::string& program, const std::string& dataDir) {
    std::vector<pid_t> found;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const auto pid = ParseInt(entry.path().filename().string());
        if (!pid) continue;
        // Their sizes are not known beforehand.
        const auto read = [&](const char* name) {
            std::ifstream file(entry.path() / name);
            return std::string(std::istreambuf_iterator<char>(file), {});
        };
        const auto words = SplitWords(read("cmdline"), std::string(1, '\0'));
        const std::string stat = read("stat");
        const bool ended = stat.find(") Z") != stat.npos;
        if (!ended && std::ranges::count(words, program) && std::ranges::count(words, dataDir)) {
            found.push_back(*pid);
        }
    }
    return found;
}

/// What in the folder anybody but its user may do anything with.
std::vector<std::string> OpenToOthers(const std::string& folder) {
    std::vector<std::string> open;
    const auto check = [&](const fs::path& path) {
        if ((fs::symlink_status(path).permissions() & (fs::perms::group_all | fs::perms::others_all)) !=
            fs::perms::none)
            open.push_back(path.lexically_relative(folder));
    };
    check(folder);
    for (const auto& entry : fs::recursive_directory_iterator(folder)) check(entry.path());
    return open;
}

TEST(Play, ItsPlayersShareOneStandInWhoseFolderIsTheirUsersAloneWhateverTheUmask) {
    const PlayScript play;
    const TempFolder data;
    const std::string home = data / "vellomar-standin";
    setenv("XDG_DATA_HOME", data.Path().c_str(), 1);
    const Umask umask(0);
    {
        Game first({}, Game::Display::None, play.Path());
        Journey::SignIn(first);
        const pid_t standIn = StandInOf(home);
        EXPECT_GT(standIn, 0);
        Game second({}, Game::Display::None, play.Path());
        Journey::SignIn(second);
        EXPECT_EQ(StandInOf(home), standIn) << "the second joins the first one's";

        EXPECT_EQ(OpenToOthers(home), std::vector<std::string>{});
        if (const auto other = OtherUser::Find()) {
            EXPECT_TRUE(other->Do([&] {
                for (const char* each : {"address", "log", "lock", "start", "players", "standin.db"})
                    if (std::ifstream(home + "/" + each)) throw std::runtime_error(each);
            })) << "another user read the stand-in's files";
        }
    }
    EXPECT_EQ(StandInOf(home), 0) << "the last player to leave stops it";
    EXPECT_EQ(OpenToOthers(home), std::vector<std::string>{});
    unsetenv("XDG_DATA_HOME");
}

TEST(Play, StartsAtOnceWhereTheFolderAboveSharesWhatIsMadeInItAndNoFileOfItsOwnLetsTheOtherUserIn) {
    const PlayScript play;
    const TempFolder data;
    const std::string home = data / "vellomar-standin";
    // As `setfacl -d -m u:bob:rwx ~/.local/share` shares it.
    if (!ShareByDefault(data.Path(), 4000)) GTEST_SKIP() << "the file system keeps no access lists";
    setenv("XDG_DATA_HOME", data.Path().c_str(), 1);
    for (int start = 0; start < 2; ++start) {
        Game game({}, Game::Display::None, play.Path());
        Journey::SignIn(game);
        EXPECT_THAT(OpenToOthers(home), IsEmpty());
        for (const auto& entry : fs::recursive_directory_iterator(home))
            EXPECT_THAT(AccessListsOf(entry.path()), IsEmpty()) << entry.path();
        EXPECT_THAT(AccessListsOf(home), IsEmpty());
    }
    unsetenv("XDG_DATA_HOME");
}

TEST(Play, ReachesTheStandInsFolderAsItWasCheckedAndNotAnotherPutInItsPlace) {
    // What another user could do where the group rule were fooled: swap the folder for one whose lock a stand-in of
    // theirs holds, with its address, to which the game would send the sign-in. What the check that passed warned of
    // is on the terminal too.
    const PlayScript play(R"(echo 'a warning of the check' >&2 && mv "$home" "$home.checked" && mkdir -m 700 "$home" &&
echo 'listening http://127.0.0.1:9' >"$home/address"
flock "$home/lock" sleep 10 </dev/null >/dev/null 2>&1 &
sleep 0.2)");
    const TempFolder data, logs;
    setenv("XDG_DATA_HOME", data.Path().c_str(), 1);
    ChildProcess script({play.Path(), "--headless", "--control"}, logs / "log");
    script.CloseInput();
    EXPECT_EQ(script.Wait(), 1);
    EXPECT_THAT(SplitWords(Files::Read(logs / "log").value_or(""), "\n"),
                ElementsAre("a warning of the check", "The folder " + data / "vellomar-standin" +
                                                          " has changed since it was checked: start again"));
    EXPECT_EQ(Files::List(data / "vellomar-standin.checked"), std::vector<std::string>{}) << "nothing is made there";
    unsetenv("XDG_DATA_HOME");
}

TEST(Play, AMistypedFlagIsNamedWithTheNearestOneBeforeAStandInStarts) {
    const PlayScript play;
    const TempFolder data;
    setenv("XDG_DATA_HOME", data.Path().c_str(), 1);
    // No display either, which is not what is wrong.
    for (const char* display : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(display);
    for (const auto& [flags, nearest] :
         {std::pair(std::vector<std::string>{"--headless", "--contrl"}, "--control"), {{"--headles"}, "--headless"}}) {
        std::vector<std::string> command = {play.Path()};
        command.insert(command.end(), flags.begin(), flags.end());
        ChildProcess script(command, data / "log");
        EXPECT_EQ(script.Wait(), 2) << nearest;
        EXPECT_THAT(SplitWords(Files::Read(data / "log").value_or(""), "\n"),
                    testing::ElementsAre(testing::EndsWith("the nearest is " + std::string(nearest))));
        EXPECT_FALSE(Files::Exists(data / "vellomar-standin")) << nearest;
    }
    // A "--" that ends the flags is good, and what is then wrong is the display.
    ChildProcess ended({play.Path(), "--"}, data / "log");
    EXPECT_EQ(ended.Wait(), 1);
    EXPECT_THAT(Files::Read(data / "log").value_or(""), testing::StartsWith("There is no display"));
    ChildProcess help({play.Path(), "--help"}, data / "log");
    EXPECT_EQ(help.Wait(), 0);
    unsetenv("XDG_DATA_HOME");
}

TEST(Play, AGameKilledInAMatchIsBackInItWhenStartedAgainAndTheStandInStopsOnceItIsOver) {
    const PlayScript play;
    const TempFolder data;
    const std::string home = data / "vellomar-standin";
    setenv("XDG_DATA_HOME", data.Path().c_str(), 1);
    {
        Game game({}, Game::Display::None, play.Path());
        Journey::SignIn(game);
        game.WaitScene("sc_lobby");
        game.Tap("Matches/Training");
        game.WaitUntil([](const View& view) { return view.scene == "sc_ingame"; }, 60, true);
        const pid_t standIn = StandInOf(home);

        // Only the game goes; the script that started it leaves as it would after a crash.
        const auto games =
            Running(fs::canonical(fs::path(play.Path()).parent_path()) / "build/release/vellomar", game.DataDir());
        ASSERT_EQ(games.size(), 1u);
        ASSERT_EQ(kill(games.front(), SIGKILL), 0);
        for (int look = 0; !Running(play.Path(), game.DataDir()).empty(); ++look) {
            ASSERT_LT(look, 100) << "the script did not end";
            usleep(100'000);
        }
        game.Kill();
        EXPECT_EQ(StandInOf(home), standIn) << "the match is live";

        game.Start();
        game.WaitUntil([](const View& view) { return view.scene == "sc_ingame"; }, 60, true);
        EXPECT_EQ(StandInOf(home), standIn);
        game.Tap("Left/Top/Options");
        game.Tap("Body/GiveUp");
        game.WaitText("Defeat");
    }
    EXPECT_EQ(StandInOf(home), 0) << "no match is live, and no game uses it";
    unsetenv("XDG_DATA_HOME");
}

TEST(Play, RefusesAStandInFolderThatAnotherUserCouldSwapBeforeItWritesThere) {
    const auto other = OtherUser::Find();
    if (!other) GTEST_SKIP() << OtherUser::kWhyNot;
    const PlayScript play;
    const OthersFolder theirs(*other);
    // A link of theirs to a folder of the player's, where anyone may make names.
    const TempFolder shared, mine;
    ASSERT_EQ(chmod(shared.Path().c_str(), 01777), 0);
    ASSERT_TRUE(other->Do([&] { fs::create_symlink(mine.Path(), shared / "vellomar-standin"); }));
    // And one further up, on the way to a folder that is missing.
    ASSERT_TRUE(other->Do([&] { fs::create_symlink(mine.Path(), shared / "up"); }));
    for (const std::string& data : {theirs.Path(), shared.Path(), shared / "up/data"}) {
        setenv("XDG_DATA_HOME", data.c_str(), 1);
        const TempFolder logs;
        ChildProcess script({play.Path(), "--headless"}, logs / "log");
        EXPECT_EQ(script.Wait(), 2) << data;
        EXPECT_THAT(SplitWords(Files::Read(logs / "log").value_or(""), "\n"), ElementsAre(HasSubstr("another user")))
            << data;
    }
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(Files::List(theirs.Path()), std::vector<std::string>{});
    EXPECT_EQ(Files::List(mine.Path()), std::vector<std::string>{});
    EXPECT_FALSE(fs::exists(mine / "data")) << "nothing is made on the way";
}

/// Whether a window of that title shows at the centre of the display, where a box opens, within the seconds; when it
/// does, it is closed, as its OK would close it.
bool BoxShows(const std::string& title, int seconds) {
    return std::system(Format(R"sh(for _ in $(seq {0}); do
    eval "$(xdotool mousemove 640 360 getmouselocation --shell)"
    [ "$(xdotool getwindowname "$WINDOW" 2>/dev/null)" = '{1}' ] && exec xdotool windowkill "$WINDOW"
    sleep 0.1
done; exit 1)sh",
                              seconds * 10, title)
                           .c_str()) == 0;
}

TEST(Play, ShowsTheStandInsRefusalInABoxWhereTheGameWouldOpenAWindowAndADisplayThatNeverAnswersHoldsItUpNot) {
    const VirtualDisplay display;
    const PlayScript play;
    const TempFolder data;
    const std::string home = data / "vellomar-standin";
    ASSERT_EQ(mkdir(home.c_str(), 0777), 0);
    ASSERT_EQ(chmod(home.c_str(), 0777), 0);
    setenv("XDG_DATA_HOME", data.Path().c_str(), 1);
    const auto refused = [&](const std::vector<std::string>& flags) {
        std::vector<std::string> command = {play.Path()};
        command.insert(command.end(), flags.begin(), flags.end());
        const TempFolder logs;
        ChildProcess script(command, logs / "log");
        EXPECT_EQ(script.Wait(), 2);
        EXPECT_THAT(SplitWords(Files::Read(logs / "log").value_or(""), "\n"),
                    ElementsAre(AllOf(StartsWith("vellomar-standin: cannot use the data folder " + home),
                                      HasSubstr("chmod -R go-w"))));
    };
    // Run without a window, it says so on the terminal alone: were there a box, it would lie under the next one.
    refused({"--headless"});
    refused({});
    EXPECT_TRUE(BoxShows("Vellomar", 30));
    EXPECT_FALSE(BoxShows("Vellomar", 1)) << "a box for the game without a window";

    // A display that takes the connection and never answers.
    ASSERT_EQ(kill(display.Id(), SIGSTOP), 0);
    refused({});
    ASSERT_EQ(kill(display.Id(), SIGCONT), 0);
    EXPECT_TRUE(BoxShows("Vellomar", 30)) << "once it answers";

    // Started from a launcher that leaves it no terminal at all, not even a stderr to write the refusal to.
    ChildProcess launched({"/bin/sh", "-c", R"(exec "$0" <&- >&- 2>&-)", play.Path()});
    EXPECT_EQ(launched.Wait(), 2);
    EXPECT_TRUE(BoxShows("Vellomar", 30)) << "started without a terminal";
    unsetenv("XDG_DATA_HOME");
}

TEST(Play, RunTwiceOnOneDataFolderTheSecondGameSaysHowToPlayASecondAndTheFirstPlaysOn) {
    const PlayScript play;
    const TempFolder data;
    const std::string home = data / "vellomar-standin";
    setenv("XDG_DATA_HOME", data.Path().c_str(), 1);
    Game first({}, Game::Display::None, play.Path());
    first.Step();
    const pid_t standIn = StandInOf(home);
    ASSERT_GT(standIn, 0);
    // The second takes the game's default folder, where the first plays.
    fs::create_symlink(first.DataDir(), data / "vellomar");
    {
        const TempFolder logs;
        ChildProcess second({play.Path(), "--headless", "--control"}, logs / "log");
        second.CloseInput();
        EXPECT_EQ(second.Wait(), 2);
        EXPECT_THAT(SplitWords(Files::Read(logs / "log").value_or(""), "\n"),
                    ElementsAre(AllOf(HasSubstr("vellomar: the data folder " + first.DataDir() + " is in use"),
                                      HasSubstr("--data-dir"))));
    }
    EXPECT_EQ(StandInOf(home), standIn) << "the first one's stand-in goes on";
    Journey::SignIn(first);
    first.WaitScene("sc_lobby");
    unsetenv("XDG_DATA_HOME");
}

/// All that a descriptor reads of its file, also once its name has gone.
std::string ReadAll(int descriptor) {
    return Files::Read(Format("/proc/self/fd/{0}", descriptor)).value_or("");
}

/// Waits up to ten seconds for the stand-in to have gone; false if it has not.
bool StandInGoes(const std::string& home) {
    const std::string program = Files::ProgramFolder() + "/vellomar-standin";
    for (int look = 0; look < 100; ++look) {
        if (StandInOf(home) == 0 && Running(program, home).empty()) return true;
        usleep(100'000);
    }
    return false;
}

TEST(Play, WhatWasOpenedOfItsFilesWhileTheFolderWasOpenHoldsNoPlayerNoLockAndNoAccountMadeAfterwards) {
    const PlayScript play;
    const TempFolder data;
    const std::string home = data / "vellomar-standin";
    setenv("XDG_DATA_HOME", data.Path().c_str(), 1);
    {
        Game first({}, Game::Display::None, play.Path());
        Journey::SignIn(first);
    }
    ASSERT_TRUE(StandInGoes(home));
    // As an earlier version left it, and what was opened of it then, by another user or any program: an open
    // descriptor is not asked again whether it may read. Each holds the lock that `./play` and the stand-in ask for.
    ASSERT_EQ(chmod(home.c_str(), 0755), 0);
    std::vector<int> taken;
    for (const auto& [name, lock] :
         {std::pair("players", LOCK_SH), {"lock", LOCK_EX}, {"start", LOCK_SH}, {"standin.db", LOCK_SH}}) {
        ASSERT_EQ(chmod((home + "/" + name).c_str(), 0644), 0) << name;
        taken.push_back(open((home + "/" + name).c_str(), O_RDONLY | O_CLOEXEC));
        ASSERT_EQ(flock(taken.back(), lock | LOCK_NB), 0) << name;
    }
    const std::string accounts = ReadAll(taken.back());
    // And what is written in place, which one who opened it would read as it is written.
    std::vector<std::pair<int, std::string>> read;
    for (const char* name : {"address", "log"}) {
        ASSERT_EQ(chmod((home + "/" + name).c_str(), 0644), 0) << name;
        const int file = open((home + "/" + name).c_str(), O_RDONLY | O_CLOEXEC);
        read.emplace_back(file, ReadAll(file));
    }

    {
        Game second({}, Game::Display::None, play.Path());
        Journey::SignIn(second);
        EXPECT_GT(StandInOf(home), 0);
        EXPECT_THAT(OpenToOthers(home), IsEmpty());
    }
    EXPECT_TRUE(StandInGoes(home)) << "the players' file that was taken keeps it";
    EXPECT_EQ(ReadAll(taken.back()), accounts) << "the new player's account can be read";
    for (const auto& [file, before] : read) {
        EXPECT_EQ(ReadAll(file), before) << "a descriptor opened before reads nothing that the new stand-in wrote";
        close(file);
    }
    for (const int each : taken) close(each);
    unsetenv("XDG_DATA_HOME");
}

TEST(Play, ABrowserOpenedFromTheTitleHoldsNothingOfTheGameOrTheStandInWhichStopsWhileItRuns) {
    const VirtualDisplay display;
    const PlayScript play;
    const TempFolder data, browser;
    const std::string home = data / "vellomar-standin";
    setenv("XDG_DATA_HOME", data.Path().c_str(), 1);
    // The desktop's opener, in its place: a browser that stays open.
    const std::string started = browser / "started";
    ASSERT_TRUE(Files::Write(browser / "xdg-open",
                             Format("#!/bin/sh\necho $$ >{0}.part\nmv {0}.part {0}\nexec sleep 60\n", started)));
    fs::permissions(browser / "xdg-open", fs::perms::owner_all);
    const std::string path = std::getenv("PATH");
    setenv("PATH", (browser.Path() + ":" + path).c_str(), 1);
    std::string game;
    pid_t opened = 0;
    {
        Game title({}, Game::Display::Window, play.Path());
        game = title.DataDir();
        title.WaitText("Fair play");
        title.Tap("Terms/Service/Detail");
        title.WaitUntil([&](const View&) {
            opened = ParseInt(Trim(Files::Read(started).value_or(""))).value_or(0);
            std::error_code error;
            return opened > 0 && fs::read_symlink(Format("/proc/{0}/exe", opened), error).filename() == "sleep";
        });
        title.Quit();
    }
    setenv("PATH", path.c_str(), 1);
    EXPECT_TRUE(StandInGoes(home)) << "the browser keeps it";
    EXPECT_EQ(kill(opened, 0), 0) << "the browser still runs";
    // Beyond the standard three, which the game was given.
    std::vector<std::string> held;
    for (const auto& entry : fs::directory_iterator(Format("/proc/{0}/fd", opened))) {
        std::error_code error;
        if (ParseInt(entry.path().filename().string()).value_or(0) > 2)
            held.push_back(fs::read_symlink(entry.path(), error).string());
    }
    kill(opened, SIGTERM);
    EXPECT_THAT(held, IsEmpty()) << home << " " << game;
    unsetenv("XDG_DATA_HOME");
}

}  // namespace
