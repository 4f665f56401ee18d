// What each event of an impact script does on the tool stage.
#include "battle/event_manager.h"
#include "battle/model/impact_data.h"
#include "battleview/actors/pet_control.h"
#include "battleview/board/cam_controller.h"
#include "battleview/board/cell.h"
#include "battleview/board/effects/effect_control.h"
#include "battleview/board/world_manager.h"
#include "battleview/hud/head_number.h"
#include "battleview/impact/impact_execute.h"
#include "battleview/impact/impact_targets.h"
#include "devtools/stage/event_editor.h"
#include "devtools/stage/tool_actor.h"
#include "platform/core/random.h"

namespace {

using enum E_IMPACT_OBJECT;
using enum E_HEAD_NUMBER;

// The plain amount serves hits, heals, gold and discards alike. A power hit has its own, so that
// the two kinds of damage look different.
constexpr int kSampleAmount = 9, kSamplePowerHit = 99;
constexpr float kFacingFront = 180;

// Takes actors and cells alike and passes null through, so that lookups can be nested, as in
// TransOf(CellOf(...)), with one test at the end.
Ref<SceneObject> TransOf(const auto& actorOrCell) {
    return actorOrCell ? actorOrCell->Trans() : nullptr;
}

/// Empty while there is no stage.
Ref<uCamController> StageCamera() {
    return uCamController::Check() ? uCamController::Instance() : nullptr;
}

// The actor must not be null; Event_Hit tests it beforehand.
void ShowDamage(const Ref<uActorControl>& actor) {
    // Range leaves out its upper bound, so this draws 0 or 1: a 1 shows 99 as a power hit, a 0
    // shows 9 as a plain one.
    const bool isPower = Random::Range(0, 2) == 1;
    actor->PlayAnimation(E_ANI_TYPE::eAT_STAND_HIT, 1);
    sMGRWorld::Instance()->CreatePopNumber(actor, isPower ? kSamplePowerHit : kSampleAmount, isPower);
}

}  // namespace

// Actors

void sMGREventEditor::Event_Ani(uImpactExecute& aImpactExecute, float afSpeed, E_ANI_TYPE aeAniType) {
    // This event animates the owner alone. The animation of being hit comes from ShowDamage.
    if (const auto owner = aImpactExecute.mActorControl) owner->PlayAnimation(aeAniType, nullptr, afSpeed, true);
}

void sMGREventEditor::Event_Hit(uImpactExecute& aImpactExecute, E_IMPACT_HIT aeImpactHit,
                                E_IMPACT_TARGET aeImpactTarget, E_OWNER_TYPE aeOwnerType) {
    using enum E_IMPACT_HIT;
    const auto actor = CheckDataTarget(aImpactExecute.mActorControl, Target(), aeImpactTarget, aeOwnerType);
    if (!actor) return;
    const auto world = sMGRWorld::Instance();
    // Damage also animates the actor, while the other three kinds just raise a number over it,
    // with an amount of 0 for a buff. A kind outside these four shows nothing.
    switch (aeImpactHit) {
        case eIH_DAMAGE: return ShowDamage(actor);
        case eIH_HEAL: return world->CreateHeadNumber(actor, eHN_HEAL, true, kSampleAmount);
        case eIH_BUFF: return world->CreateHeadNumber(actor, eHN_CARD, true, 0);
        case eIH_GOLD: return world->CreateHeadNumber(actor, eHN_GOLD, true, kSampleAmount);
    }
}

void sMGREventEditor::Event_Discard(uImpactExecute& aImpactExecute) {
    // Shares eHN_CARD with the buff of Event_Hit, but passes false where the buff passes true.
    if (const auto owner = aImpactExecute.mActorControl)
        sMGRWorld::Instance()->CreateHeadNumber(owner, eHN_CARD, false, kSampleAmount);
}

