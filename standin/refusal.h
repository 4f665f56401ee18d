// How the stand-in says no.
#pragma once

#include <stdexcept>
#include <string>

/// TIDs of the error table.
enum class ReturnCode {
    ServerFault = 10002,
    NotLoggedIn = 10003,
    BadRequest = 10004,
    /// The box asks the player to come back later, and closes the game.
    ComeBackLater = 10005,
    SignInRefused = 10006,
    /// The box asks the player to try again in a minute, and goes back to the title.
    TryAgainSoon = 10009,
    NotEnoughGp = 11001,
    NotEnoughGems = 11002,
    NotEnoughLegendPoints = 11003,
    NotEnoughCards = 11004,
    NotAvailable = 11005,
    AlreadyOwned = 11006,
    LimitReached = 11007,
    BadReceipt = 11008,
    BadDeck = 11009,
    NameTaken = 12001,
    NameRefused = 12002,
    GuestRename = 12003,
};

/// Ends a request with an error reply, and undoes what it did to accounts.
struct Refusal : std::runtime_error {
    Refusal(ReturnCode returnCode, const std::string& reason) : std::runtime_error(reason), code(returnCode) {}

    ReturnCode code;
};

inline void Require(bool condition, ReturnCode otherwise, const char* reason) {
    if (!condition) throw Refusal(otherwise, reason);
}
