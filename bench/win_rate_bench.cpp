// A newcomer's chances: matches from fresh installs against the automatic player, in training and in the first ranked
// league, played simply. Each match has a seed of its own, so the figures do not depend on how many run at once.
// WIN_RATE_MATCHES=N in the environment plays N of each in place of fifty.
#include <benchmark/benchmark.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "platform/core/text.h"
#include "tests/support/newcomers_match.h"

namespace {

using Mode = NewcomersMatch::Mode;

constexpr int kMatchesEach = 50;
/// Other work shares the machine, and each match is two programs.
constexpr int kMatchesAtOnce = 4;
constexpr std::array kModes = {Mode::Training, Mode::Ranked};
constexpr std::array<uint64_t, 2> kFirstSeeds = {1001, 2001};
constexpr std::array<const char*, 2> kNames = {"training", "ranked"};

int MatchesEach() {
    const char* wanted = std::getenv("WIN_RATE_MATCHES");
    return wanted ? std::max(std::atoi(wanted), 1) : kMatchesEach;
}

struct Trial {
    size_t mode = 0;
    uint64_t seed = 0;
    std::optional<NewcomersMatch::Outcome> outcome = {};
};

void PlayAll(std::vector<Trial>& trials) {
    std::atomic<size_t> next = 0;
    std::mutex printing;
    const auto work = [&] {
        for (size_t index; (index = next++) < trials.size();) {
            Trial& trial = trials[index];
            std::string line;
            try {
                trial.outcome = NewcomersMatch(trial.seed).Play(kModes[trial.mode]);
                const auto& outcome = *trial.outcome;
                line = Format(
                    "{0} {1}: {2} after {3} turns, health {4} to {5}, champion {6} against {7}, {8} refused, {9} timed "
                    "out",
                    kNames[trial.mode], trial.seed,
                    outcome.IsVictory()    ? "won"
                    : outcome.winner == -1 ? "drawn"
                                           : "lost",
                    outcome.turns, outcome.myHealth, outcome.enemyHealth, outcome.myChampion, outcome.enemyChampion,
                    outcome.refusals, outcome.timeOuts);
            } catch (const std::exception& error) {
                line = Format("{0} {1}: failed: {2}", kNames[trial.mode], trial.seed,
                              std::string(error.what()).substr(0, 2000));
            }
            const std::lock_guard lock(printing);
            std::fprintf(stderr, "%s\n", line.c_str());
        }
    };
    std::vector<std::jthread> workers;
    for (int i = 0; i < kMatchesAtOnce; ++i) workers.emplace_back(work);
}

void WinRates(benchmark::State& state) {
    std::vector<Trial> trials;
    for (size_t mode = 0; mode < kModes.size(); ++mode) {
        for (int i = 0; i < MatchesEach(); ++i) trials.push_back({mode, kFirstSeeds[mode] + i});
    }
    for ([[maybe_unused]] auto all : state) PlayAll(trials);

    for (size_t mode = 0; mode < kModes.size(); ++mode) {
        int played = 0, won = 0, failed = 0;
        for (const Trial& trial : trials) {
            if (trial.mode != mode) continue;
            trial.outcome ? ++played : ++failed;
            won += trial.outcome && trial.outcome->IsVictory();
        }
        state.counters[Format("{0}_matches", kNames[mode])] = played;
        state.counters[Format("{0}_won", kNames[mode])] = won;
        state.counters[Format("{0}_failed", kNames[mode])] = failed;
        state.counters[Format("{0}_win_rate", kNames[mode])] = played ? static_cast<double>(won) / played : 0;
    }
}
BENCHMARK(WinRates)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
