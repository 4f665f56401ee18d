#include "tests/support/newcomers_match.h"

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
            .refusals = match.refusals.size()};
}
