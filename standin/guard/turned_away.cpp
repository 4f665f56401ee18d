/*
 * Counts refusals in one window that all threads share under a mutex; it is renewed only when a
 * refusal comes, not by a timer.
 */
#include "standin/guard/turned_away.h"

#include <fmt/format.h>

#include <chrono>
#include <mutex>

#include "platform/core/engine_log.h"

namespace {

using Clock = std::chrono::steady_clock;

std::mutex guard;
Clock::time_point windowStart;
int named = 0;
long unnamed = 0;

}  // namespace

void TurnedAwayLog::Write(std::string_view line) {
    const std::scoped_lock lock(guard);
    const Clock::time_point now = Clock::now();
    if (now - windowStart >= std::chrono::seconds(1)) {
        // After 12 refusals in one window, 5 were written and this line reports the other 7.
        if (unnamed > 0) EngineLog::Warning(fmt::format("{} more callers were turned away before this one", unnamed));
        windowStart = now;
        named = 0;
        unnamed = 0;
    }
    if (named < kNamedPerSecond) {
        ++named;
        EngineLog::Warning(line);
    } else {
        ++unnamed;
    }
}
