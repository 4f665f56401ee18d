// The automatic player. It looks no further than the card in front of it, so it can be beaten.
#pragma once

#include "frame/constants_battle.h"
#include "standin/battle/rules/match.h"

namespace rules {

/// How well it plays. The default is its best.
struct Craft {
    int highestGrade = E_CARD_GRADE::e_LEGEND;  ///< Of the cards that it drafts.
    int shopPercent = 100;                      ///< Of its stops at the shop on which it buys something.
};

/// Four of the champion's skills and six minions, three of them of one tribe, up to an `E_CARD_GRADE`.
Lineup DraftLineup(const Tables& tables, Dice& dice, int champion, int highestGrade);

/// Makes one request for a seat that the match is waiting for. An idle player only rolls and passes.
void PlayOneMove(Match& match, int seat, Dice& dice, bool idle = false, const Craft& craft = {});

}  // namespace rules
