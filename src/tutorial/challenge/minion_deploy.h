// The rules of the summoning stage: empty the hand in one turn, for the opponent kills whatever was placed before.
#pragma once

#include "tutorial/challenge/batch.h"

class sGameEventProcessor_MinionDeploy {
public:
    static constexpr int kFirstStep = 100902;

    static std::vector<int> Deck() { return {mMinionTID, kStrikeTID, mMinionTID}; }
    static challenge::Batch im_ready();
    /// The first turn, which follows the opening's guidance.
    static challenge::Batch HC100902();
    static challenge::Batch dice_case(int aWantStep, int aDevDice);
    static challenge::Batch summon(int aiCardCID, int aiCellID);
    static challenge::Batch end_of_turn();

private:
    static constexpr int mMinionTID = 20011860, kStrikeTID = 10002060;

    static void _get_3minion_cards(challenge::Batch& aBatch, int aiCount);
    /// The opponent's skill. Gives the minions that it kills.
    static std::vector<int> Strike(challenge::Batch& aBatch);

    static inline int mAccMinID = 0, mAccCardID = 0, mAccTurn = 0;
};
