// A new player's match against the automatic player, from a fresh install, played as a newcomer would play it.
#pragma once

#include "tests/support/lobby_journey.h"
#include "tests/support/match_player.h"

/// The game and the stand-in share one seed, so that the same seed plays the same match.
class NewcomersMatch : LobbyJourney {
public:
    enum class Mode { Training, Ranked };

    struct Outcome {
        std::optional<int> winner;  ///< A seat, or -1 for a draw.
        int mySeat = 0;
        int turns = 0;
        int myHealth = 0;
        int enemyHealth = 0;
        int myChampion = 0;
        int enemyChampion = 0;
        size_t refusals = 0;  ///< Requests that the server refused.
        int timeOuts = 0;     ///< Turns and mulligans that the player left to run out.

        bool IsVictory() const { return winner == mySeat; }
    };

    explicit NewcomersMatch(uint64_t seed);

    /// With the champion and the deck that a new account is given, from the lobby to the result.
    Outcome Play(Mode mode);

private:
    void TestBody() override {}

    MatchPlayer mPlayer{mGame, "prIngameResult_0731", MatchPlayer::Style::Simple};
};
