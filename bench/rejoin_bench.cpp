// Rejoins in the real program, headless: a plain one, and one whose rejoin info names 45,000 minions more than the
// match has. The game's peak memory and its slowest step after each, against those of the plain rejoin.
#include <benchmark/benchmark.h>

#include "platform/core/text.h"
#include "proto/server_messages.h"
#include "tests/support/meddled_match.h"

namespace {

constexpr int kMoreMinions = 45000;
constexpr int kMinionTID = 20010310;
constexpr double kPatienceSeconds = 120;
constexpr std::string_view kRejoinFailed = "Your match could not be rejoined.\nYou will go to the lobby.";

// Both rejoins take the same course: throw away the slowest step so far, cut the link, wait for
// the outcome, then read the figures. The slowest step therefore belongs to that rejoin alone.
class Rejoins : public MeddledMatch {
public:
    Rejoins() {
        EnterThroughLink();
        StartMatch();
        PlayToDice();
    }

    struct Figures {
        double slowestStep = 0, peakMegabytes = 0;
    };

    /// Until the player may roll again.
    Figures PlainRejoin() {
        (void)mGame.TakeSlowestStep();
        CutAndRejoin();
        // Waits for the rejoin info to be handled before looking at the scene and the dice.
        mGame.WaitLog("uInGameScene::Process_SNP_RECONN_INFO", kPatienceSeconds);
        mGame.WaitScene("sc_toss", kPatienceSeconds);
        PlayToDice();
        return {mGame.TakeSlowestStep(), mGame.PeakMegabytes()};
    }

    /// Until its box shows.
    Figures SwollenRejoin() {
        (void)mGame.TakeSlowestStep();
        // Changes the rejoin info before the game gets it; the match's own minions stay in the
        // list.
        CutAndRejoin([](pack_SNP_RECONN_INFO& info) {
            SHOT_MINION_STAT minion;
            minion.tid = kMinionTID;
            for (int each = 0; each < kMoreMinions; ++each) {
                // Owners alternate between 0 and 1, and each object id is new: the first minion is
                // 500 of owner 0, the last 45499 of owner 1. All claim cell 3.
                minion.owner = each % 2;
                minion.status = Format(R"({{"oid":{0},"cellpos":3}})", 500 + each);
                info.minions.push_back(minion);
            }
        });
        // Looks for the button every 30 frames, and gives up after 120 seconds of real time, not
        // game time.
        for (const auto start = std::chrono::steady_clock::now(); !mGame.Look().CanTouch("OkRow/Ok");) {
            if (std::chrono::steady_clock::now() - start > std::chrono::duration<double>(kPatienceSeconds))
                mGame.Fail("the rejoin neither fails nor ends");
            mGame.Step(kStepFrames);
        }
        // Another box could have the same button, so only the text proves that this is the
        // expected failure.
        if (!mGame.Look().Shows(kRejoinFailed)) mGame.Fail("another box than that of a rejoin that fails");
        return {mGame.TakeSlowestStep(), mGame.PeakMegabytes()};
    }

private:
    static constexpr int kStepFrames = 30;
    void TestBody() override {}
};

void SwollenRejoin(benchmark::State& state) {
    Rejoins rejoins;
    for ([[maybe_unused]] auto once : state) {
        // The plain rejoin must come first. Peak memory does not fall again, so after the swollen
        // one it would show that one's peak, and the failed rejoin leaves no match to return to.
        const Rejoins::Figures plain = rejoins.PlainRejoin();
        const Rejoins::Figures swollen = rejoins.SwollenRejoin();
        state.counters["plain_peak_mb"] = plain.peakMegabytes;
        state.counters["swollen_peak_mb"] = swollen.peakMegabytes;
        state.counters["memory_ratio"] = swollen.peakMegabytes / plain.peakMegabytes;
        state.counters["plain_slowest_step_ms"] = plain.slowestStep * 1000;
        state.counters["swollen_slowest_step_ms"] = swollen.slowestStep * 1000;
    }
}
// A single iteration, as the swollen rejoin ends the match that the constructor started.
BENCHMARK(SwollenRejoin)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
