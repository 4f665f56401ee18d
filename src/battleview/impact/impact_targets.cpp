/*
 * Resolves the owner, targets, results and cells that a script event refers to, mostly from the
 * current data group of the execution. The ForEach functions choose a CheckData visitor by the
 * object value, while the First functions return a single match, found through FirstOther where
 * the owner must be left out. Both routes meet in CheckSide, which compares each actor with the
 * owner and with the user from ImpactUserID. No state is kept between calls, and a missing group
 * leads to no visits or an empty result, except for the owner and the centre, which do not need
 * one.
 */
#include "battleview/impact/impact_targets.h"

#include "battle/model/card_world.h"
#include "battle/model/game_manager.h"
#include "battle/model/impact_data.h"
#include "battleview/actors/actor_control.h"
#include "battleview/actors/pet_control.h"
#include "battleview/board/cell.h"
#include "battleview/board/world_manager.h"
#include "frame/constants_battle.h"

namespace {

using enum E_IMPACT_OBJECT;
using enum E_IMPACT_TARGET;
using enum E_OWNER_TYPE;

// Turns an actor into the single filter bit that CheckSide tests against the mask of the event.
// Object types other than champion and minion have no bit of their own and get eIT_NONE.
E_IMPACT_TARGET FilterBitOf(const uActorControl& actor, bool isAlly) {
    switch (actor.GetObjectType()) {
        case E_OBJECT_TYPE::eOT_CHAMPION: return isAlly ? eIT_ALLY_CHAMP : eIT_ENEMY_CHAMP;
        case E_OBJECT_TYPE::eOT_MINION: return isAlly ? eIT_ALLY_MINION : eIT_ENEMY_MINION;
        default: return eIT_NONE;
    }
}

// Gives the first record in list order whose actor passes CheckSide with the owner left out.
// Records without an actor are skipped, and an empty list gives an empty Ref.
Ref<uActorControl> FirstOther(const uImpactExecute& player, auto&& records, E_IMPACT_TARGET filter = eIT_ALL) {
    for (const auto& record : records) {
        const auto actor = record->GetActorControl();
        if (sMGREvent::CheckSide(player, actor, filter, eOT_OWNER_EXCEPT)) return actor;
    }
    return {};
}

Ref<SceneObject> TransOf(const auto& thing) {
    return thing ? thing->Trans() : nullptr;
}

}  // namespace

std::optional<int> ImpactUserID(const uImpactExecute& aImpactExecute) {
    // The control on the board takes precedence; the model is asked only when the execution has no
    // owner control.
    if (aImpactExecute.mActorControl) return aImpactExecute.mActorControl->UserID();
    const auto& result = aImpactExecute.mImpactDataClass;
    if (!result) return {};
    // A champion's oid is itself the user id, so it is returned as it is once the model confirms
    // that such a champion exists. A minion's oid is a key of its own and has to be looked up to
    // find the user.
    if (result->type == E_ACTOR_TYPE::eAT_CHAMP && sMGRGame::Instance()->GetChampion(result->oid)) return result->oid;
    if (result->type != E_ACTOR_TYPE::eAT_MINION) return {};
    const auto minion = sMGRCardWorld::Instance()->GetMinionByUID(result->oid);
    return minion ? std::optional(minion->UserID()) : std::nullopt;
}

std::optional<E_IMPACT_HIT> HitKindOf(E_IMPACT_OBJECT aeImpactObject) {
    // The offset works only while these values are consecutive and E_IMPACT_HIT lists the same
    // kinds in the same order from 0. eIO_DAMAGE gives 0, the next value gives 1, and anything
    // outside the range gives no kind.
    if (aeImpactObject < eIO_DAMAGE || aeImpactObject > eIO_GOLD) return {};
    return static_cast<E_IMPACT_HIT>(ToInt(aeImpactObject) - ToInt(eIO_DAMAGE));
}

