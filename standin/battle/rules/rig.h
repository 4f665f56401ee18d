// What a test can fix about a match before it starts.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/core/fields.h"

struct SeatRig {
    std::vector<int> hand = {};   ///< The opening hand's card TIDs, from the deck or not.
    std::vector<int> draws = {};  ///< The cards that are drawn first after it.
    std::vector<int> dice = {};   ///< The first rolls, whatever the gauge says.
    std::optional<int> health = {};
    int gold = 0;

    FIELDS(hand, draws, dice, health, gold);
};

struct MatchRig {
    std::optional<int> firstSeat = {};
    bool mulligan = true;
    int maxTurn = 30;  ///< Both players' turns together.
    std::array<SeatRig, 2> seats = {};

    FIELDS(firstSeat, mulligan, maxTurn, seats);
};
