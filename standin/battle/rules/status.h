// Units and cards as the game reads them. Every key is written, as an absent one means "unchanged".
#pragma once

#include "standin/battle/rules/battle.h"

namespace rules {

RawJson StatusOf(const Unit& unit);
/// The status, for an event that is about to carry it.
RawJson Tell(Unit& unit);
/// Sends the status of every unit that has changed since it was last told.
void TellChanges(Battle& battle);
void TellChampion(Battle& battle, int seat);

RawJson StatusOf(const Battle& battle, int seat, const Card& card);
std::string HandStatus(const Battle& battle, int seat);
/// The card ids alone.
std::string HandBacks(const Side& side);
/// To its owner only.
void TellHand(Battle& battle, int seat);

}  // namespace rules
