/*
 * Shows the roll, the walk, the tribe's effect and the shop. The display of a roll works out where
 * the walk will end and marks that cell; the walk event then moves the champion in the model
 * during PreProcessing and on the board during CoUpdate. Both find the goal through WalkRing,
 * following the champion's own direction. The marked cell and the dice panel stay until a walk
 * arrives with no movement left.
 */
#include "battle/events/dice_events.h"

#include "account/analytics.h"
#include "battle/events/completions.h"
#include "battle/events/match_access.h"
#include "battleview/actors/champ_control.h"
#include "battleview/board/cell.h"
#include "battleview/board/effects/effect_control.h"
#include "battleview/board/world_manager.h"
#include "battleview/hud/game_ui_manager.h"

namespace {

constexpr int kDiceFaces = 6;
/// Many laps of any ring. A longer walk is taken for a broken record, since it would hold up the queue.
constexpr int kLongestWalk = 100;
constexpr float kOneMoreSeconds = 1;

/// The cell where a walk ends. Empty, and logged, when one on the way is missing.
Ref<uCell> WalkRing(int fromCellId, int steps, E_ROTATION_DIR direction) {
    // With 0 steps the starting cell itself is the answer. 100 steps are still walked, while 101
    // give an empty cell and a warning.
    Ref<uCell> cell = steps <= kLongestWalk ? sMGRWorld::Instance()->GetCell(fromCellId) : nullptr;
    for (int i = 0; cell && i < steps; ++i) cell = cell->GetNextCell(direction);
    if (!cell) Debug::LogWarning("@@ cell  is null");
    return cell;
}

void PlayShopEffect(int userId) {
    const auto actor = sMGRWorld::Instance()->GetChampControl(userId);
    if (!actor) return;
    if (const auto effect = sMGRWorld::Instance()->CreateEffectByAlias<uEffectControl>("effect_headquarter")) {
        effect->PlayEffect(Ref<uActorControl>(actor), true);
    }
}

}  // namespace

Routine uEvent_DiceOpen::CoUpdate() {
    if (CheckUser(actor_guid)) MatchUI()->SetDiceUI(actor_guid);
    co_await NextFrame();
}

void uEvent_DiceDisplay::PreProcessing() {
    const auto champion = sMGRGame::Instance()->GetChampion(actor_guid);
    if (!champion) return;
    // Counts from the champion's cell in the model and by the die alone. The target stays unset
    // when the walk finds no cell, and CoUpdate then marks nothing.
    if (const auto cell = WalkRing(champion->CellID(), dice_value, champion->MoveDir())) {
        miMoveTargeCellID = cell->CellID();
    }
}

Routine uEvent_DiceDisplay::CoUpdate() {
    if (!CheckUser(actor_guid)) co_return;
    // The die can only be rolled for 1 to 6. Another value is logged and skips the roll, but the
    // numbers are still put on the panel.
    if (dice_value >= 1 && dice_value <= kDiceFaces) {
        Completions roll;
        sMGRWorld::Instance()->DiceRoll(actor_guid, dice_value, roll.Expect());
        co_await roll.All();
    } else {
        Debug::LogError(Format("uEvent_DiceDisplay // no die shows {0}", dice_value));
    }
    MatchUI()->SetDiceDisplayUI(dice_value, add_value);
    if (miMoveTargeCellID != kNoValue) sMGRWorld::Instance()->SetMoveTarget(miMoveTargeCellID);
}

Routine uEvent_DiceDice::CoUpdate() {
    MatchUI()->SetDiceOneMoreUI();
    co_await Seconds(kOneMoreSeconds);
    MatchUI()->DisableUIFlag(E_UI_FLAG::eUF_DICE_ONEMORE);
}

void uEvent_ChampMove::PreProcessing() {
    const auto champion = sMGRGame::Instance()->GetChampion(actor_guid);
    // Starts from the recorded cell, not from the one the model holds. With pos 3 and step 2 the
    // goal is two neighbours on from cell 3.
    const auto goal = champion ? WalkRing(pos, step, champion->MoveDir()) : nullptr;
    if (!goal) return;
    // The model stands on the goal before the walk is shown, so later events that are prepared
    // meanwhile count from there.
    champion->SetCellID(goal->CellID());
    mbCanWalk = true;
}

Routine uEvent_ChampMove::CoUpdate() {
    const auto world = sMGRWorld::Instance();
    world->SetShopControl(uShopControl::E_SHOP_ANI::eSA_CLOSE);
    // The flag also tells that the champion was found, which the unchecked call below relies on.
    // With step 0 the goal is the start, and there is nothing to walk.
    if (mbCanWalk && step > 0) {
        Completions walk;
        sMGRGame::Instance()->GetChampion(actor_guid)->Move(pos, step, walk.Expect());
        co_await walk.All();
    }
    // A movement may come in several walks. While left_move is 2, say, the panel and the target
    // stay for the next one.
    if (left_move == 0) {
        MatchUI()->DisableUIFlag(E_UI_FLAG::eUF_DICE_DISPLAY);
        world->DisableMoveTarget();
        world->RefreshBattleMotion(true, true);
    }
    world->RefreshBattleRotate();
}

void uEvent_ChampMove::CheckTutorial() {
    if (IsPlayer(actor_guid)) sAnalytics::LogEvent(sAnalytics::FB_EVENT_TYPE::GAME_TT_BATTLE_DICE);
}

Routine uEvent_RaceEffect::CoUpdate() {
    if (!IsPlayer(actor_guid)) co_return;
    const float flight = sMGRWorld::Instance()->RaceEffect(actor_guid, race);
    // A flight of 0 or less means there is nothing to wait for. The tribe panel is refreshed only
    // after the effect has arrived.
    if (flight > 0) co_await Seconds(flight);
    MatchUI()->RefreshTribe(actor_guid);
}

void uEvent_ShopOpen::PreProcessing() {
    // Only the status is left out: CoUpdate checks it again and opens the shop all the same.
    if (!stat) return Debug::LogError("uEvent_ShopOpen // no stat");
    uActorStatus::ApplyAndGetUIValue(*stat);
}

Routine uEvent_ShopOpen::CoUpdate() {
    if (!CheckUser(actor_guid)) co_return;
    sMGRWorld::Instance()->SetShopControl(uShopControl::E_SHOP_ANI::eSA_OPEN);
    PlayShopEffect(actor_guid);
    if (stat) uActorStatus::RefreshUI(*stat);
    co_await NextFrame();
    // The shop on the board opens for either user, but the panel only for the player.
    if (IsPlayer(actor_guid)) MatchUI()->SetShopUI(actor_guid);
}
