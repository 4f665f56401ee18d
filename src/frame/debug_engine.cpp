// The operations of `Debug` that need the running engine. The rest is shared with the stand-in.
#include <mutex>

#include "frame/log/debug.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/game_time.h"

std::string Debug::TakeTimes(std::string_view gap) {
    // The lock spans the clock read as well as the exchange, so a thread with an older time cannot
    // overwrite a newer one.
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    const auto now = static_cast<float>(Time::Real());
    // The exchange stores the new time as it fetches the old: calls at 12.0 and 12.5 give 0.5. The
    // first call measures from 0.
    const float elapsed = now - std::exchange(mPrevTime, now);
    return Format("{0}CurTime : {1}{0}ElapsedTime : {2}", gap, now, elapsed);
}

void Debug::LogTime(const FormatArg& message) {
    // `TakeTimes` runs before `Log` can hush the line, so even an unwritten line restarts the
    // interval.
    Log(message.Print() + TakeTimes(""));
}

void Debug::LogToFilterTime(std::string_view inLog, std::string_view inFilterName) {
    LogToFilter(std::string(inLog) + TakeTimes(" "), inFilterName);
}

void Debug::DrawLine(Vector3 start, Vector3 end, Color color) {
    DebugLines::Add(start, end, color);
}

void Debug::DrawRay(Vector3 start, Vector3 direction, Color color) {
    DrawLine(start, start + direction, color);
}
