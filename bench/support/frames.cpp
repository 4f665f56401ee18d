/*
 * Times single frames of the loaded screen and reports their median allocations, which the
 * replaced global operator new counts per thread. MeasureThisScreen registers MeasureFrames twice,
 * idle and drawn, then runs it. Each run lets the screen settle before it reads the counter around
 * every timed frame.
 */
#include "bench/support/frames.h"

#include <algorithm>
#include <cstdlib>

#include "platform/app/app.h"
#include "platform/render/graphics.h"

namespace {

constexpr int kSettlingFrames = 300, kMeasuredFrames = 300;

/// Of this thread only: the driver's own threads are not our code.
thread_local int64_t allocations = 0;

}  // namespace

void MeasureFrames(benchmark::State& state, bool drawn) {
    for (int frame = 0; frame < kSettlingFrames; ++frame) App::Frame(App::kFrameSeconds);
    Graphics::DrawHidden();

    std::vector<int64_t> counts;
    for (auto _ : state) {
        const int64_t before = allocations;
        App::Frame(App::kFrameSeconds);
        if (drawn) Graphics::DrawHidden();
        // The difference is taken before push_back can grow the vector, and the next frame reads
        // the counter afresh, so the vector's own allocations stay out.
        counts.push_back(allocations - before);
    }
    std::ranges::sort(counts);
    state.counters["median_allocations"] = static_cast<double>(counts[counts.size() / 2]);
    if (drawn) {
        state.counters["draw_calls"] = Graphics::DrawCalls();
        state.counters["triangles"] = Graphics::Triangles();
    }
}

void MeasureThisScreen(const std::string& name) {
    for (const bool drawn : {false, true}) {
        benchmark::RegisterBenchmark((name + (drawn ? "/Drawn" : "/Idle")).c_str(), MeasureFrames, drawn)
            ->Iterations(kMeasuredFrames)
            ->UseRealTime()
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RunSpecifiedBenchmarks();
}

void* operator new(size_t size) {
    ++allocations;
    // malloc(0) may return null, which would pass for a failure here, so a size of zero asks for
    // one byte.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
