// Playing cards, and what skills do.
#pragma once

#include "standin/battle/rules/choices.h"

namespace rules {

/// The card, the cell and the choice have been checked.
void PlayMinion(Battle& battle, int seat, Card card, int cell);
void PlaySkill(Battle& battle, int seat, Card card, Choice choice);

/// Fires a minion's skill if the occasion, an `E_EFFECT_FLAG` bit, is its own and it is not stunned.
void Trigger(Battle& battle, Unit& minion, int occasion);

// Parts of a skill or of a trap.
void Strike(Battle& battle, Unit& victim, int damage);
void MarkTarget(Battle& battle, const Unit& unit);

}  // namespace rules
