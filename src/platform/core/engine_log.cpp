/*
 * Prints each line to stderr at once and keeps it in a bounded history, while subscribers get
 * their copy later. `Write` queues lines under the mutex from whichever thread logs, and `Deliver`
 * takes the queue and calls the subscribers. The mutex guards everything in the shared state but
 * the subscriber list, so `Subscribe`, `Unsubscribe` and `Deliver` belong on one thread.
 */
#include "platform/core/engine_log.h"

#include <fmt/format.h>

#include <cstdio>
#include <deque>
#include <mutex>
#include <set>

#include "platform/core/callback.h"

namespace {

constexpr size_t kRecentLines = 400;
// Indexed by the value of `LogLevel`, so the order must match that enumeration.
constexpr const char* kLevelNames[] = {"info", "warning", "error", "exception"};

struct LogState {
    std::mutex mutex;
    std::deque<LogLine> recent;
    std::vector<LogLine> undelivered;
    // The transparent comparison lets `contains` take a `string_view` without building a string.
    std::set<std::string, std::less<>> warned;
    // Set by the first `Subscribe` and not cleared again. Until then nothing is queued, so
    // `undelivered` cannot grow with nobody to hear it.
    bool subscribed = false;
    int exceptions = 0;
    CallbackList<const LogLine&> subscribers;
};

/// Never destroyed, since destructors of other statics may log.
LogState& State() {
    static auto& state = *new LogState;
    return state;
}

}  // namespace

void EngineLog::Write(LogLevel level, std::string_view text, std::string_view context) {
    const std::string printed = fmt::format("[{}] {}{}{}\n", kLevelNames[static_cast<int>(level)], text,
                                            context.empty() ? "" : "  @ ", context);
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    std::fwrite(printed.data(), 1, printed.size(), stderr);
    if (level == LogLevel::Exception) ++state.exceptions;
    if (state.recent.size() == kRecentLines) state.recent.pop_front();
    state.recent.push_back({level, std::string(text), std::string(context)});
    if (state.subscribed) state.undelivered.push_back(state.recent.back());
}

void EngineLog::WarningOnce(std::string_view text) {
    {
        const std::lock_guard lock(State().mutex);
        if (State().warned.contains(text)) return;
        State().warned.emplace(text);
    }
    // Outside the block above, as `Write` locks the same mutex, which is not recursive.
    Warning(text);
}

void EngineLog::CurrentException(std::string_view context) {
    try {
        // Rethrown only to learn its type. With no exception being handled, this ends the program.
        throw;
    } catch (const std::exception& exception) {
        Write(LogLevel::Exception, exception.what(), context);
    } catch (...) {
        Write(LogLevel::Exception, "unknown exception", context);
    }
}

void EngineLog::Subscribe(const Callback<void(const LogLine&)>& subscriber) {
    // Lines already queued go to the earlier subscribers first, so the new one hears only later
    // ones.
    Deliver();
    State().subscribers.Add(subscriber);
    const std::lock_guard lock(State().mutex);
    State().subscribed = true;
}

void EngineLog::Unsubscribe(const Callback<void(const LogLine&)>& subscriber) {
    State().subscribers.Remove(subscriber);
}

void EngineLog::Deliver() {
    std::vector<LogLine> lines;
    {
        const std::lock_guard lock(State().mutex);
        // The queue is emptied under the lock but delivered without it, so a subscriber may log;
        // its line waits for the next `Deliver`.
        lines.swap(State().undelivered);
    }
    for (const LogLine& line : lines) State().subscribers(line);
}

std::vector<LogLine> EngineLog::Recent() {
    const std::lock_guard lock(State().mutex);
    return {State().recent.begin(), State().recent.end()};
}

int EngineLog::ExceptionCount() {
    const std::lock_guard lock(State().mutex);
    return State().exceptions;
}
