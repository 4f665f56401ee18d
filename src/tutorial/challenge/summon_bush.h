// The rules of the bush stages: hold every bush with a minion, while a meteor strikes whatever stands in the open.
#pragma once

#include "tutorial/challenge/batch.h"
#include "tutorial/game_event_processor_sfg_pilot.h"

class sGameEventProcessor_SummonBush {
public:
    static constexpr int kFirstStep = 100903;

    static std::vector<int> Deck() { return {mMinionTID, mSkillTID, kEnemyMinionTID, kFinisherTID}; }
    static challenge::Batch im_ready(eSFGModeType aModeID);
    /// The first turn, which follows the opening's guidance.
    static challenge::Batch HC100903();
    static challenge::Batch dice_cast(int aWantStep, int aDevDice);
    static challenge::Batch summon(int aiCardCID, int aiCellID);
    static challenge::Batch skill(int aiCardCID, int aiSelectIndex);
    static challenge::Batch end_of_turn();

protected:
    /// Sets the state afresh, starts the match and deals the leap and so many minion cards.
    static challenge::Batch Begin(eSFGModeType aModeID, int aiMinionCards);
    static void PlaceEnemies(challenge::Batch& aBatch);
    static challenge::Batch FirstTurn(int aiOpponentCell);

private:
    static constexpr int mMinionTID = 20011880, mSkillTID = challenge::kLeapTID;
    static constexpr int kEnemyMinionTID = 20011870, kFinisherTID = 20011860;

    static void _get_cards(challenge::Batch& aBatch, int aiMinionCards);
    static bool isBush(int aiCellID);
    /// The target cell counts as held, because its minion is not on the board yet.
    static bool _check_win_condition(int aiTargetCell);
    /// The player's minions outside the bushes, in the order of their cells.
    static std::vector<Ref<uMinion>> ExposedMinions();
    static void _enemy_get_meteor(challenge::Batch& aBatch);

    static inline std::vector<int> minionCells;
    static inline bool needSkillCard = false;
    static inline int mAccMinID = 0, mAccCardID = 0, mSkillDam = 0, mAccTurn = 0, mMinionHP = 0;
};

/// A bush stage for developers, which starts in the player's turn with no guidance. Only one battle runs at a time, so
/// it shares the other's state.
class sGameEventProcessor_DevTest : public sGameEventProcessor_SummonBush {
public:
    static challenge::Batch im_ready(eSFGModeType aModeID);
    static challenge::Batch HC100903() { return FirstTurn(0); }
};
