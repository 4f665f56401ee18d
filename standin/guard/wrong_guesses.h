// How many wrong friend-room numbers each account has given of late.
#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <string>
#include <unordered_map>
#include <utility>

/// Used inside `Backend::Transact`. The guesses of all accounts wait in one queue in the order in which they came, and
/// leave it as they grow older than the window, so that a guess costs the same however many accounts guessed.
class WrongGuesses {
public:
    using Instant = std::chrono::steady_clock::time_point;

    /// The number that the account gave in the window that ends now; older ones are forgotten.
    size_t CountOf(const std::string& vid, Instant now, std::chrono::milliseconds window);
    void Add(const std::string& vid, Instant now);
    /// The accounts that have guessed wrong in the window, as the last count found it.
    size_t Accounts() const { return mCountByVid.size(); }

private:
    std::deque<std::pair<Instant, std::string>> mGuesses;
    std::unordered_map<std::string, size_t> mCountByVid;
};
