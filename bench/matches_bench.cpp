// Fifty whole matches in the real program, headless: their speed against real time, and the memory that stays.
#include <benchmark/benchmark.h>

#include "tests/support/lobby_journey.h"
#include "tests/support/match_player.h"

namespace {

constexpr int kFewMatches = 5, kManyMatches = 50;

class Marathon : LobbyJourney {
public:
    Marathon() {
        mStandIn.SetBattle({.rankWaitMs = 0});
        EnterLobby();
    }

    /// From the lobby and back. Gives the seconds of game time.
    double PlayMatch() {
        const double start = mGame.Look().time;
        while (!mGame.Try("tap", "path", "Matches/Training")) {
            mGame.Key("escape");
            mGame.Step(kFadeFrames);
        }
        // The control channel keeps the log until a wait has passed it, and that would count as growth.
        mGame.WaitLog("WorldScene.openAction");
        mPlayer.PlayToResult();
        mPlayer.LeaveResult();
        WaitForLobby(mGame);
        return mGame.Look().time - start;
    }
    double ResidentMegabytes() const { return mGame.ResidentMegabytes(); }

private:
    static constexpr int kFadeFrames = 60;

    void TestBody() override {}

    MatchPlayer mPlayer{mGame};
};

void Matches(benchmark::State& state) {
    Marathon marathon;
    double gameSeconds = 0;
    for (int played = 0; [[maybe_unused]] auto match : state) {
        gameSeconds += marathon.PlayMatch();
        if (++played == kFewMatches) state.counters["megabytes_after_5"] = marathon.ResidentMegabytes();
    }
    state.counters["megabytes_after_50"] = marathon.ResidentMegabytes();
    state.counters["game_seconds"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(Matches)->Iterations(kManyMatches)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
