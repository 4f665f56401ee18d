/*
 * Rules of a stage in which the player's champion has to get round the ring past enemy minions on
 * fixed cells. im_ready lays out the board, HC100901 starts a turn with the dice open, and the
 * other public calls answer a roll, a leap or the end of a turn with one batch each. Completing
 * the ring wins, and ending a turn on a minion's cell loses. im_ready must come first, since it
 * sets the cells, the card counter and the flag for the leap that later calls use.
 */
#include "tutorial/challenge/low_high.h"

#include "battle/events/match_access.h"
#include "battle/model/champion.h"
#include "battle/model/units.h"
#include "battleview/hud/game_ui_manager.h"
#include "frame/constants_battle.h"
#include "frame/define.h"

using namespace challenge;
using enum eSFGModeType;

namespace {

constexpr int kMana = 6, kOpeningMana = 10, kOpponentHp = 18;
/// The attack and the health of every minion here.
constexpr int kMinionPower = 40;
constexpr int kOwnMinionID = 3, kFirstEnemyID = 4;
constexpr int kDismayEmotion = 4, kTriumphEmotion = 5;
constexpr const char* kStatsAfterWin = R"([{"type":2,"oid":0,"hp":40,"mp":0,"gold":0,"cellpos":0,"eff":0},)"
                                       R"({"type":2,"oid":1,"hp":4,"mp":6,"gold":14,"cellpos":1,"eff":0}])";

const std::map<eSFGModeType, std::vector<int>> kEnemyCells = {
    {eMT_LOWHIGH, {1, 2, 3, 9}}, {eMT_LOWHIGH_V1, {1, 4, 5, 6, 9}}, {eMT_LOWHIGH_V2, {4, 6, 7, 9}}};

Turn PlayerTurn(int cell) {
    return {kPlayer, 1, kMana, kMana, cell, _DEFINE::siHideCellID};
}

}  // namespace

Batch sGameEventProcessor_LowHigh::im_ready(eSFGModeType aModeID) {
    // A mode that the table does not list makes at() throw.
    minionCells = kEnemyCells.at(aModeID);
    mUIGroup = ToInt(aModeID);
    // In the other modes _get_cards deals nothing at the start.
    needSkillCard = aModeID == eMT_LOWHIGH_V2;
    mSkillDam = 2;
    mAccCardID = 100;
    MatchUI()->SetSFGUI(false);

    Batch batch;
    batch.GameStart();
    _get_cards(batch);
    batch.UpdateStat(
        {FreshPlayer(kOpeningMana, _DEFINE::siStartCellID), FreshOpponent(1, _DEFINE::siHideCellID, kOpponentHp)});
    // WipeOutEnemies repeats this numbering, so both loops must walk minionCells in the same
    // order. Cells 4, 6, 7 and 9 get the ids 4, 5, 6 and 7.
    for (int id = kFirstEnemyID; const int cell : minionCells)
        batch.Place({kOpponent, id++, cell, kMinionPower, kMinionPower}, mEnemyMinionTID);
    batch.Place({kPlayer, kOwnMinionID, minion_pos, kMinionPower, kMinionPower}, mMinionTID);
    batch.TutorialUI(mUIGroup, kFirstStep);
    return batch;
}

Batch sGameEventProcessor_LowHigh::HC100901() {
    Batch batch;
    batch.UpdateStat({FreshPlayer(kMana, 0)});
    batch.StartTurn(PlayerTurn(0));
    batch.DiceOpen();
    batch.AllowDragging();
    return batch;
}

Batch sGameEventProcessor_LowHigh::dice_cast(int aWantStep, int aDevDice) {
    const int cell = Player().CellID(), dice = RollDice(aWantStep, aDevDice);
    Batch batch;
    // Reaching the end exactly is enough. With 2 cells to go, a roll of 5 is shown as 5 but walks
    // only 2. The cards are not enabled again, because the stage is over.
    if (cell + dice >= kRingCells) {
        batch.DiceMove(dice, kRingCells - cell);
        WipeOutEnemies(batch);
        batch.Emotion(kTriumphEmotion);
        batch.Victory();
        return batch;
    }
    batch.DiceMove(dice, dice);
    // Landing on an enemy's cell costs nothing yet; end_of_turn decides, so a leap can still take
    // the champion away.
    if (std::ranges::count(minionCells, cell + dice) > 0) batch.Emotion(kDismayEmotion);
    batch.CardEnable();
    batch.AllowDragging();
    return batch;
}

void sGameEventProcessor_LowHigh::WipeOutEnemies(Batch& aBatch) {
    std::vector<int> dead;
    aBatch.MinionSkill(kOwnMinionID, mMinionTID);
    for (int id = kFirstEnemyID; const int cell : minionCells) {
        aBatch.HitMinion(id, kMinionPower, 0, cell, E_EFFECT_FLAG::eEF_ARRIVAL);
        dead.push_back(id++);
    }
    aBatch.EndSkill();
    aBatch.DeadMinions(dead, kStatsAfterWin);
}

Batch sGameEventProcessor_LowHigh::skill(int aiCardCID, int aiSelectIndex) {
    // Playing the leap earns a new one, dealt when the next turn starts.
    needSkillCard = true;
    Batch batch;
    batch.UpdateStat({ChangedPlayer(kMana, 0, 0)});
    const Ref<uMinion> struck = batch.Leap(aiCardCID, aiSelectIndex, mSkillDam);
    // Hp() is still the health from before the strike, so damage equal to it already kills.
    if (struck && mSkillDam >= struck->Hp()) batch.DeadMinions({struck->MinionUID()});
    batch.AllowDragging();
    return batch;
}

Batch sGameEventProcessor_LowHigh::end_of_turn() {
    const int cell = Player().CellID();
    Batch batch;
    // Asks the model and not minionCells, so a minion that has died no longer counts.
    if (const Ref<uMinion> minion = MinionOn(cell)) {
        // A hit of 40 equals the champion's full health, so 0 is written directly. An untouched
        // minion is left with 40 - 3 = 37.
        batch.Battle(
            *minion,
            {.damageTaken = kMinionPower, .hp = 0, .mana = kMana, .gold = 2, .minionHp = minion->Hp() - kPlayerAttack});
        batch.Defeat();
        return batch;
    }
    batch.StartTurn(PlayerTurn(cell));
    _get_cards(batch);
    batch.DiceOpen();
    return batch;
}

void sGameEventProcessor_LowHigh::_get_cards(Batch& aBatch) {
    // Reads the flag and clears it in one go, so a leap is dealt once for each time the flag is
    // set.
    aBatch.Deal(mAccCardID, std::exchange(needSkillCard, false));
}
