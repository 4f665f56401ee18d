// Times the frames of whatever is loaded, and counts their allocations and draw calls.
#pragma once

#include <benchmark/benchmark.h>

void MeasureFrames(benchmark::State& state, bool drawn);

/// Runs every benchmark of the program, and then an idle and a drawn frame of the screen that is loaded.
void MeasureThisScreen(const std::string& name);
