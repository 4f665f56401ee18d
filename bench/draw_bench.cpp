// The drawn frame against one screen-sized textured quad, and the cost of a frame without input, on the gallery.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/app/app.h"
#include "platform/render/graphics.h"
#include "platform/scene/scenes.h"
#include "platform/scene/templates.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr int kSettlingFrames = 300;

/// Of this thread only: the driver's own threads are not our code.
thread_local int64_t allocations = 0;

constexpr const char* kOneQuad = R"(
<object name="Baseline">
  <Camera/>
  <MeshRenderer shape="Quad" size="3.5556 2" image="ui/backdrop"/>
</object>)";

/// A headless game at 1280 x 720.
class HeadlessGame {
public:
    HeadlessGame() {
        AppOptions options;
        options.dataDir = mFolder.Path();
        options.headless = true;
        App::Init(options);
    }
    ~HeadlessGame() { App::Shutdown(); }

    static void Settle() {
        for (int frame = 0; frame < kSettlingFrames; ++frame) App::Frame(App::kFrameSeconds);
        Graphics::DrawHidden();
    }

private:
    TempFolder mFolder;
};

void MeasureFrames(benchmark::State& state, bool drawn) {
    HeadlessGame::Settle();
    std::vector<int64_t> counts;
    for (auto _ : state) {
        const int64_t before = allocations;
        App::Frame(App::kFrameSeconds);
        if (drawn) Graphics::DrawHidden();
        counts.push_back(allocations - before);
    }
    std::ranges::sort(counts);
    state.counters["median_allocations"] = static_cast<double>(counts[counts.size() / 2]);
    if (drawn) state.counters["draw_calls"] = Graphics::DrawCalls();
}

void DrawOneQuad(benchmark::State& state) {
    const HeadlessGame game;
    Template::Parse(kOneQuad).Instantiate();
    MeasureFrames(state, true);
}

void Gallery(benchmark::State& state, bool drawn) {
    const HeadlessGame game;
    if (!Scenes::LoadNow("ui_gallery")) return state.SkipWithError("the gallery did not load");
    MeasureFrames(state, drawn);
}

BENCHMARK(DrawOneQuad)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Gallery, Drawn, true)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Gallery, Idle, false)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

void* operator new(size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
