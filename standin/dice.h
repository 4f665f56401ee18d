// The stand-in's seeded chance.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

class Dice {
public:
    explicit Dice(uint64_t seed) : mEngine(seed) {}

    /// From 0 to `count` - 1.
    int Below(int count) { return static_cast<int>(mEngine() % static_cast<uint64_t>(count)); }
    uint64_t Seed() { return mEngine(); }

    /// The list must not be empty.
    template <class T>
    const T& Pick(const std::vector<T>& choices) {
        return choices[Below(static_cast<int>(choices.size()))];
    }

private:
    std::mt19937_64 mEngine;
};

/// A key that nobody can guess, whatever the seed.
std::string MakeSecretKey();
