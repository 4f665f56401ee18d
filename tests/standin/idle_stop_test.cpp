// A stand-in that `./play` started stops by itself once its players have gone, but not while one's match is live.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "tests/standin/battle_client.h"

using namespace testing;

namespace {

using std::chrono::seconds;
using Clock = std::chrono::steady_clock;

/// A player of `./play`, as far as the stand-in can tell: it holds the folder's "players" shared.
class Player {
public:
    explicit Player(const std::string& folder)
        : mFile(open((folder + "/players").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        EXPECT_EQ(flock(mFile, LOCK_SH), 0);
    }
    ~Player() { Leave(); }
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    void Leave() {
        if (mFile >= 0) close(mFile);
        mFile = -1;
    }

private:
    int mFile;
};

/// Whether a stand-in holds the folder's lock.
bool Runs(const std::string& folder) {
    const int file = open((folder + "/lock").c_str(), O_RDONLY | O_CLOEXEC);
    const bool held = file >= 0 && flock(file, LOCK_SH | LOCK_NB) != 0;
    if (file >= 0) close(file);
    return held;
}

/// How long the stand-in ran on, up to the limit.
Clock::duration RunsFor(const std::string& folder, Clock::duration limit) {
    const auto start = Clock::now();
    while (Runs(folder) && Clock::now() - start < limit) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return Clock::now() - start;
}

TEST(IdleStop, OnlyOncePlayersHaveComeAndAllHaveGone) {
    const TempFolder folder;
    std::optional<Player> first(folder.Path()), second(folder.Path());
    ChildProcess standIn(
        {"vellomar-standin", "--data-dir", folder.Path(), "--port", "0", "--stop-when-idle", "300", "--seed", "1"});
    ASSERT_THAT(standIn.ReadLine().value_or(""), StartsWith("listening "));
    first.reset();
    EXPECT_GE(RunsFor(folder.Path(), seconds(1)), seconds(1)) << "one player is left";
    second.reset();
    EXPECT_LT(RunsFor(folder.Path(), seconds(10)), seconds(10));
    EXPECT_EQ(standIn.Wait(), 0);

    // Nor does one that no player has come to yet stop, or one not told to.
    for (const std::vector<std::string>& flags : {std::vector<std::string>{"--stop-when-idle", "0"}, {}}) {
        std::vector<std::string> command = {"vellomar-standin", "--data-dir", folder.Path(), "--port", "0"};
        command.insert(command.end(), flags.begin(), flags.end());
        ChildProcess again(command);
        ASSERT_THAT(again.ReadLine().value_or(""), StartsWith("listening "));
        EXPECT_GE(RunsFor(folder.Path(), seconds(1)), seconds(1));
        if (flags.empty()) {
            Player player(folder.Path());
            player.Leave();
            EXPECT_GE(RunsFor(folder.Path(), seconds(1)), seconds(1));
        }
        EXPECT_EQ(again.Wait(SIGTERM), 0);
    }
}

TEST(IdleStop, ALiveMatchKeepsItForTheGraceAndItsEndStopsItAtOnce) {
    for (const bool giveUp : {false, true}) {
        StandIn standIn({"--stop-when-idle", giveUp ? "300" : "3"});
        Player player(standIn.DataFolder());
        // So that it finds the player at its start, as it finds the one of `./play` that starts it.
        standIn.Stop();
        standIn.Start();
        BattleClient ann{standIn, "ann"};
        ann.StartTraining();
        player.Leave();
        EXPECT_GE(RunsFor(standIn.DataFolder(), seconds(1)), seconds(1)) << "the match is live";
        if (giveUp) ann.Send(pack_LNP_QUIT_ROOM());
        EXPECT_LT(RunsFor(standIn.DataFolder(), seconds(10)), seconds(10)) << giveUp;
    }
}

}  // namespace
