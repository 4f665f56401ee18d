// The stand-in's chance: the game's own, which a seed can repeat, and the secure kind, which nothing can foretell.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

class Dice {
public:
    explicit Dice(uint64_t seed) : mEngine(seed) {}
    /// With the engine's whole state drawn from the sequence.
    explicit Dice(std::seed_seq& seeds) : mEngine(seeds) {}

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

/// The game's own chance (dice, boxes, quests, rivals), in streams that know nothing of one another: each match has
/// dice of its own, and each request of an account that draws. A stream's dice come from a keyed digest of its name
/// and its count, so what a player sees of their own draws, however many, tells nothing of anybody else's, nor of
/// their own next dice. The key is the seed's, so that the same seed gives the same draws in each stream, or else
/// 256 bits of the system's secure source. For any thread.
class Chance {
public:
    /// Without a seed, from the secure source.
    explicit Chance(std::optional<uint64_t> seed);

    /// The next dice of the account's own stream, whose count the account keeps (`Account::diceDrawn`), so the
    /// stand-in holds nothing for it, and the stream goes on after a restart where it was; a request that is undone
    /// leaves the count as it was, and its dice, which nobody saw, to the next. Inside `Backend::Transact`, as the
    /// account is.
    Dice ForAccount(std::string_view vid, int64_t& drawn);
    /// A new match's.
    Dice ForMatch() { return Draw("match", mMatches++); }

private:
    Dice Draw(std::string_view stream, uint64_t count) const;

    std::array<unsigned char, 32> mKey{};
    std::atomic<uint64_t> mMatches = 0;
};

/// From 0 to `count` - 1, from the system's secure source, whatever the seed: for what lets one player reach
/// another, such as a room number.
int SecureBelow(int count);
/// A key that nobody can guess, whatever the seed.
std::string MakeSecretKey();