bool sMGREvent::CheckSide(const uImpactExecute& aImpactExecute, const Ref<uActorControl>& aActorControl,
                          E_IMPACT_TARGET aeImpactTarget, E_OWNER_TYPE aeOwnerType) {
    // Callers rely on this test: they pass on empty actors, from records without a control or of
    // the wrong kind, and expect a refusal.
    if (!aActorControl) return false;
    const bool isOwner = aActorControl == aImpactExecute.mActorControl;
    // The owner is refused under eOT_OWNER_EXCEPT and everyone else under eOT_OWNER_ONLY, while
    // eOT_OWNER_INCLUDE matches neither case. Without an owner control nobody counts as the owner,
    // so eOT_OWNER_ONLY then refuses every actor.
    if (aeOwnerType == (isOwner ? eOT_OWNER_EXCEPT : eOT_OWNER_ONLY)) return false;
    const auto side = ImpactUserID(aImpactExecute);
    // When no side can be found, the filter is not applied and the actor passes. Otherwise its bit
    // must be in the mask: with only eIT_ENEMY_MINION set, a minion of another user passes, and
    // one of the same user does not.
    return !side || (ToInt(aeImpactTarget) & ToInt(FilterBitOf(*aActorControl, aActorControl->UserID() == *side))) != 0;
}

void sMGREvent::CheckDataTarget(const uImpactExecute& aImpactExecute, E_IMPACT_TARGET aeImpactTarget,
                                E_OWNER_TYPE aeOwnerType, const ActorVisitor& aCallback) {
    const uImpactData* group = aImpactExecute.GetCurrImpactData();
    if (!group) return;
    for (const auto& target : group->mDataTargetList) {
        const auto actor = target->GetActorControl();
        if (CheckSide(aImpactExecute, actor, aeImpactTarget, aeOwnerType)) aCallback(actor);
    }
}

void sMGREvent::CheckDataCell(const uImpactExecute& aImpactExecute, const CellVisitor& aCallback) {
    const uImpactData* group = aImpactExecute.GetCurrImpactData();
    if (!group || !group->mDataCell) return;
    for (const int id : group->mDataCell->cells) {
        // Ids for which the board has no cell are skipped, so the callback does not have to check
        // for an empty one.
        if (const auto cell = sMGRWorld::Instance()->GetCell(id)) aCallback(cell);
    }
}

void sMGREvent::CheckDataActor(const uImpactExecute& aImpactExecute, E_IMPACT_HIT aeImpactHit,
                               E_IMPACT_TARGET aeImpactTarget, E_OWNER_TYPE aeOwnerType,
                               const ActorVisitor& aCallback) {
    const uImpactData* group = aImpactExecute.GetCurrImpactData();
    if (!group) return;
    for (const auto& hit : group->mDataActorList) {
        const auto actor = hit->GetHitType() == aeImpactHit ? hit->GetActorControl() : nullptr;
        if (CheckSide(aImpactExecute, actor, aeImpactTarget, aeOwnerType)) aCallback(actor);
    }
}

void sMGREvent::CheckDataActor_First(const uImpactExecute& aImpactExecute, E_IMPACT_HIT aeImpactHit,
                                     E_IMPACT_TARGET aeImpactTarget, E_OWNER_TYPE aeOwnerType,
                                     const ActorVisitor& aCallback) {
    bool found = false;
    CheckDataActor(aImpactExecute, aeImpactHit, aeImpactTarget, aeOwnerType, [&](const Ref<uActorControl>& actor) {
        // The flag is set by the first actor that passes, and later ones find it set and are
        // dropped. The walk itself still runs to the end of the list, so the saving is in
        // callbacks, not in checks.
        if (!std::exchange(found, true)) aCallback(actor);
    });
}

Ref<uCell> sMGREvent::GetFirstCell(const uImpactData& aImpactData) {
    // The emptiness test has to precede front(), which is undefined on an empty list.
    if (!aImpactData.mDataCell || aImpactData.mDataCell->cells.empty()) return {};
    return sMGRWorld::Instance()->GetCell(aImpactData.mDataCell->cells.front());
}

Ref<uActorControl> sMGREvent::GetFirstActor(const uImpactExecute& aImpactExecute, const uImpactData& aImpactData) {
    return FirstOther(aImpactExecute, aImpactData.mDataActorList);
}

Ref<uActorControl> sMGREvent::GetFirstActor(const uImpactExecute& aImpactExecute, const uImpactData& aImpactData,
                                            E_IMPACT_HIT aeImpactHit) {
    // Works on a copy of the list, because the records of other kinds are erased from it and the
    // group must stay whole for later events.
    auto hits = aImpactData.mDataActorList;
    std::erase_if(hits, [&](const auto& hit) { return hit->GetHitType() != aeImpactHit; });
    return FirstOther(aImpactExecute, hits);
}

Ref<uActorControl> sMGREvent::GetFirstActor(const uImpactExecute& aImpactExecute, const uImpactData& aImpactData,
                                            E_IMPACT_TARGET aeImpactTarget) {
    return FirstOther(aImpactExecute, aImpactData.mDataActorList, aeImpactTarget);
}

