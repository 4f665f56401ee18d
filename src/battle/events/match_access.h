// The events' short ways to the match. Server data may name what is not there: the checks log it and say no.
#pragma once

#include "battle/model/game_manager.h"

class uCard;

Ref<sMGRGameUI> MatchUI();
bool IsPlayer(int aiUserID);
bool CheckUser(int aiUserID);
bool CheckCell(int aiCellID);

/// Does nothing for an unknown user.
void LayOutHand(int aiUserID, E_CARD_PHASE aPhase, bool abMove, const Ref<uCard>& aNotMoved = {});
/// The player's hand goes back to its place, with a card that was lifted.
void SettlePlayerHand();
/// Sends a card that has just been inserted at the side to its slot, and gives the seconds that this takes.
float FlyToHand(const Ref<uCard>& aCard);
/// Only the player's cards can be touched. Does nothing for one that has left the hand on its way.
void LandInHand(const uChampion& aChampion, const Ref<uCard>& aCard);
