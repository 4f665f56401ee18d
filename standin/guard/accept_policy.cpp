#include "standin/guard/accept_policy.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>

#include "platform/io/peer_owner.h"
#include "standin/guard/spare_files.h"
#include "standin/guard/turned_away.h"

namespace AcceptPolicy {

Taken TakeCaller(int listener) {
    if (!HasRoomForALink()) return {.pause = true};
    const int socket = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (socket < 0) return {.pause = errno == EMFILE || errno == ENFILE};
    if (const std::optional<std::string> refusal = RefusalOfCaller(socket)) {
        TurnedAwayLog::Write(*refusal);
        close(socket);
        return {};
    }
    return {.socket = socket};
}

}  // namespace AcceptPolicy
