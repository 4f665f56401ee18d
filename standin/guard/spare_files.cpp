#include "standin/guard/spare_files.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

/// One for each worker that reads a file at once, and a few for the database and the rest.
constexpr rlim_t kSpareFiles = 24;

}  // namespace

bool HasRoomForALink(int listener) {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return true;
    // The lowest free descriptor is the one that accepting would take.
    const int lowest = fcntl(listener, F_DUPFD_CLOEXEC, 0);
    if (lowest < 0) return false;
    close(lowest);
    return files.rlim_cur == RLIM_INFINITY || static_cast<rlim_t>(lowest) + kSpareFiles < files.rlim_cur;
}
