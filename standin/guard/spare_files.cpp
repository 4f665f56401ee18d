#include "standin/guard/spare_files.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>

#include "platform/core/engine_log.h"

namespace {

/// One for each worker that reads a file at once, and a few for the database and the rest; under a very low limit, a
/// quarter of it, so that some links are still taken.
constexpr rlim_t kSpareFiles = 24;

/// Said once each time that the listeners stop taking links, not at each try.
std::atomic<bool> gFull = false;

bool Answer(bool room) {
    if (!room && !gFull.exchange(true)) {
        EngineLog::Warning("the stand-in is nearly out of files: new callers wait until some links end");
    } else if (room && gFull.load(std::memory_order_relaxed)) {
        gFull = false;
    }
    return room;
}

}  // namespace

bool HasRoomForALink(int listener) {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) return true;
    // The lowest free descriptor is the one that accepting would take.
    const int lowest = fcntl(listener, F_DUPFD_CLOEXEC, 0);
    if (lowest < 0) return Answer(false);
    close(lowest);
    return Answer(static_cast<rlim_t>(lowest) + std::min(kSpareFiles, files.rlim_cur / 4) < files.rlim_cur);
}
