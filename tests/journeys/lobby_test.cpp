#include "tests/support/lobby_journey.h"

using namespace testing;

namespace {

using Lobby = LobbyJourney;

TEST_F(Lobby, SigningInLandsOnTheBattlePanel) {
    EnterLobby(R"({"exp":240,"rankPoint":17,"winStreak":2})");
    mGame.Shot("lobby");
    EXPECT_EQ(mGame.Look().TextOf("Player/Level/Label"), "3");
    mGame.Tap("Deck/Current");
    mGame.Step(30);
    mGame.Shot("lobby_decks");
    mGame.Tap("List/Slot1");
    GoTo("Shop");
    mGame.Shot("lobby_shop");
    GoTo("Battle");
    OpenWindow("Menu/Ranking");
    mGame.Shot("lobby_window");
}

}  // namespace
