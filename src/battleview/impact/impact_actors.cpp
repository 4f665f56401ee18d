// The script events that animate, turn, move, recolour and freeze actors and their pets.
#include "battleview/actors/pet_control.h"
#include "battleview/impact/impact_targets.h"

namespace {

using enum E_IMPACT_OBJECT;

constexpr float kFacingFront = 180;

// A missing actor gives a null bone, which callers treat as having no anchor.
Ref<SceneObject> BoneOf(const Ref<uActorControl>& actor, E_DUMMY_TYPE bone) {
    return actor ? actor->GetDummy(bone) : nullptr;
}

/// Where a pet goes or looks: a bone of an actor, or a cell. Unlike elsewhere, the first result may be the owner's.
Ref<SceneObject> PetAnchor(const uImpactExecute& player, E_IMPACT_OBJECT object, E_IMPACT_TARGET filter,
                           E_DUMMY_TYPE bone, const Ref<uActorControl>& target) {
    // The owner and the target are settled first, as each is a known actor whose bone can be asked
    // for directly.
    if (object == eIO_OWNER) return BoneOf(player.mActorControl, bone);
    if (object == eIO_TARGET) return BoneOf(target, bone);
    const auto kind = HitKindOf(object);
    // Objects without a hit kind go to the general lookup, where neither the bone nor the filter
    // plays a part.
    if (!kind) return FirstImpactObject(player, object);
    // Stays null when the search finds no actor, or when the actor found lacks the bone.
    Ref<SceneObject> anchor;
    sMGREvent::CheckDataActor_First(player, *kind, filter, E_OWNER_TYPE::eOT_OWNER_INCLUDE,
                                    [&](const auto& actor) { anchor = BoneOf(actor, bone); });
    return anchor;
}

}  // namespace

void sMGREvent::Event_Ani(uImpactExecute& aImpactExecute, float afSpeed, E_ANI_TYPE aeAniType) {
    const auto owner = aImpactExecute.mActorControl;
    // An owner about to die keeps its present animation.
    if (owner && !owner->IsDeathPending()) owner->PlayAnimation(aeAniType, nullptr, afSpeed, true);
}

void sMGREvent::Event_Rotate(uImpactExecute& aImpactExecute, float afFixAngle, E_IMPACT_ROTATE aeImpactRotate) {
    using enum E_IMPACT_ROTATE;
    const auto owner = aImpactExecute.mActorControl;
    if (!owner) return;
    // Turns the owner along the line from itself to the object. With no object it keeps its
    // heading, so a script that hit nothing does not turn it.
    const auto face = [&](const Ref<SceneObject>& object) {
        if (object) owner->SetTargetAngle(object->Position() - owner->Position(), false);
    };
    switch (aeImpactRotate) {
        // The one case that uses the script's angle, and the one that passes true as the second
        // argument.
        case eIR_FIX: return owner->SetTargetAngle(afFixAngle, true);
        case eIR_FIRST_CELL: return face(FirstImpactObject(aImpactExecute, eIO_CELL));
        case eIR_FIRST_ACTOR: return face(FirstImpactResult(aImpactExecute));
        case eIR_FIRST_TARGET: return face(FirstImpactObject(aImpactExecute, eIO_TARGET));
        case eIR_FRONT: return owner->SetTargetAngle(kFacingFront, false);
    }
}

void sMGREvent::Event_MoveAttach(uImpactExecute& aImpactExecute, float afMoveTime, float afDistance,
                                 E_IMPACT_ACTOR aeImpactActor, E_IMPACT_OBJECT aeImpactObject) {
    // Null has two meanings here. If a known object was asked for but not found, the event ends
    // and nobody moves; for eIO_NONE, or a value outside the enum, the null is passed on to the
    // movers.
    const auto destination = FirstImpactObject(aImpactExecute, aeImpactObject);
    // With no destination asked for, the movers go back to their places.
    if (!destination && aeImpactObject != eIO_NONE && IsEnumMember(aeImpactObject)) return;
    ForEachImpactActor(aImpactExecute, aeImpactActor, E_IMPACT_TARGET::eIT_ALL,
                       [&](const auto& actor) { actor->SetMoveAttach(destination, afMoveTime, afDistance); });
}

