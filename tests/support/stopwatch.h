// Time on the wall clock, as a test measures how long something took.
#pragma once

#include <chrono>

/// The seconds that have passed on the steady clock since then.
inline double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
