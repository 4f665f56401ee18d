#include "net/socket/match_phase.h"

#include <array>

#include "frame/log/debug.h"

namespace {

using enum E_MATCH_PHASE;
using enum E_PACKET;

enum class Times { Once, Any };

/// What a phase takes. An event row names a batch's event kind, or stands for every kind that no row names.
struct Row {
    E_MATCH_PHASE mePhase;
    E_PACKET meFrame;
    std::optional<E_PACKET> meEvent = std::nullopt;
    bool mbOtherEvents = false;
    Times meTimes = Times::Once;
    /// Where taking it leads; the phase stays when it is the same.
    E_MATCH_PHASE meNext = mePhase;
    /// Taken only as the answer to this request, the last that the game sent.
    std::optional<E_PACKET> meAfter = std::nullopt;
};

constexpr Row Frame(E_MATCH_PHASE phase, E_PACKET frame, E_MATCH_PHASE next) {
    return {.mePhase = phase, .meFrame = frame, .meNext = next};
}
/// A queue takes the answer to what it asked, and no other: a ranked player is shown no friend's room.
constexpr Row Answer(E_PACKET answer, E_PACKET request) {
    return {.mePhase = eMP_QUEUED, .meFrame = answer, .meAfter = request};
}
constexpr Row Event(E_MATCH_PHASE phase, E_PACKET event, E_MATCH_PHASE next) {
    return {.mePhase = phase, .meFrame = SNP_COMMON_JSON, .meEvent = event, .meNext = next};
}
/// The turns of a match that has begun: any number of any event but its start and its end.
constexpr Row Turns(E_MATCH_PHASE phase) {
    return {.mePhase = phase, .meFrame = SNP_COMMON_JSON, .mbOtherEvents = true, .meTimes = Times::Any};
}

// Before its start the game drops every event. A start that comes while the match loads, before the game's ready, finds
// no board to begin on: it is held, with what follows it (`uMatchPhase::Hold`), and comes once the ready has gone out.
// A rejoined match has begun, so it takes no start.
constexpr Row kTable[] = {
    Answer(SNP_MATCHING_RANK, LNP_MATCHING_RANK),
    Answer(SNP_MATCHING_TRAINING, LNP_MATCHING_TRAINING),
    Answer(SNP_MATCHING_FRIEND_HOST, LNP_MATCHING_FRIEND_HOST),
    Answer(SNP_MATCHING_FRIEND_GUEST, LNP_MATCHING_FRIEND_GUEST),
    Frame(eMP_QUEUED, SNP_MATCHING_TRANS_CONN, eMP_QUEUED),
    Frame(eMP_QUEUED, SNP_LOAD_BATTLE, eMP_LOADING),
    // Only logged: the start is what the ready waits for.
    Frame(eMP_READY_SENT, SNP_IM_READY, eMP_READY_SENT),
    Event(eMP_READY_SENT, JSON_GAME_START, eMP_INTRO),
    // A match may end before it has begun, as one whose rival never came.
    Event(eMP_READY_SENT, SNP_END_OF_GAME, eMP_ENDING),
    Event(eMP_INTRO, SNP_END_OF_GAME, eMP_ENDING),
    // A server that started while the game loaded says that it is ready after its start.
    Frame(eMP_INTRO, SNP_IM_READY, eMP_INTRO),
    Turns(eMP_INTRO),
    Event(eMP_PLAYING, SNP_END_OF_GAME, eMP_ENDING),
    Turns(eMP_PLAYING),
    // What the same batch brings after the end still plays, up to the result.
    Turns(eMP_ENDING),
    Frame(eMP_REJOINING, SNP_RECONN_INFO, eMP_PLAYING),
};
static_assert(std::size(kTable) <= 32, "the rows taken once are a bitset of 32");

/// The phase that a request leads to.
struct Request {
    E_PACKET meRequest;
    E_MATCH_PHASE meTo;
};

constexpr Request kRequests[] = {
    {LNP_MATCHING_RANK, eMP_QUEUED},        {LNP_MATCHING_TRAINING, eMP_QUEUED},
    {LNP_MATCHING_FRIEND_HOST, eMP_QUEUED}, {LNP_MATCHING_FRIEND_GUEST, eMP_QUEUED},
    {LNP_MATCHING_TRANS_CONN, eMP_QUEUED},  {LNP_IM_READY, eMP_READY_SENT},
    {LNP_RECONN_INFO, eMP_REJOINING},
};

bool Named(int event) {
    return std::ranges::any_of(kTable, [&](const Row& row) { return row.meEvent && ToInt(*row.meEvent) == event; });
}

/// A message that no row names moves nothing: any phase takes it, any number of times.
bool IsFree(E_PACKET frame, std::optional<int> event) {
    return !event && std::ranges::none_of(kTable, [&](const Row& row) { return row.meFrame == frame; });
}

bool Matches(const Row& row, E_PACKET frame, std::optional<int> event, std::optional<E_PACKET> asked) {
    if (row.meAfter && row.meAfter != asked) return false;
    if (row.meFrame != frame || row.meEvent.has_value() + row.mbOtherEvents != event.has_value()) return false;
    if (!event) return true;
    return row.meEvent ? ToInt(*row.meEvent) == *event : !Named(*event);
}

}  // namespace

