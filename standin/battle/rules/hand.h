// Cards between the pile and the hand.
#pragma once

#include <optional>

#include "standin/battle/rules/battle.h"

namespace rules {

/// Each returns the new card's id, or nothing when there is no card or no room for it.
std::optional<int> DrawCard(Battle& battle, int seat);
std::optional<int> ConjureCard(Battle& battle, int seat, int tid);

/// Puts a card of the hand under the pile.
void ReturnCard(Side& side, int cid);
/// Pays for a card and returns it to the pile. A health cost leaves at least 1.
void SpendCard(Side& side, Card card);

bool HandIsFull(const Battle& battle, int seat);
std::vector<int> CardIds(const Side& side);

}  // namespace rules
