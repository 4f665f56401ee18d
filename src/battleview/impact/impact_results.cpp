// The script events that show what the server decided: hits, summons, moves and discards.
#include "battle/model/card_world.h"
#include "battle/model/game_manager.h"
#include "battle/model/impact_data.h"
#include "battleview/actors/champ_control.h"
#include "battleview/actors/minion_control.h"
#include "battleview/actors/model_control.h"
#include "battleview/board/world_manager.h"
#include "battleview/hud/game_ui_manager.h"
#include "battleview/hud/head_number.h"
#include "battleview/impact/impact_targets.h"
#include "frame/constants_battle.h"

namespace {

using enum E_HEAD_NUMBER;

/// From this much on a number is drawn large, and the striker's minions cheer.
constexpr int kPowerHit = 10;
// For a model that gives this value, PlaceMinion plays a cheer rather than starting a summon
// event.
constexpr int kNoSummonImpact = -1;
constexpr int kFirstCell = 0;

/// Gives the amount shown.
int ShowDamage(const Ref<uActorControl>& actor, const uImpactData_Dmg& damage) {
    // A hit that is not marked for display gets neither animation nor number, and its 0 keeps it
    // out of the cheer test in Event_Hit.
    if (damage.dmg_disp != 1) return 0;
    // The record's sign does not matter: 12 and -12 both give 12, which pops up as -12 and is
    // drawn large because 12 reaches kPowerHit.
    const int amount = std::max(damage.dmg, -damage.dmg);
    actor->PlayAnimation(E_ANI_TYPE::eAT_STAND_HIT, 1);
    sMGRWorld::Instance()->CreatePopNumber(actor, -amount, amount >= kPowerHit);
    return amount;
}

void ShowHeal(const Ref<uActorControl>& actor, const uImpactData_Heal& heal) {
    const auto world = sMGRWorld::Instance();
    // Without a value for hp the record counts as a change of mana, and when mp is missing too
    // nothing is shown. When hp is present, mp is not looked at.
    if (heal.hp == kNoValue) {
        if (heal.mp != kNoValue) world->CreateHeadNumber(actor, eHN_MANA, heal.is_plus == 1, heal.mp);
    } else if (heal.is_plus == 1) {
        world->CreateHeadNumber(actor, eHN_HEAL, true, heal.hp);
    } else {
        world->CreatePopNumber(actor, heal.hp, heal.hp >= kPowerHit);
    }
}

void ShowGold(const Ref<uActorControl>& actor, const uImpactData_Gold& gold) {
    sMGRWorld::Instance()->CreateHeadNumber(actor, eHN_GOLD, gold.is_plus == 1, gold.gold);
}

void PlaceGimmick(const uImpactData_Gimmick& gimmick) {
    sMGRCardWorld::Instance()->SummonGimmick(gimmick.card_tid, gimmick.actor_guid, gimmick.gimmick_pos, gimmick.oid,
                                             gimmick.sd1, gimmick.sd2);
}

void PlaceMinion(sMGREvent& events, const uImpactData_Minion& minion) {
    // The cell and the owner's id are read from the status, so a record without one cannot be
    // placed.
    if (!minion.stat) return;
    const uActorStatus& status = *minion.stat;
    const auto actor =
        sMGRCardWorld::Instance()->SummonMinionControl(minion.card_tid, minion.actor_guid, status.cellpos, status.oid);
    // This comes before the model check, so the status is refreshed even when there is no actor or
    // model to animate.
    uActorStatus::RefreshUI(status);
    const auto model = actor ? actor->GetModelControl() : nullptr;
    if (!model) return Debug::LogWarningFormat("sMGREvent::Event_Summon // no actor or model for {0}", minion.card_tid);
    if (model->GetSummonImpact() == kNoSummonImpact) return actor->PlayAnimation(E_ANI_TYPE::eAT_CHEER, 1);
    events.StartImpactEvent(model->GetSummonImpact(), actor, nullptr, false, nullptr);
}

/// A skill that carries the player to the first cell gives none of what walking there gives.
bool SkipsHome(const Ref<uActorControl>& owner, const uImpactData_Move& move) {
    const auto game = sMGRGame::Instance();
    // Every test must hold, so a move outside the player's turn, or one caused by a minion or by
    // the other side's champion, gives false. The owner is tested for null before its type and
    // user are read.
    return move.cell_pos == kFirstCell && game->CheckPlayer(move.oid) && game->CheckPlayerTurn() && owner &&
           owner->GetObjectType() == E_OBJECT_TYPE::eOT_CHAMPION && game->CheckPlayer(owner->UserID());
}

}  // namespace

