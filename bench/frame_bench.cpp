// The cost of a frame with many updating objects and waiting routines, and how it grows.
#include <benchmark/benchmark.h>

#include "platform/app/app.h"
#include "platform/scene/component.h"
#include "tests/support/temp_folder.h"

namespace {

// 10,000 objects thus bring 1,000 waiting routines.
constexpr int kObjectsPerRoutine = 10;

struct Ticker : Component {
    void OnUpdate() override { benchmark::DoNotOptimize(++ticks); }
    // Far longer than any run, so the routine is still waiting in each timed frame.
    Routine CoWait() { co_await Seconds(1e9); }
    int ticks = 0;
};

void Frame(benchmark::State& state) {
    const TempFolder folder;
    AppOptions options;
    options.dataDir = folder.Path();
    options.headless = true;
    App::Init(options);
    const auto root = SceneObject::Create("Root");
    for (int i = 0; i < state.range(0); ++i) {
        const auto ticker = SceneObject::Create("Ticker", root)->AddComponent<Ticker>();
        if (i % kObjectsPerRoutine == 0) ticker->StartRoutine(ticker->CoWait());
    }
    // One untimed frame first, so that the work of the objects' first step stays out of the
    // figures.
    App::Step();
    for (auto _ : state) App::Step();
    // Each argument starts the app anew, so this run must close it; `folder` outlives it.
    App::Shutdown();
}
// Ten times the objects: the two times side by side show the growth.
BENCHMARK(Frame)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

}  // namespace
