/*
 * Brings a real game from the title to a settled lobby, and moves about in it by taps. Each move
 * is followed by a fixed run of frames, so that the next tap meets a screen at rest.
 */
#include "tests/support/lobby_journey.h"

namespace {

/// Longer than any of the lobby's fades and slides.
constexpr int kSettleFrames = 40;

}  // namespace

void LobbyJourney::EnterLobby(Game& game, std::string_view account, std::string_view provider) {
    SignIn(game, provider);
    // After the sign-in and before the wait, so that the lobby loads with these fields.
    mStandIn.Arrange(account);
    WaitForLobby(game);
}

void LobbyJourney::WaitForLobby(Game& game) {
    game.WaitScene("sc_lobby");
    game.WaitShown("prGlobal_Goods/Corner/GP/Touch");
    game.Step(kSettleFrames);
}

void LobbyJourney::GoTo(std::string_view tab) {
    mGame.Tap("Row/Tabs/" + std::string(tab));
    mGame.Step(kSettleFrames);
}

void LobbyJourney::OpenWindow(std::string_view button) {
    mGame.Tap("prBattlePanel/" + std::string(button));
    mGame.Step(kSettleFrames);
}
