/*
 * Runs the bush stages, on the player's side and on the opponent's, by turning each request into a
 * batch of records. Begin resets the shared static state, so an opening has to come before any
 * other call. Summons and leaps then work on that state, and a summon that fills the last open
 * bush adds the finishing shot. The end of a turn goes through a fight on the champion's own cell,
 * the meteor, the losses and the refill, and it stops early with a defeat once the health is gone.
 */
#include "tutorial/challenge/summon_bush.h"

#include "battle/events/match_access.h"
#include "battle/model/champion.h"
#include "battle/model/units.h"
#include "battleview/board/cell.h"
#include "battleview/board/world_manager.h"
#include "battleview/hud/game_ui_manager.h"
#include "frame/constants_battle.h"
#include "frame/define.h"

using namespace challenge;
using enum eSFGModeType;

namespace {

constexpr int kMana = 6, kLaterMaxMana = 3, kLeapCost = 2;
constexpr int kMinionAttack = 3;
/// The attack and the health of the opponent's minions.
constexpr int kEnemyPower = 2;
constexpr int kFirstEnemyID = 4;
constexpr int kMeteorTID = 10002090, kMeteorDamage = 10;
constexpr int kCentre = _DEFINE::siCenterCellID;

// These are bush cells of the same modes' rings, so the opponent's minions start out holding
// bushes. The first stage has bushes but no enemies. A mode that is not listed makes at() throw in
// Begin.
const std::map<eSFGModeType, std::vector<int>> kEnemyCells = {
    {eMT_BUSHSUMMON, {}}, {eMT_BUSHSUMMON_V1, {1, 5, 9}}, {eMT_BUSHSUMMON_V2, {2, 4, 6}}, {eMT_DEVTEST, {2, 4, 6}}};

/// The champion kills the opponent's minion on its cell, if there is one. Gives the health that it has left.
int FightOnOwnCell(Batch& batch) {
    const Ref<uMinion> enemy = EnemyOn(Player().CellID());
    if (!enemy) return Player().Hp();
    // Held at zero, which the caller takes as defeat: a champion with 1 health who meets an enemy
    // of power 2 ends at 0, not -1.
    const int hp = std::max(Player().Hp() - kEnemyPower, 0);
    batch.Battle(*enemy, {.damageTaken = kEnemyPower, .hp = hp, .mana = Player().Mp(), .gold = 0, .minionHp = 0});
    batch.DeadMinions({enemy->MinionUID()});
    return hp;
}

}  // namespace

Batch sGameEventProcessor_SummonBush::Begin(eSFGModeType aModeID, int aiMinionCards) {
    minionCells = kEnemyCells.at(aModeID);
    mMinionHP = 3;
    mAccMinID = 1000;
    mAccCardID = 1;
    mSkillDam = 2;
    mAccTurn = 0;
    // Makes the first deal include the leap. _get_cards clears the flag as it reads it, so later
    // deals leave the leap out until it has been played.
    needSkillCard = true;

    Batch batch;
    batch.GameStart();
    _get_cards(batch, aiMinionCards);
    return batch;
}

void sGameEventProcessor_SummonBush::PlaceEnemies(Batch& aBatch) {
    // Numbers run in the order of the cells: enemies on 1, 5 and 9 become 4, 5 and 6. The player's
    // minions count from 1001, so the two ranges stay apart.
    for (int id = kFirstEnemyID; const int cell : minionCells)
        aBatch.Place({kOpponent, id++, cell, kEnemyPower, kEnemyPower}, kEnemyMinionTID);
}

Batch sGameEventProcessor_SummonBush::im_ready(eSFGModeType aModeID) {
    constexpr int kMinionCards = 4;
    MatchUI()->SetSFGUI(true);
    Batch batch = Begin(aModeID, kMinionCards);
    batch.UpdateStat({FreshPlayer(kMana, _DEFINE::siStartCellID), FreshOpponent(kMana, kCentre)});
    PlaceEnemies(batch);
    // A stage's goal is the group that has its mode's number.
    batch.TutorialUI(ToInt(aModeID), kFirstStep);
    return batch;
}

Batch sGameEventProcessor_SummonBush::HC100903() {
    return FirstTurn(kCentre);
}

Batch sGameEventProcessor_SummonBush::FirstTurn(int aiOpponentCell) {
    Batch batch;
    batch.UpdateStat({FreshPlayer(kMana, 0)});
    batch.StartTurn({kPlayer, 1, kMana, kMana, 0, aiOpponentCell});
    batch.DiceOpen();
    return batch;
}

Batch sGameEventProcessor_SummonBush::dice_cast(int aWantStep, int aDevDice) {
    Batch batch;
    batch.PlainDice(aWantStep, aDevDice);
    return batch;
}

Batch sGameEventProcessor_SummonBush::summon(int aiCardCID, int aiCellID) {
    const int id = ++mAccMinID;
    Batch batch;
    batch.UpdateStat({ChangedPlayer(kMana, -1, 0)});
    batch.Summon({kPlayer, id, aiCellID, kMinionAttack, mMinionHP}, aiCardCID,
                 {.tid = mMinionTID, .costType = E_COST_TYPE::eCT_GOLD, .attack = 1, .hp = 1});
    // Checked against the board as it is without the new minion, which is why the target cell is
    // passed along.
    if (_check_win_condition(aiCellID)) batch.FinishingShot(id);
    batch.CardEnable();
    return batch;
}

