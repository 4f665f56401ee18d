// Blows, buffs, deaths and what follows from them.
#pragma once

#include "standin/battle/rules/battle.h"

namespace rules {

/// Returns the damage that got through immunity and shield.
int Hurt(Unit& unit, int damage);
/// A timed buff that the unit has already starts afresh; a lasting bonus adds up.
void PutBuff(Unit& unit, const uAuraBuffTemplate& row);
Unit& PlaceMinion(Battle& battle, int seat, int tid, int level, int cell);

/// One blow each, at the same time.
void Fight(Battle& battle, Unit& attacker, Unit& defender);
/// Springs the enemy's trap on the champion's cell, if there is one.
void SpringTrap(Battle& battle, Unit& champion);

/// A timed buff counts its bearer's turns. A boon ends with the last of them, and a curse lasts until the next.
void AgeBuffs(Battle& battle, int seat);
void EndBoons(Battle& battle, int seat);

/// Ends every action: last words, the removal of the dead, auras, and the news of what changed.
void Settle(Battle& battle);

}  // namespace rules
