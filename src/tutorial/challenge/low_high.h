// The rules of the dice stages: go once round the ring without ending a turn on the cell of a minion.
#pragma once

#include "tutorial/challenge/batch.h"
#include "tutorial/game_event_processor_sfg_pilot.h"

class sGameEventProcessor_LowHigh {
public:
    static constexpr int kFirstStep = 100901;

    static std::vector<int> Deck() { return {mMinionTID, mEnemyMinionTID, mSkillTID}; }
    static challenge::Batch im_ready(eSFGModeType aModeID);
    /// The first turn, which follows the opening's guidance.
    static challenge::Batch HC100901();
    static challenge::Batch dice_cast(int aWantStep, int aDevDice);
    static challenge::Batch skill(int aiCardCID, int aiSelectIndex);
    static challenge::Batch end_of_turn();

private:
    static constexpr int mMinionTID = 20010730, mEnemyMinionTID = 20011850, mSkillTID = challenge::kLeapTID;
    static constexpr int minion_pos = 1100;

    static void _get_cards(challenge::Batch& aBatch);
    static void WipeOutEnemies(challenge::Batch& aBatch);

    static inline std::vector<int> minionCells;
    static inline bool needSkillCard = false;
    static inline int mSkillDam = 0, mAccCardID = 0, mUIGroup = 0;
};