void sMGREventEditor::Event_Move(uImpactExecute& aImpactExecute, float afMoveTime, E_IMPACT_TARGET aeImpactTarget) {
    // Here the allies come first, and always mean the owner.
    const bool isAlly = (ToInt(aeImpactTarget) & ToInt(E_IMPACT_TARGET::eIT_ALLY)) != 0;
    // With a null owner, CheckDataTarget can give the target or nothing. A filter with both ally
    // and enemy bits moves the owner here, whereas CheckDataTarget alone would have chosen the
    // target.
    const auto actor = isAlly ? aImpactExecute.mActorControl : CheckDataTarget(nullptr, Target(), aeImpactTarget);
    const int cells = sMGRWorld::Instance()->GetCellCount();
    // The count is tested because a remainder by zero is undefined. The remainder keeps the goal
    // on the board: with 24 cells, skill cell 22 and loop index 3, 25 becomes cell 1.
    if (actor && cells > 0)
        actor->CellPopPush((_ToolActor->miSkillCellIndex + aImpactExecute.miImpactLoopIndex) % cells, afMoveTime, true);
}

void sMGREventEditor::Event_Rotate(uImpactExecute& aImpactExecute, float afFixAngle, E_IMPACT_ROTATE aeImpactRotate) {
    using enum E_IMPACT_ROTATE;
    const auto owner = aImpactExecute.mActorControl;
    if (!owner) return;
    // Turns the owner along the line from itself to the object. A null object leaves the angle as
    // it was.
    const auto face = [&](const Ref<SceneObject>& object) {
        if (object) owner->SetTargetAngle(object->Position() - owner->Position(), false);
    };
    // Done for every kind and ahead of the three tests, which then set an angle of their own. A
    // kind that is not listed keeps facing the target, and so does eIR_FIRST_CELL when the cell is
    // missing.
    face(TransOf(Target()));
    if (aeImpactRotate == eIR_FIX) owner->SetTargetAngle(afFixAngle, true);
    if (aeImpactRotate == eIR_FIRST_CELL) face(TransOf(CellOf(eIO_CELL)));
    if (aeImpactRotate == eIR_FRONT) owner->SetTargetAngle(kFacingFront, false);
}

void sMGREventEditor::Event_MoveAttach(uImpactExecute& aImpactExecute, float afMoveTime, float afDistance,
                                       E_IMPACT_ACTOR aeImpactActor, E_IMPACT_OBJECT aeImpactObject) {
    // The event carries no filter, so both lookups use the default eIT_ENEMY: the owner stays the
    // owner, and whatever else is an actor means the target.
    const auto mover = ActorOf(aImpactExecute, aeImpactActor);
    const auto actor = ActorOf(aImpactExecute, aeImpactObject);
    // An actor is taken first and a cell is tried when there is none. The result is null both for
    // eIO_NONE and for an object that was not found, which is why the next test looks at the
    // object as well.
    const auto destination = actor ? actor->Trans() : TransOf(CellOf(aeImpactObject));
    // With no destination asked for, the mover goes back to its place.
    if (mover && (destination || aeImpactObject == eIO_NONE)) mover->SetMoveAttach(destination, afMoveTime, afDistance);
}

void sMGREventEditor::Event_Material(uImpactExecute& aImpactExecute, float afDuration, float afShaderTime,
                                     Color aFirstColor, Color aSecondColor, float afValue1, float afValue2,
                                     E_MATERIAL_TYPE aeMaterialType, E_IMPACT_ACTOR aeImpactActor,
                                     E_IMPACT_TARGET aeImpactTarget) {
    // The filter has no say when the owner is asked for, since ActorOf returns the owner before it
    // reads the filter.
    if (const auto actor = ActorOf(aImpactExecute, aeImpactActor, aeImpactTarget))
        actor->SetMaterial(aeMaterialType, afDuration, afShaderTime, aFirstColor, aSecondColor, afValue1, afValue2);
}

