// A fresh install that finds thousands of small bundles more on the CDN: the time that it takes to the lobby, what it
// writes to the disk on the way, and the memory that it holds, against a fresh install of the content alone.
#include <benchmark/benchmark.h>

#include <chrono>

#include "platform/core/text.h"
#include "platform/core/zip.h"
#include "tests/support/extra_bundles.h"
#include "tests/support/lobby_journey.h"

namespace {

constexpr int kManyBundles = 8000;
/// In seconds of game time.
constexpr double kPatience = 3600;

ExtraBundles::Bundles SmallBundles(int count) {
    ExtraBundles::Bundles bundles;
    for (int i = 0; i < count; ++i) {
        std::string name = Format("extra/bundle{0}", i);
        std::string bytes = WriteZip({{"a.txt", name}});
        bundles.emplace_back(std::move(name), std::move(bytes));
    }
    return bundles;
}

class FreshInstall : ExtraBundles, LobbyJourney {
public:
    explicit FreshInstall(int extraBundles)
        : ExtraBundles(SmallBundles(extraBundles)), LobbyJourney({}, StandInFlags()) {}

    void Report(benchmark::State& state) {
        const auto start = std::chrono::steady_clock::now();
        AcceptTerms(mGame);
        // Headless the game runs flat out, and its waits count frames: thousands of bundles take many.
        mGame.WaitShown("Offer/Download", kPatience);
        mGame.Tap("Offer/Download");
        mGame.WaitShown("SignIn/Guest", kPatience);
        ChooseSignIn(mGame);
        WaitForLobby(mGame);
        state.counters["seconds_to_lobby"] =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.counters["written_megabytes"] = mGame.WrittenMegabytes();
        state.counters["peak_megabytes"] = mGame.PeakMegabytes();
    }

private:
    void TestBody() override {}
};

void ToTheLobby(benchmark::State& state) {
    for ([[maybe_unused]] auto run : state) FreshInstall(static_cast<int>(state.range(0))).Report(state);
}
BENCHMARK(ToTheLobby)->Arg(0)->Arg(kManyBundles)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
