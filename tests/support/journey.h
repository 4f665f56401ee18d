// The fixture for journeys: the real game and its own stand-in.
#pragma once

#include "tests/support/game.h"
#include "tests/support/stand_in.h"

/// The game starts at the title and stands still until it is told to move, so the stand-in can be arranged first.
class Journey : public testing::Test {
public:
    /// For another player: `Game friendly(FlagsFor(mStandIn))`.
    static std::vector<std::string> FlagsFor(const StandIn& standIn, const std::vector<std::string>& more = {});

    /// Takes a fresh install through the title, as a guest or by "Google" or "Facebook", and ends when the server has
    /// been asked for the player's status. Wait for the next scene after it. A later start signs in by itself.
    static void SignIn(Game& game, std::string_view provider = "Guest");

    // Its steps
    static void AcceptTerms(Game& game);
    static void AcceptDownload(Game& game);
    static void ChooseSignIn(Game& game, std::string_view provider = "Guest");

protected:
    /// The flags go to the game. Of two `--set` for one key, the later holds. The stand-in has the seed 1 unless its
    /// own flags give another.
    explicit Journey(const std::vector<std::string>& flags = {}, const std::vector<std::string>& standInFlags = {})
        : mStandIn(standInFlags), mGame(FlagsFor(mStandIn, flags)) {}

    void SignIn(std::string_view provider = "Guest") { SignIn(mGame, provider); }

    /// Quits the game and starts it again on the same data.
    void Restart();

    StandIn mStandIn;
    Game mGame;
};