void sMGREventEditor::Event_Freeze(uImpactExecute& aImpactExecute, float afFreezeTime, E_IMPACT_ACTOR aeImpactActor,
                                   E_IMPACT_TARGET aeImpactTarget) {
    const auto actor = ActorOf(aImpactExecute, aeImpactActor, aeImpactTarget);
    if (!actor) return;
    actor->SetFrameFreeze(true, afFreezeTime);
    // The player is told about the owner's freeze alone; freezing the target leaves the script's
    // own time as it is. The test is on the kind asked for, not on the actor found.
    if (aeImpactActor == E_IMPACT_ACTOR::eIA_OWNER) aImpactExecute.SetFreezeTime(afFreezeTime);
}

// Effects and sounds

void sMGREventEditor::Event_Effect(uImpactExecute& aImpactExecute, E_IMPACT_OBJECT aeImpactObject,
                                   E_IMPACT_TARGET aeImpactTarget, E_OWNER_TYPE, bool abIsLoop,
                                   const std::string& astrEffectName) {
    const auto cell = CellOf(aeImpactObject);
    // With no cell, the object is looked up as an actor. This is the one branch that hands on
    // abIsLoop.
    if (!cell) return CreateEffect(ActorOf(aImpactExecute, aeImpactObject, aeImpactTarget), astrEffectName, abIsLoop);
    // The effect may come back empty, so it is tested before it is played at the cell.
    if (const auto effect = sMGRWorld::Instance()->CreateEffect<uEffectControl>(astrEffectName))
        effect->PlayEffect(cell, true);
}

void sMGREventEditor::Event_EffectFlying(uImpactExecute& aImpactExecute, E_IMPACT_OBJECT aeImpactObject,
                                         E_IMPACT_TARGET aeImpactTarget, E_OWNER_TYPE,
                                         const std::string& astrEffectName) {
    // This event supplies the starting point, and Launch works out the goal.
    Launch(aImpactExecute, aImpactExecute.mActorControl, aeImpactObject, aeImpactTarget, astrEffectName);
}

void sMGREventEditor::Event_EffectSplineMove(uImpactExecute& aImpactExecute, E_IMPACT_OBJECT aeImpactObject,
                                             E_IMPACT_TARGET aeImpactTarget, const std::string& astrEffectName) {
    // Has to come before CellOf, which knows the centre cell and would let the effect start.
    if (aeImpactObject == eIO_CENTER) return Debug::LogWarning("EffectSplineMove CENTER... Not Coding!!!");
    // A cell already has its ID, so the call goes directly to sMGREvent. The actor's case below
    // goes through the wrapper, which drops a null actor and reads the ID from it.
    if (const auto cell = CellOf(aeImpactObject))
        return sMGREvent::CreateEffectSplineMove(cell->CellID(), astrEffectName);
    CreateEffectSplineMove(ActorOf(aImpactExecute, aeImpactObject, aeImpactTarget), astrEffectName);
}

// Camera and light

void sMGREventEditor::Event_CameraShake(uImpactExecute& aImpactExecute, float afShakeTime, float afShakeSpeed_Start,
                                        float afShakeSpeed_End, float afShakePower_Start, float afShakePower_End,
                                        E_IMPACT_SHAKE aeImpactShake) {
    using enum E_IMPACT_SHAKE;
    const auto camera = StageCamera();
    if (!camera) return;
    // A test of range, so the order of the enumerators counts: a kind declared between these two
    // is played by SetCamShake without needing any actor.
    if (aeImpactShake >= eCS_RANDOM && aeImpactShake <= eCS_VERTICAL) {
        return camera->SetCamShake(aeImpactShake, afShakeTime, afShakeSpeed_Start, afShakeSpeed_End, afShakePower_Start,
                                   afShakePower_End);
    }
    const auto owner = aImpactExecute.mActorControl;
    // These two kinds need the transforms of both owner and target, so one of them missing ends
    // the event before it is dereferenced below. Both kinds lead to the same call.
    if ((aeImpactShake != eCS_FIRST_ACTOR && aeImpactShake != eCS_FIRST_TARGET) || !owner || !Target()) return;
    camera->SetCamShake_FirstActor(afShakeTime, afShakeSpeed_Start, afShakeSpeed_End, afShakePower_Start,
                                   afShakePower_End, owner->Trans(), Target()->Trans());
}

