/*
 * Adds a fixed step to a 64-bit state and scrambles the sum for each draw, so the seed alone
 * settles the sequence. Each Range call uses one draw, except that an empty integer range uses
 * none.
 */
#include "platform/core/random.h"

#include <fmt/format.h>

#include <random>

uint64_t RandomSource::Next() {
    // SplitMix64.
    uint64_t bits = mState += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int32_t RandomSource::Range(int32_t min, int32_t max) {
    if (max <= min) return min;
    return static_cast<int32_t>(min + static_cast<int64_t>(Next() % static_cast<uint64_t>(int64_t{max} - min)));
}

float RandomSource::Range(float min, float max) {
    // The top 24 bits fit a float exactly, so the factor runs from 0 to 1 - 2^-24.
    return min + (max - min) * (static_cast<float>(Next() >> 40) * 0x1p-24f);
}

std::string NewGuid() {
    std::random_device entropy;
    const uint32_t a = entropy(), b = entropy(), c = entropy(), d = entropy();
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", a, b >> 16, b & 0xfff, (c >> 16 & 0x3fff) | 0x8000,
                       c & 0xffff, d);
}
