// Seedable random numbers: the same seed gives the same numbers everywhere.
#pragma once

#include <cstdint>
#include <string>

class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 0) : mState(seed) {}

    uint64_t Next();
    /// From `min` up to but not including `max`; `min` when the range is empty.
    int32_t Range(int32_t min, int32_t max);
    float Range(float min, float max);

private:
    uint64_t mState;
};

/// The game's own source, seeded by `--seed`. Main thread only.
class Random {
public:
    static void Seed(uint64_t seed) { sSource = RandomSource(seed); }
    static int32_t Range(int32_t min, int32_t max) { return sSource.Range(min, max); }
    static float Range(float min, float max) { return sSource.Range(min, max); }

private:
    static inline RandomSource sSource;
};

/// A new identifier in the form 8-4-4-4-12, from the system's entropy and never from a seed.
std::string NewGuid();
