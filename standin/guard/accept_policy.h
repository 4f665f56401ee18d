// How the stand-in's listeners take their callers, and whom they drop to make room for one.
#pragma once

#include <chrono>
#include <ranges>

namespace AcceptPolicy {

/// Down to the spare files, a caller who is not taken waits in the listener's queue; trying at once would fail again.
inline constexpr std::chrono::milliseconds kOutOfFilesPause{50};

/// What one try at a listener's next caller came to.
struct Taken {
    int socket = -1;     ///< The caller's connection, when one was taken.
    bool pause = false;  ///< The process has no room for it: the next try waits `kOutOfFilesPause`.
};

/// Takes the next caller off a listening socket that does not block, while the process has room for one more link
/// (`HasRoomForALink`) and is not out of files. A caller of another user of the machine is turned away at once, with a
/// line in the log (`TurnedAwayLog`).
Taken TakeCaller(int listener);

/// Where a link stands once its listener holds as many as it may.
enum class Standing {
    Unheard,  ///< It has not yet said what it wants, as a new caller has not.
    Done,     ///< It has had what it came for, and waits for nothing.
    Busy,     ///< It is being served, or waits for what it asked for.
};

/// Whom a listener that holds as many links as it may ends for a new caller: the oldest link that has not yet said what
/// it wants, or else the oldest that has had what it came for. The end of the links when every one is busy: then the
/// new caller is refused. So connections held open without a word never end a link that is being served, and links
/// kept open after they were served cannot hold every place. `links` are in the order in which they came.
template <std::ranges::forward_range Links, class StandingOf>
std::ranges::iterator_t<Links> LinkToDrop(Links& links, StandingOf standingOf) {
    auto done = std::ranges::end(links);
    for (auto link = std::ranges::begin(links); link != std::ranges::end(links); ++link) {
        const Standing standing = standingOf(*link);
        if (standing == Standing::Unheard) return link;
        if (standing == Standing::Done && done == std::ranges::end(links)) done = link;
    }
    return done;
}

}  // namespace AcceptPolicy
