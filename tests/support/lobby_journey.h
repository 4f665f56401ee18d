// The fixture for journeys that begin in the lobby.
#pragma once

#include "tests/support/journey.h"

/// New accounts have finished every tutorial. Arrange `mStandIn` further, and then call `EnterLobby`.
class LobbyJourney : public Journey {
protected:
    explicit LobbyJourney(const std::vector<std::string>& flags = {}, const std::vector<std::string>& standInFlags = {})
        : Journey(flags, standInFlags) {
        mStandIn.SkipTutorials();
    }

    /// Signs a fresh install in. `account` holds fields of `Account` as JSON, laid over it before the lobby loads.
    void EnterLobby(Game& game, std::string_view account = "{}", std::string_view provider = "Guest");
    void EnterLobby(std::string_view account = "{}", std::string_view provider = "Guest") {
        EnterLobby(mGame, account, provider);
    }
    /// Until the lobby has faded in, after a match or a restart. A popup may cover it.
    static void WaitForLobby(Game& game);

    /// Taps "Champions", "Decks", "Battle", "Community" or "Shop" on the navigator, and waits for the slide.
    void GoTo(std::string_view tab);
    /// Taps a button of the battle panel, such as "Menu/Quests", "Player/Profile" or "Corner/Mail", and waits for the
    /// fade.
    void OpenWindow(std::string_view button);
};