void sMGREvent::Event_Hit(uImpactExecute& aImpactExecute, E_IMPACT_HIT aeImpactHit, E_IMPACT_TARGET aeImpactTarget,
                          E_OWNER_TYPE aeOwnerType) {
    using enum E_IMPACT_HIT;
    const uImpactData* group = aImpactExecute.GetCurrImpactData();
    if (!group) return;
    int largest = 0;
    for (const auto& hit : group->mDataActorList) {
        // A record of another kind is given an empty actor, which CheckSide rejects, so one test
        // covers both the kind and the side.
        const auto actor = hit->GetHitType() == aeImpactHit ? hit->GetActorControl() : nullptr;
        if (!CheckSide(aImpactExecute, actor, aeImpactTarget, aeOwnerType)) continue;
        switch (aeImpactHit) {
            case eIH_DAMAGE:
                // The casts in this switch rely on the kind test above: only records whose
                // GetHitType equals aeImpactHit get this far.
                largest = std::max(largest, ShowDamage(actor, static_cast<const uImpactData_Dmg&>(*hit)));
                break;
            case eIH_HEAL: ShowHeal(actor, static_cast<const uImpactData_Heal&>(*hit)); break;
            case eIH_GOLD: ShowGold(actor, static_cast<const uImpactData_Gold&>(*hit)); break;
            case eIH_BUFF: break;
        }
        // Runs for each record that passed, including buffs and damage that showed no number.
        uActorStatus::RefreshUI(*hit->stat);
    }
    // The largest single hit decides, not the sum: hits of 6 and 7 bring no cheer, while 4 and 12
    // do. It comes after the loop so that several large hits still start one cheer, and without a
    // known side nobody cheers.
    if (const auto side = largest >= kPowerHit ? ImpactUserID(aImpactExecute) : std::nullopt)
        sMGRWorld::Instance()->AllMinionMotion(*side, E_ANI_TYPE::eAT_CHEER);
}

void sMGREvent::Event_Summon(uImpactExecute& aImpactExecute, E_IMPACT_SUMMMON aeImpactSummon) {
    const uImpactData* group = aImpactExecute.GetCurrImpactData();
    if (!group) return;
    for (const auto& summon : group->mDataSummonList) {
        if (summon->GetSummonType() != aeImpactSummon) continue;
        // Whatever is not a gimmick is cast to a minion record, so a new summon kind needs its own
        // branch here.
        if (aeImpactSummon == E_IMPACT_SUMMMON::eIS_GIMMICK) {
            PlaceGimmick(static_cast<const uImpactData_Gimmick&>(*summon));
        } else {
            PlaceMinion(*this, static_cast<const uImpactData_Minion&>(*summon));
        }
    }
}

void sMGREvent::Event_Move(uImpactExecute& aImpactExecute, float afMoveTime, E_IMPACT_TARGET aeImpactTarget) {
    const uImpactData* group = aImpactExecute.GetCurrImpactData();
    if (!group) return;
    const auto game = sMGRGame::Instance();
    for (const auto& move : group->mDataMoveList) {
        const auto actor = move->GetActorControl();
        // The owner is included, so a skill can move the actor that used it, provided the side
        // filter lets it through.
        if (!CheckSide(aImpactExecute, actor, aeImpactTarget, E_OWNER_TYPE::eOT_OWNER_INCLUDE)) continue;
        if (move->type == E_ACTOR_TYPE::eAT_CHAMP) {
            if (!game->GetChampion(move->oid)) return;
            if (SkipsHome(aImpactExecute.mActorControl, *move))
                game->UI()->SetErrorMsg(true, E_ERROR_MSG::eEM_PASS_HOME_CELL);
        } else {
            const auto minion = sMGRCardWorld::Instance()->GetMinionByUID(move->oid);
            if (!minion) return;
            // For a minion the model's cell is set here, before the actor on the board starts its
            // timed move to the same cell.
            minion->SetCellID(move->cell_pos);
        }
        actor->CellPopPush(move->cell_pos, afMoveTime, true);
    }
}

void sMGREvent::Event_Discard(uImpactExecute& aImpactExecute) {
    const uImpactData* group = aImpactExecute.GetCurrImpactData();
    // A group may carry no discard record, in which case the event does nothing.
    if (!group || !group->mDataDiscard) return;
    const auto champion = sMGRGame::Instance()->GetChampion(group->mDataDiscard->actor_guid);
    if (!champion) return;
    for (const int cid : group->mDataDiscard->cids) champion->RemoveHandCard(cid, false, true);
}
