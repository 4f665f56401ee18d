#include "standin/guard/spare_files.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>

#include "platform/core/engine_log.h"

namespace {

/// One for each worker that reads a file at once, and a few for the database and the rest.
constexpr rlim_t kSpareFiles = 24;

/// However low the limit, no fewer than this stay free: a pipe or a socket pair takes two at once, and the sanitizers'
/// check of an object's type opens a pipe the first time that it meets the type.
constexpr rlim_t kFewestSpareFiles = 2;

/// The lowest free descriptor when the first caller came: the files that the process holds itself, which links never
/// are. -1 until then.
std::atomic<int> gOwnFiles = -1;

/// At the edge, links come and go one at a time, and each would say it anew: so it is said at most once a minute.
constexpr std::chrono::minutes kBetweenWarnings(1);
std::atomic<std::chrono::steady_clock::rep> gWarnedAt = 0;

bool Answer(bool room) {
    if (room) return true;
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    auto warned = gWarnedAt.load(std::memory_order_relaxed);
    const auto between = std::chrono::steady_clock::duration(kBetweenWarnings).count();
    if ((warned == 0 || now - warned >= between) && gWarnedAt.compare_exchange_strong(warned, now)) {
        EngineLog::Warning("the stand-in is nearly out of files: new callers wait until some links end");
    }
    return false;
}

/// The one rule of what stays free beside the process's own files, the lowest free descriptor when the first caller
/// came: the full spare ones, or under a low limit half of what those files leave, so that as many stay free as links
/// may take and each of them may still read a file; but never fewer than a pipe takes, even if that leaves room for
/// no link at all.
rlim_t SpareFiles(rlim_t limit, rlim_t own) {
    const rlim_t left = limit > own ? limit - own : 0;
    return std::max(kFewestSpareFiles, std::min(kSpareFiles, left / 2));
}

/// The descriptor that the next file or link would take; -1 when there is none.
int LowestFree() {
    const int lowest = open("/", O_PATH | O_CLOEXEC);
    if (lowest >= 0) close(lowest);
    return lowest;
}

}  // namespace

bool HasRoomForALink() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) return true;
    const int lowest = LowestFree();
    if (lowest < 0) return Answer(false);
    int own = -1;
    if (gOwnFiles.compare_exchange_strong(own, lowest)) own = lowest;
    return Answer(static_cast<rlim_t>(lowest) + SpareFiles(files.rlim_cur, own) < files.rlim_cur);
}

bool HasFilesToKeep(int count) {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return false;
    if (files.rlim_cur == RLIM_INFINITY) return true;
    const int lowest = LowestFree();
    // With them among its own, the process would still leave the full spare ones free.
    return lowest >= 0 && SpareFiles(files.rlim_cur, static_cast<rlim_t>(lowest) + count) == kSpareFiles;
}
