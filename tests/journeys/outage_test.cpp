// The network of an ordinary home goes away under a player who waits for a rival: for half a minute, as in a Wi-Fi
// roam or a hotspot that drops, or for good. The test, the stand-in and the game share a network of their own, whose
// loopback the test takes down and brings up again.
#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/core/text.h"
#include "tests/support/lobby_journey.h"
#include "tests/support/stopwatch.h"

namespace {

using Clock = std::chrono::steady_clock;

/// Moves this thread into a network of its own, with loopback up, before the stand-in and the game are started from
/// it, and back into the machine's at the end.
class NetworkOfItsOwn {
protected:
    NetworkOfItsOwn() {
        if (mMachines < 0 || unshare(CLONE_NEWNET) != 0 || !Loopback(true))
            mWhyNot = "cannot make a network of its own with loopback up: this journey needs root and ip";
    }
    ~NetworkOfItsOwn() {
        if (mMachines < 0) return;
        setns(mMachines, CLONE_NEWNET);
        close(mMachines);
    }

    static bool Loopback(bool up) { return std::system(up ? "ip link set lo up" : "ip link set lo down") == 0; }

    std::string mWhyNot;

private:
    const int mMachines = open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
};

/// The lost link's box of the matching popup, in its Korean text.
constexpr std::string_view kLostLink = "서버와 연결이 끊어졌습니다";

class Outage : protected NetworkOfItsOwn, public LobbyJourney {
protected:
    /// In the ranked queue, once the server has answered: the link owes nothing until a rival comes.
    void Queue(int rivalAfterMs) {
        mStandIn.SetBattle({.rankWaitMs = rivalAfterMs});
        EnterLobby();
        mGame.Tap("Matches/Ranked");
        // Its first frame is the answer.
        mGame.WaitLog("uSockModule::CreatePacket", 60);
    }
    /// Runs the game at a player's pace for so long, or until the lost link's box shows; gives the seconds that passed.
    double PlayFor(double seconds) {
        const Clock::time_point start = Clock::now();
        while (SecondsSince(start) < seconds && !mGame.Look().Shows(kLostLink)) mGame.Step(30, true);
        return SecondsSince(start);
    }
};

TEST_F(Outage, AQueueOutlastsHalfAMinuteWithoutTheNetworkAndStartsItsMatch) {
    if (!mWhyNot.empty()) GTEST_SKIP() << mWhyNot;
    Queue(45'000);
    ASSERT_TRUE(Loopback(false));
    const double down = PlayFor(30);
    ASSERT_TRUE(Loopback(true));
    EXPECT_GE(down, 30) << "the link was given up";
    mGame.WaitUntil([](const View& view) { return view.scene == "sc_ingame"; }, 60, true);
    mGame.WaitText("Opening hand", 60);
}

// Nothing tells the game that the server is gone but the kernel's probes, which it answers no more.
TEST_F(Outage, AQueueWhoseNetworkIsGoneForGoodEndsWithTheLostLinksBox) {
    if (!mWhyNot.empty()) GTEST_SKIP() << mWhyNot;
    Queue(BattleSettings::kNoLimit);
    ASSERT_TRUE(Loopback(false));
    const double noticed = PlayFor(120);
    std::cout << Format("the lost link was noticed after {0} s\n", noticed);
    EXPECT_TRUE(mGame.Look().Shows(kLostLink));
    EXPECT_GT(noticed, 40);
    EXPECT_LT(noticed, 90);
    mGame.Shot("outage_lost_link");
}

}  // namespace
