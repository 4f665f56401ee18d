#include "tests/support/newcomers_match.h"

#include "platform/core/text.h"
#include "proto/packet_id.h"

namespace {

/// How many events of that index the game has played.
int EventsPlayed(const std::string& log, int index) {
    const std::string mark = Format("ProcessJson : {0} ", index);
    int count = 0;
    for (size_t at = log.find(mark); at != std::string::npos; at = log.find(mark, at + 1)) ++count;
    return count;
}

}  // namespace

NewcomersMatch::NewcomersMatch(uint64_t seed)
    : LobbyJourney({"--seed", std::to_string(seed)}, {"--seed", std::to_string(seed)}) {
    // Nobody else is in this stand-in's queue.
    mStandIn.SetBattle({.rankWaitMs = 0});
    EnterLobby();
}

NewcomersMatch::Outcome NewcomersMatch::Play(Mode mode) {
    mGame.Tap(mode == Mode::Training ? "Matches/Training" : "Matches/Ranked");
    mGame.WaitUntil([](const View& view) { return view.scene == "sc_ingame"; }, 60, true);
    mPlayer.PlayToResult();
    const MatchView match = mStandIn.Match();
    return {.winner = match.winner,
            .mySeat = match.mySeat,
            .turns = match.turn,
            .myHealth = match.Me().health,
            .enemyHealth = match.Enemy().health,
            .myChampion = match.Me().tid,
            .enemyChampion = match.Enemy().tid,
            .refusals = match.refusals.size(),
            .timeOuts = EventsPlayed(mGame.Log(), static_cast<int>(E_PACKET::JSON_TIME_OUT))};
}