Ref<uActorControl> sMGREvent::GetFirstTarget(const uImpactExecute& aImpactExecute, const uImpactData& aImpactData) {
    return FirstOther(aImpactExecute, aImpactData.mDataTargetList);
}

Ref<uActorControl> sMGREvent::GetFirstTarget(const uImpactExecute& aImpactExecute, const uImpactData& aImpactData,
                                             E_IMPACT_TARGET aeImpactTarget) {
    return FirstOther(aImpactExecute, aImpactData.mDataTargetList, aeImpactTarget);
}

void ForEachImpactActor(const uImpactExecute& aImpactExecute, E_IMPACT_OBJECT aeImpactObject,
                        E_IMPACT_TARGET aeImpactTarget, E_OWNER_TYPE aeOwnerType,
                        const sMGREvent::ActorVisitor& aVisit) {
    // The owner is handed over without going through CheckSide, so aeImpactTarget and aeOwnerType
    // have no effect on this value.
    if (aeImpactObject == eIO_OWNER && aImpactExecute.mActorControl) aVisit(aImpactExecute.mActorControl);
    if (aeImpactObject == eIO_TARGET) sMGREvent::CheckDataTarget(aImpactExecute, aeImpactTarget, aeOwnerType, aVisit);
    if (const auto kind = HitKindOf(aeImpactObject))
        sMGREvent::CheckDataActor(aImpactExecute, *kind, aeImpactTarget, aeOwnerType, aVisit);
}

void ForEachImpactActor(const uImpactExecute& aImpactExecute, E_IMPACT_ACTOR aeImpactActor,
                        E_IMPACT_TARGET aeImpactTarget, const sMGREvent::ActorVisitor& aVisit) {
    // The two enumerations number their actors alike.
    ForEachImpactActor(aImpactExecute, static_cast<E_IMPACT_OBJECT>(aeImpactActor), aeImpactTarget, eOT_OWNER_INCLUDE,
                       aVisit);
}

void ForEachImpactCell(const uImpactExecute& aImpactExecute, E_IMPACT_OBJECT aeImpactObject,
                       const sMGREvent::CellVisitor& aVisit) {
    if (aeImpactObject == eIO_CELL) sMGREvent::CheckDataCell(aImpactExecute, aVisit);
    if (aeImpactObject != eIO_CENTER) return;
    if (const auto centre = sMGRWorld::Instance()->GetCenterCell()) aVisit(centre);
}

Ref<SceneObject> FirstImpactObject(const uImpactExecute& aImpactExecute, E_IMPACT_OBJECT aeImpactObject) {
    // The owner and the centre are answered before the group is fetched, so they resolve even when
    // the execution has no current group.
    if (aeImpactObject == eIO_OWNER) return TransOf(aImpactExecute.mActorControl);
    if (aeImpactObject == eIO_CENTER) return TransOf(sMGRWorld::Instance()->GetCenterCell());
    const uImpactData* group = aImpactExecute.GetCurrImpactData();
    if (!group) return {};
    if (aeImpactObject == eIO_CELL) return TransOf(sMGREvent::GetFirstCell(*group));
    if (aeImpactObject == eIO_TARGET) return TransOf(sMGREvent::GetFirstTarget(aImpactExecute, *group));
    // A value that is neither handled above nor a kind of result ends up here without a kind and
    // gives an empty object.
    const auto kind = HitKindOf(aeImpactObject);
    return kind ? TransOf(sMGREvent::GetFirstActor(aImpactExecute, *group, *kind)) : nullptr;
}

Ref<SceneObject> FirstImpactResult(const uImpactExecute& aImpactExecute) {
    const uImpactData* group = aImpactExecute.GetCurrImpactData();
    return group ? TransOf(sMGREvent::GetFirstActor(aImpactExecute, *group)) : nullptr;
}

Ref<uActorControl> LeadingImpactTarget(const uImpactExecute& aImpactExecute) {
    const uImpactData* group = aImpactExecute.GetCurrImpactData();
    // Bypasses CheckSide, unlike GetFirstTarget, so neither side nor ownership is considered. If
    // the first record has no actor, the later ones are not tried.
    return group && !group->mDataTargetList.empty() ? group->mDataTargetList.front()->GetActorControl() : nullptr;
}

Ref<uPetControl> PetOf(const uImpactExecute& aImpactExecute) {
    return aImpactExecute.mActorControl ? aImpactExecute.mActorControl->GetPetControl() : nullptr;
}
