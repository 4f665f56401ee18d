// Plays a match in the real program by taps and drags alone, choosing from what the screen shows.
#pragma once

#include "tests/support/game.h"

class MatchPlayer {
public:
    /// What the screen asks of the player.
    enum class Prompt { Nothing, Mulligan, Dice, Shop, Target, Cell, Card, EndTurn, Result };

    /// Varied tries every card and cell in turn, to reach much of the game. Simple plays as a newcomer would: it keeps
    /// its hand, rolls, plays the first card that it can afford onto the first cell or target that lights up, buys
    /// what the shop offers first when it can, and ends the turn.
    enum class Style { Varied, Simple };

    /// An offline battle has a result popup of another name.
    explicit MatchPlayer(Game& game, std::string result = "prIngameResult_0731", Style style = Style::Varied)
        : mGame(game), mResult(std::move(result)), mStyle(style) {}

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
    /// The first place when the style is simple.
    void TapOneOf(const std::vector<Vector2>& places);
    void Mulligan();
    void Aim();
    void Shop();
    void DragNextCard();
    /// The cards of the hand that glow as usable, from the left.
    std::vector<Vector2> UsableCards();

    Game& mGame;
    std::string mResult;
    Style mStyle;
    View mView;
    size_t mTaps = 0;
    size_t mCardsTried = 0;
};
