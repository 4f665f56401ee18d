/*
 * Answers the requests of the summoning stage with batches of records, put together in the order
 * in which they are to be played. im_ready sets the counters that the other methods go on from, so
 * it has to come first. The end of a turn strikes down the minions found on the ring and deals as
 * many cards back, so a hand emptied over several turns never wins. The fight goes on until one
 * summon plays the last card or the strike uses up the champion's health.
 */
#include "tutorial/challenge/minion_deploy.h"

#include "battle/events/match_access.h"
#include "battle/model/champion.h"
#include "battle/model/units.h"
#include "battleview/hud/game_ui_manager.h"
#include "frame/constants_battle.h"
#include "frame/define.h"

using namespace challenge;

namespace {

constexpr int kMana = 3, kFirstTurnMaxMana = 6, kOpeningCards = 3;
constexpr int kMinionAttack = 5, kMinionHp = 7, kStrikeDamage = 10;
constexpr int kGoalGroup = 100;
constexpr int kCentre = _DEFINE::siCenterCellID;

}  // namespace

Batch sGameEventProcessor_MinionDeploy::im_ready() {
    MatchUI()->SetSFGUI(true);
    mAccMinID = 1;
    mAccCardID = 1;
    mAccTurn = 0;

    Batch batch;
    batch.GameStart();
    _get_3minion_cards(batch, kOpeningCards);
    batch.UpdateStat({FreshPlayer(kMana, _DEFINE::siStartCellID), FreshOpponent(kMana, kCentre)});
    batch.TutorialUI(kGoalGroup, kFirstStep);
    return batch;
}

Batch sGameEventProcessor_MinionDeploy::HC100902() {
    Batch batch;
    batch.UpdateStat({FreshPlayer(kMana, 0)});
    batch.StartTurn({kPlayer, 1, kFirstTurnMaxMana, kMana, 0, kCentre});
    batch.DiceOpen();
    return batch;
}

Batch sGameEventProcessor_MinionDeploy::dice_case(int aWantStep, int aDevDice) {
    Batch batch;
    batch.PlainDice(aWantStep, aDevDice);
    return batch;
}

Batch sGameEventProcessor_MinionDeploy::summon(int aiCardCID, int aiCellID) {
    // Counted up before use: im_ready leaves 1, so the first summoned minion gets 2.
    const int id = ++mAccMinID;
    Batch batch;
    batch.UpdateStat({ChangedPlayer(kMana, -1, 0)});
    batch.Summon({kPlayer, id, aiCellID, kMinionAttack, kMinionHp}, aiCardCID,
                 {mMinionTID, E_COST_TYPE::eCT_GOLD, kMinionAttack, kMinionHp});
    // The card being played still counts as part of the hand here, so a count of 1 means that this
    // summon empties it.
    if (Player().CardCount() == 1) batch.FinishingShot(id);
    batch.CardEnable();
    return batch;
}

Batch sGameEventProcessor_MinionDeploy::end_of_turn() {
    const int cell = Player().CellID();
    Batch batch;
    batch.StartTurn({kOpponent, 1, kFirstTurnMaxMana, kMana, cell, kCentre});
    const std::vector<int> dead = Strike(batch);
    batch.UpdateStat({ChangedPlayer(kMana, kRefillMana, -kStrikeDamage)});
    batch.DeadMinions(dead);
    // Health is compared as it was before the blow: 10 or less ends the match without a new turn,
    // while 11 leaves 1 and play goes on.
    if (Player().Hp() <= kStrikeDamage) {
        batch.Defeat();
        return batch;
    }
    batch.StartTurn({kPlayer, ++mAccTurn, kMana, kMana, cell, kCentre});
    // One card for each minion killed: two placed and struck down bring two cards, and an
    // untouched hand gets none.
    _get_3minion_cards(batch, static_cast<int>(dead.size()));
    batch.DiceOpen();
    return batch;
}

std::vector<int> sGameEventProcessor_MinionDeploy::Strike(Batch& aBatch) {
    std::vector<int> dead;
    aBatch.OpponentSkill(kStrikeTID);
    for (int cell = 0; cell < kRingCells; ++cell) {
        const Ref<uMinion> minion = MinionOn(cell);
        if (!minion) continue;
        aBatch.HitMinion(minion->MinionUID(), kStrikeDamage, 0, cell);
        dead.push_back(minion->MinionUID());
    }
    aBatch.HitChampion(Player().UserID(), kStrikeDamage, Player().Hp() - kStrikeDamage, Player().CellID());
    aBatch.EndSkill();
    return dead;
}

void sGameEventProcessor_MinionDeploy::_get_3minion_cards(Batch& aBatch, int aiCount) {
    aBatch.Deal(mAccCardID, false, aiCount, {mMinionTID, E_COST_TYPE::eCT_MANA, kMinionAttack, kMinionHp});
}
