// The automatic player. It looks no further than the card in front of it, so it can be beaten.
#pragma once

#include "standin/battle/rules/match.h"

namespace rules {

/// Four of the champion's skills and six minions, three of them of one tribe, up to an `E_CARD_GRADE`.
Lineup DraftLineup(const Tables& tables, Dice& dice, int champion, int highestGrade);

/// Makes one request for a seat that the match is waiting for. An idle player only rolls and passes.
void PlayOneMove(Match& match, int seat, Dice& dice, bool idle = false);

}  // namespace rules