void uMatchPhase::Sent(E_PACKET aRequest) {
    const auto request = std::ranges::find(kRequests, aRequest, &Request::meRequest);
    if (request == std::end(kRequests)) return;
    // A new match holds nothing over from the load of the last.
    if (request->meTo == eMP_QUEUED) {
        mbHolding = false;
        mHeldOnce.reset();
    }
    if (request->meTo > mePhase) Enter(request->meTo);
    if (request->meTo == mePhase) meAsked = aRequest;
}

std::optional<size_t> uMatchPhase::RowFor(E_MATCH_PHASE aePhase, const std::bitset<32>& aTaken,
                                          std::optional<E_PACKET> aeAsked, E_PACKET aFrame,
                                          std::optional<int> aiEvent) {
    for (size_t each = 0; each < std::size(kTable); ++each) {
        const Row& row = kTable[each];
        if (row.mePhase != aePhase || !Matches(row, aFrame, aiEvent, aeAsked)) continue;
        if (row.meTimes == Times::Once && aTaken[each]) return std::nullopt;
        return each;
    }
    return std::nullopt;
}

bool uMatchPhase::Hold(E_PACKET aFrame, std::optional<int> aiEvent) {
    if (mePhase != eMP_LOADING || aFrame != SNP_COMMON_JSON || !aiEvent) return false;
    if (!mbHolding) {
        if (*aiEvent != ToInt(JSON_GAME_START)) return false;
        Debug::Log("uMatchPhase // the match's start came while it loads : held until the game's ready");
        return mbHolding = true;
    }
    // After its start, what the intro takes: once the ready has gone, the held start leads there.
    const std::optional<size_t> row = RowFor(eMP_INTRO, mHeldOnce, std::nullopt, aFrame, aiEvent);
    if (!row) return false;
    if (kTable[*row].meTimes == Times::Once) mHeldOnce[*row] = true;
    return true;
}

bool uMatchPhase::Takes(E_PACKET aFrame, std::optional<int> aiEvent) const {
    return IsFree(aFrame, aiEvent) || RowFor(aFrame, aiEvent).has_value();
}

bool uMatchPhase::Admits(E_PACKET aFrame, std::optional<int> aiEvent) {
    if (Takes(aFrame, aiEvent)) return true;
    if (!std::exchange(mbDropLogged, true)) {
        Debug::LogWarning(
            Format("@@ Warning : {0}{1} is not taken while {2}, dropped; so is what else this phase "
                   "does not take",
                   aFrame, aiEvent ? Format(" event {0}", *aiEvent) : std::string(), mePhase));
    }
    return false;
}

bool uMatchPhase::Take(E_PACKET aFrame, std::optional<int> aiEvent) {
    if (!Admits(aFrame, aiEvent)) return false;
    if (IsFree(aFrame, aiEvent)) return true;
    const std::optional<size_t> row = RowFor(aFrame, aiEvent);
    if (kTable[*row].meTimes == Times::Once) mTakenOnce[*row] = true;
    if (kTable[*row].meNext != mePhase) Enter(kTable[*row].meNext);
    return true;
}

void uMatchPhase::Move(E_MATCH_PHASE aeFrom, E_MATCH_PHASE aeTo) {
    if (mePhase == aeFrom) Enter(aeTo);
}

void uMatchPhase::Enter(E_MATCH_PHASE aePhase) {
    if (aePhase == mePhase) return;
    Debug::Log(Format("uMatchPhase // {0} -> {1}", mePhase, aePhase));
    mePhase = aePhase;
    meAsked.reset();
    mTakenOnce.reset();
    mbDropLogged = false;
    mbHolding = false;
    mHeldOnce.reset();
}