Batch sGameEventProcessor_SummonBush::skill(int aiCardCID, int aiSelectIndex) {
    // A played leap comes back with the cards of the next deal, at the end of the turn.
    needSkillCard = true;
    Batch batch;
    batch.UpdateStat({ChangedPlayer(kMana, -kLeapCost, 0)});
    // The leap's damage of 2 equals the health that PlaceEnemies gives, so a struck minion is
    // reported dead without a look at its health.
    if (const auto struck = batch.Leap(aiCardCID, aiSelectIndex, mSkillDam)) batch.DeadMinions({struck->MinionUID()});
    batch.AllowDragging();
    return batch;
}

Batch sGameEventProcessor_SummonBush::end_of_turn() {
    const int cell = Player().CellID();
    Batch batch;
    // The running health is kept here, and the changes sent below are measured from what Player()
    // reports. If that is 30, the fight leaves 28 and the meteor 18, so the change is -12 and
    // covers both.
    int hp = FightOnOwnCell(batch);
    if (hp <= 0) {
        batch.Defeat();
        return batch;
    }

    batch.StartTurn({kOpponent, 1, kMana, kMana, cell, kCentre});
    _enemy_get_meteor(batch);
    if (!isBush(cell)) {
        hp = std::max(hp - kMeteorDamage, 0);
        batch.UpdateStat({ChangedPlayer(kMana, 0, hp - Player().Hp())});
    }
    std::vector<int> dead;
    for (const Ref<uMinion>& minion : ExposedMinions()) {
        if (minion->Hp() <= kMeteorDamage) dead.push_back(minion->MinionUID());
    }
    // Sent before the check for defeat, so the dead are named in either outcome. Their number also
    // sets how many cards are dealt below.
    batch.DeadMinions(dead);
    if (hp <= 0) {
        batch.Defeat();
        return batch;
    }

    batch.UpdateStat({ChangedPlayer(kMana, kRefillMana, hp - Player().Hp())});
    batch.StartTurn({kPlayer, ++mAccTurn, kLaterMaxMana, kMana, cell, kCentre});
    _get_cards(batch, static_cast<int>(dead.size()));
    batch.DiceOpen();
    return batch;
}

// The champion's cell comes first, and a player's minion there is hit in the same part. Each other
// exposed minion gets a part of its own after a comma. With the champion in the open on 3 and
// minions on 3 and 7, the order is cell 3 with two hits, comma, cell 7 with one.
void sGameEventProcessor_SummonBush::_enemy_get_meteor(Batch& aBatch) {
    const int cell = Player().CellID();
    aBatch.OpponentSkill(kMeteorTID);
    if (!isBush(cell)) {
        aBatch.SkillCell(cell);
        aBatch.HitChampion(Player().UserID(), kMeteorDamage, std::max(Player().Hp() - kMeteorDamage, 0), cell);
        if (const Ref<uMinion> beside = MinionOn(cell); beside && beside->UserID() == kPlayer)
            aBatch.HitMinion(beside->MinionUID(), kMeteorDamage, 0, cell);
    }
    for (const Ref<uMinion>& minion : ExposedMinions()) {
        // Already hit together with the champion; without this it would be struck twice.
        if (minion->CellID() == cell) continue;
        aBatch.Comma();
        aBatch.SkillCell(minion->CellID());
        aBatch.HitMinion(minion->MinionUID(), kMeteorDamage, 0, minion->CellID());
    }
    aBatch.EndSkill();
}

std::vector<Ref<uMinion>> sGameEventProcessor_SummonBush::ExposedMinions() {
    std::vector<Ref<uMinion>> exposed;
    for (int cell = 0; cell < kRingCells; ++cell) {
        const Ref<uMinion> minion = MinionOn(cell);
        if (minion && minion->UserID() == kPlayer && !isBush(cell)) exposed.push_back(minion);
    }
    return exposed;
}

bool sGameEventProcessor_SummonBush::_check_win_condition(int aiTargetCell) {
    for (int cell = 0; cell < kRingCells; ++cell) {
        // A bush fails the check when it is empty or an enemy stands on it. With bushes on 1, 5
        // and 9 and own minions on 1 and 5, a summon on 9 wins. A target outside the bushes
        // excuses none of them.
        if (cell != aiTargetCell && isBush(cell) && (!MinionOn(cell) || EnemyOn(cell))) return false;
    }
    return true;
}

bool sGameEventProcessor_SummonBush::isBush(int aiCellID) {
    const Ref<uCell> cell = sMGRWorld::Instance()->GetCell(aiCellID);
    // A cell that the world does not have counts as open ground.
    return cell && cell->HasBush();
}

void sGameEventProcessor_SummonBush::_get_cards(Batch& aBatch, int aiMinionCards) {
    aBatch.Deal(mAccCardID, std::exchange(needSkillCard, false), aiMinionCards,
                {mMinionTID, E_COST_TYPE::eCT_MANA, kMinionAttack, mMinionHP});
}

// The mode passed in is ignored. The player's turn starts within this same batch, with 3 of 6
// mana, and no guidance record is sent.
Batch sGameEventProcessor_DevTest::im_ready(eSFGModeType) {
    constexpr int kMinionCards = 2;
    Batch batch = Begin(eMT_DEVTEST, kMinionCards);
    batch.UpdateStat({FreshPlayer(kMana, 1), FreshOpponent(kMana, 0)});
    PlaceEnemies(batch);
    batch.StartTurn({.user = kPlayer, .number = 1, .maxMana = kMana, .mana = 3, .playerCell = 1, .opponentCell = 3});
    return batch;
}