void sMGREventEditor::Event_CameraZoomOut(uImpactExecute&, float afZoomTime, float afZoomSize, bool abActive) {
    // The flag moves to the front here. OnClick_Stop undoes the zoom through the same call, with
    // false and a size of 1.
    if (const auto camera = StageCamera()) camera->SetZoomOut(abActive, afZoomTime, afZoomSize);
}

void sMGREventEditor::Event_CameraZoomReset(uImpactExecute&, float afDuration) {
    if (const auto camera = StageCamera()) camera->Proto_ZoomReset(afDuration);
}

void sMGREventEditor::Event_ScreenDark(uImpactExecute& aImpactExecute, float afStartBright, float afEndBright,
                                       float afDuration) {
    // The owner is handed over as the one actor to leave out of the change in brightness.
    const sMGRWorld::ActorList spared = {aImpactExecute.mActorControl};
    sMGRWorld::Instance()->SetWorldBright_Impact(&spared, afStartBright, afEndBright, afDuration);
    // The target gets the same three values through a call of its own, so that it changes in step
    // with the world.
    _ToolActor->SetActorBright(Target(), afStartBright, afEndBright, afDuration);
}

// The owner's pet

void sMGREventEditor::Event_EffectFlying_Pet(uImpactExecute& aImpactExecute, E_IMPACT_OBJECT aeImpactObject,
                                             E_IMPACT_TARGET aeImpactTarget, const std::string& astrEffectName) {
    // eIO_OWNER still means the script's owner and not the pet, as Launch reads it from
    // aImpactExecute.
    Launch(aImpactExecute, PetOf(aImpactExecute), aeImpactObject, aeImpactTarget, astrEffectName);
}

void sMGREventEditor::Event_Move_Pet(uImpactExecute& aImpactExecute, float afMoveTime, float afOffsetX, float afOffsetY,
                                     float afOffsetZ, E_IMPACT_OBJECT aeImpactObject, E_IMPACT_TARGET aeImpactTarget,
                                     E_DUMMY_TYPE aeDummyType) {
    const auto pet = PetOf(aImpactExecute);
    const auto actor = ActorOf(aImpactExecute, aeImpactObject, aeImpactTarget);
    // aeDummyType chooses a point on an actor; for a cell it has no meaning and the cell's own
    // transform is used.
    const auto anchor = actor ? actor->GetDummy(aeDummyType) : TransOf(CellOf(aeImpactObject));
    if (pet && anchor) pet->SetPosMove(anchor, afMoveTime, afOffsetX, afOffsetY, afOffsetZ);
}

void sMGREventEditor::Event_Rotate_Pet(uImpactExecute& aImpactExecute, float afMoveTime, float afOffsetY,
                                       E_IMPACT_ROTATE_PET aeImpactRotatePet, E_IMPACT_OBJECT aeImpactObject) {
    const auto pet = PetOf(aImpactExecute);
    const auto actor = ActorOf(aImpactExecute, aeImpactObject);
    // The event names no dummy, hence eDT_NONE. It has no filter either, so an actor other than
    // the owner is the target.
    const auto anchor = actor ? actor->GetDummy(E_DUMMY_TYPE::eDT_NONE) : TransOf(CellOf(aeImpactObject));
    // A fixed turn has nothing to face, so it goes through with a null anchor. The other kinds are
    // dropped without one.
    if (pet && (anchor || aeImpactRotatePet == E_IMPACT_ROTATE_PET::eIRP_FIX))
        pet->SetRotMove(aeImpactRotatePet, anchor, afMoveTime, afOffsetY);
}
