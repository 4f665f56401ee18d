// Plays a match in the real program by taps and drags alone, choosing from what the screen shows.
#pragma once

#include "tests/support/game.h"

class MatchPlayer {
public:
    /// What the screen asks of the player.
    enum class Prompt { Nothing, Mulligan, Dice, Shop, Target, Cell, Card, EndTurn, Result };

    /// An offline battle has a result popup of another name.
    explicit MatchPlayer(Game& game, std::string result = "prIngameResult_0731")
        : mGame(game), mResult(std::move(result)) {}

    /// Lets a moment pass, and looks.
    Prompt Peek();
    /// Peeks until something is asked. Throws when nothing is for minutes.
    Prompt Await();
    /// A result is left on the screen.
    void Answer(Prompt prompt);
    void PlayToResult();
    /// Taps through the result, until the lobby has come back.
    void LeaveResult();

private:
    bool IsShown(std::string_view path);
    /// Those in the last look whose path holds the text and that a tap would reach.
    std::vector<Vector2> Touchable(std::string_view part, std::string_view name = "") const;
    void TapOneOf(const std::vector<Vector2>& places);
    void Shop();
    void DragNextCard();

    Game& mGame;
    std::string mResult;
    View mView;
    size_t mTaps = 0;
    size_t mCardsTried = 0;
};