// The script's times, colours and values reach each selected actor unchanged. If the selection is
// empty, nothing happens.
void sMGREvent::Event_Material(uImpactExecute& aImpactExecute, float afDuration, float afShaderTime, Color aFirstColor,
                               Color aSecondColor, float afValue1, float afValue2, E_MATERIAL_TYPE aeMaterialType,
                               E_IMPACT_ACTOR aeImpactActor, E_IMPACT_TARGET aeImpactTarget) {
    ForEachImpactActor(aImpactExecute, aeImpactActor, aeImpactTarget, [&](const auto& actor) {
        actor->SetMaterial(aeMaterialType, afDuration, afShaderTime, aFirstColor, aSecondColor, afValue1, afValue2);
    });
}

void sMGREvent::Event_Freeze(uImpactExecute& aImpactExecute, float afFreezeTime, E_IMPACT_ACTOR aeImpactActor,
                             E_IMPACT_TARGET aeImpactTarget) {
    ForEachImpactActor(aImpactExecute, aeImpactActor, aeImpactTarget, [&](const auto& actor) {
        actor->SetFrameFreeze(true, afFreezeTime);
        // Freezing the owner also gives the freeze time to the running script, while freezing
        // other actors leaves the script alone. As this sits inside the walk, the script gets
        // nothing when no actor is visited.
        if (aeImpactActor == E_IMPACT_ACTOR::eIA_OWNER) aImpactExecute.SetFreezeTime(afFreezeTime);
    });
}

void sMGREvent::Event_Move_Pet(uImpactExecute& aImpactExecute, float afMoveTime, float afOffsetX, float afOffsetY,
                               float afOffsetZ, E_IMPACT_OBJECT aeImpactObject, E_IMPACT_TARGET aeImpactTarget,
                               E_DUMMY_TYPE aeDummyType) {
    // Without a pet the event does nothing, and the same holds when no anchor is found below, so
    // the pet then stays where it is.
    const auto pet = PetOf(aImpactExecute);
    if (!pet) return;
    // For eIO_TARGET the anchor is a bone of the leading target; the bone type comes from the
    // script.
    const auto anchor =
        PetAnchor(aImpactExecute, aeImpactObject, aeImpactTarget, aeDummyType, LeadingImpactTarget(aImpactExecute));
    if (anchor) pet->SetPosMove(anchor, afMoveTime, afOffsetX, afOffsetY, afOffsetZ);
}

void sMGREvent::Event_Rotate_Pet(uImpactExecute& aImpactExecute, float afMoveTime, float afOffsetY,
                                 E_IMPACT_ROTATE_PET aeImpactRotatePet, E_IMPACT_OBJECT aeImpactObject) {
    const auto pet = PetOf(aImpactExecute);
    if (!pet) return;
    // There may be no current group. The target is then null, which matters only when the script
    // asks for eIO_TARGET.
    const uImpactData* group = aImpactExecute.GetCurrImpactData();
    // Unlike the move, the turn takes its target from the current group, with no filter or bone
    // from the script: it passes eIT_ALL and eDT_NONE.
    const auto anchor = PetAnchor(aImpactExecute, aeImpactObject, E_IMPACT_TARGET::eIT_ALL, E_DUMMY_TYPE::eDT_NONE,
                                  group ? GetFirstTarget(aImpactExecute, *group) : nullptr);
    // A fixed turn needs nothing to look at, so it goes ahead with a null anchor. The other kinds
    // are dropped when there is none.
    if (anchor || aeImpactRotatePet == E_IMPACT_ROTATE_PET::eIRP_FIX)
        pet->SetRotMove(aeImpactRotatePet, anchor, afMoveTime, afOffsetY);
}
