/*
 * Runs what board actors have in common: animation with its end callback, hit-stop, brightness,
 * turning, sliding and the change of cells. Requests for looks and motion are passed to the model
 * and skipped without one. ActorUpdate drives just the model and the pet; the hit-stop, turn and
 * slide steps are separate and advance when they are called with the frame time.
 */
#include "battleview/actors/actor_control.h"

#include "battleview/actors/model_control.h"
#include "battleview/actors/pet_control.h"
#include "battleview/board/cell.h"
#include "battleview/board/world_manager.h"
#include "frame/log/debug.h"
#include "platform/scene/registry.h"

REGISTER_COMPONENT(uActorControl);

namespace {

using enum E_ANI_TYPE;

/// Down to this brightness the head display stays lit.
constexpr float kBrightUI = 0.5f;
constexpr float kToolMoveSeconds = 0.1f;

}  // namespace

E_ANI_TYPE uActorControl::StandAniType() const {
    return mbIsBattleMotion ? eAT_STAND_ATK : eAT_STAND;
}

E_ANI_TYPE uActorControl::HitAniType() const {
    return mbIsBattleMotion ? eAT_STAND_ATK_HIT : eAT_STAND_HIT;
}

Ref<SceneObject> uActorControl::GetDummy(E_DUMMY_TYPE aDummyType) const {
    return msModelControl ? msModelControl->GetDummy(aDummyType) : nullptr;
}

void uActorControl::ActorUpdate(float afUpdateTime) {
    if (msModelControl) msModelControl->ActoinUpdate(afUpdateTime);
    if (mPetControl) mPetControl->ActorUpdate(afUpdateTime);
}

// The hit-stop ends first, so model and effects are running again before the effects are cleared.
// A slide is stopped where it is, not finished.
void uActorControl::ResetActor() {
    SetFrameFreeze(false, 0);
    ClearAllEffectControl();
    ClearMaterial();
    mfSystemBright = mfImpactBright = 1;
    ApplyBright();
    mbIsMoveAttach = false;
}

void uActorControl::PlayAnimation(E_ANI_TYPE aAniType, const Action& aCallback, float afSpeed, bool abIsLoop) {
    // Without a model no animation will ever end, so the callback runs now and its caller is not
    // left waiting.
    if (!msModelControl) return aCallback();
    const Ref<uModelControl> model = msModelControl;
    const auto playOnce = [&](E_ANI_TYPE type) {
        model->PlayAction(type, {this, &uActorControl::CallbackAniEnd}, afSpeed, false);
    };
    if (aAniType == eAT_STAND_HIT) {
        model->SetMaterial(E_MATERIAL_TYPE::eMT_HIT, _DEFINE::sfHitShaderTime, 0);
        // A hit during a run, say, leaves after the flash and before the type and callback are
        // stored. The run goes on undisturbed, and the hit's own callback is not kept.
        if (mAniType != eAT_STAND) return;
    }
    mAniType = aAniType;
    mCallbackAni = aCallback;
    switch (aAniType) {
        case eAT_STAND_HIT: return playOnce(HitAniType());
        case eAT_STAND: return model->PlayAction(StandAniType(), nullptr, afSpeed, true);
        case eAT_RUN: return model->PlayAction(eAT_RUN, nullptr, afSpeed, true);
        // Death ends in RunCallbackAni instead of CallbackAniEnd, so the actor does not stand up
        // again.
        case eAT_DEATH: return model->PlayAction(eAT_DEATH, {this, &uActorControl::RunCallbackAni}, afSpeed, false);
        case eAT_CHEER:
        case eAT_SUMMON: return playOnce(aAniType);
        default:
            if (!abIsLoop) return playOnce(aAniType);
            // RunCallbackAni empties the callback as it runs it, so a looping animation calls it
            // at most once.
            return model->PlayAction(aAniType, {this, &uActorControl::RunCallbackAni}, afSpeed, true);
    }
}

void uActorControl::CallbackAniEnd() {
    RunCallbackAni();
    PlayAnimation(eAT_STAND, 1);
}

void uActorControl::SetBattleMotion(bool abIsBattleMotion) {
    if (std::exchange(mbIsBattleMotion, abIsBattleMotion) == abIsBattleMotion) return;
    // The type stays eAT_STAND for both postures, so the stand must be replayed to show the new
    // one. Other animations are left to finish, and the next stand picks the posture up.
    if (mAniType == eAT_STAND) PlayAnimation(eAT_STAND, 1);
}

void uActorControl::SetFrameFreeze(bool abIsFreeze, float afTime) {
    mbIsFrameFreeze = abIsFreeze;
    mfFrameFreezeTime = afTime;
    if (msModelControl) abIsFreeze ? msModelControl->Pause() : msModelControl->Resume();
    abIsFreeze ? PauseEffectControl() : ResumeEffectControl();
}

bool uActorControl::CheckFrameFreeze(float afUpdateTime) {
    if (!mbIsFrameFreeze) return false;
    mfFrameFreezeTime -= afUpdateTime;
    if (mfFrameFreezeTime <= 0) SetFrameFreeze(false, 0);
    return mbIsFrameFreeze;
}

void uActorControl::SetActiveRenderer(int aiMeshIndex, bool abIsActive, bool abIsDeleteEffect) {
    if (!msModelControl) return;
    SetActiveModelEffect(aiMeshIndex, abIsActive, abIsDeleteEffect);
    msModelControl->SetActiveRenderer(aiMeshIndex, abIsActive);
}

void uActorControl::SetMaterial(E_MATERIAL_TYPE aeMaterialType, float afDuration, float afShaderTime, Color aFirstColor,
                                Color aSecondColor, float afValue1, float afValue2) {
    if (!msModelControl) return;
    msModelControl->SetMaterial(aeMaterialType, afDuration, afShaderTime, aFirstColor, aSecondColor, afValue1,
                                afValue2);
}

void uActorControl::SetBright(float afBright, bool) {
    if (msModelControl) msModelControl->SetBright(afBright);
}

// The two sources are kept apart, so one going back to 1 does not lift the other's darkness:
// system 0.4 and impact 1 still show 0.4.
void uActorControl::SetBrightSystem(float afBright) {
    mfSystemBright = afBright;
    ApplyBright();
}

void uActorControl::SetBrightImpact(float afBright) {
    mfImpactBright = afBright;
    ApplyBright();
}

void uActorControl::ApplyBright() {
    const float bright = std::min(mfSystemBright, mfImpactBright);
    SetBright(bright, bright > kBrightUI);
}

// AngleBetween does not tell left from right, so the sign comes from x: a direction along negative
// x gives -90, along positive x 90.
float uActorControl::YawOf(Vector3 aDir) {
    const float angle = AngleBetween(Normalized(aDir), kForward);
    return aDir.x < 0 ? -angle : angle;
}

void uActorControl::SetTargetAngle(float afAngle, bool abIsForce) {
    mfTargetAngle = afAngle;
    if (abIsForce) Object()->SetLocalEuler({0, afAngle, 0});
}

void uActorControl::ActorRotation(float afUpdateTime) {
    const float yaw = Object()->LocalEuler().y;
    // The remainder lies between -180 and 180. From yaw 350 to target 10 the difference of -340
    // becomes 20, so the actor turns 20 forward and not 340 back. Each step covers a share of what
    // is left, which slows the turn near its end.
    const float shorterWay = std::remainder(mfTargetAngle - yaw, 360.f);
    Object()->SetLocalEuler({0, Lerp(yaw, yaw + shorterWay, afUpdateTime * _DEFINE::sfModelRotation), 0});
}

void uActorControl::SetMoveAttach(const Ref<SceneObject>& aTransTarget, float afTime, float afDistance) {
    Vector3 destination = Position();
    if (aTransTarget) {
        // The goal lies on the line from the target to the actor: with the target at 0, the actor
        // at 10 and distance 2 it is 2. An actor that stands closer than the distance moves away.
        destination = aTransTarget->Position() + Normalized(Position() - aTransTarget->Position()) * afDistance;
    } else if (const auto cell = sMGRWorld::Instance()->GetCell(miCellID)) {
        destination = cell->GetActorCellPos(this);
    }
    // A slide needs a positive time, because ActorMoveAttach divides by it.
    if (afTime <= 0) return SetPosition(destination);
    mbIsMoveAttach = true;
    mfMoveAttachTime = afTime;
    mfMoveAttachTimeUpdate = 0;
    mMoveAttachStartPos = Position();
    // Despite its name this holds the offset from the start, not a position.
    mMoveAttachMovePos = destination - mMoveAttachStartPos;
}

void uActorControl::ActorMoveAttach(float afUpdateTime) {
    if (!mbIsMoveAttach) return;
    mfMoveAttachTimeUpdate += afUpdateTime;
    mbIsMoveAttach = mfMoveAttachTimeUpdate < mfMoveAttachTime;
    // The place is worked out from the start each time, so no error adds up. With 0.5 seconds and
    // frames of 0.3 it reaches 0.6 of the way, then 1.2 is clamped to 1 and it lands exactly.
    SetPosition(mMoveAttachStartPos + mMoveAttachMovePos * Clamp01(mfMoveAttachTimeUpdate / mfMoveAttachTime));
}

void uActorControl::CellPopPush(E_ROTATION_DIR aDir, float afTime, bool abIsRotate) {
    const auto cell = sMGRWorld::Instance()->GetCell(miCellID);
    ChangeCell(cell ? cell->GetNextCell(aDir) : nullptr, afTime, abIsRotate, true);
}

void uActorControl::CellPopPush(int aiCellID, float afTime, bool abIsRotate) {
    if (aiCellID != miCellID) ChangeCell(sMGRWorld::Instance()->GetCell(aiCellID), afTime, abIsRotate, true);
}

void uActorControl::CellPopPush_Tool(int aiCellID, bool abIsRotate) {
    if (aiCellID != miCellID) ChangeCell(sMGRWorld::Instance()->GetCell(aiCellID), kToolMoveSeconds, abIsRotate, false);
}

void uActorControl::ChangeCell(const Ref<uCell>& aToCell, float afTime, bool abIsRotate, bool abIsChangeGround) {
    // This comes before the actor leaves its old cell, so a step off the board changes nothing.
    if (!aToCell) return Debug::LogWarningFormat("ActorControl::CellPopPush // no cell to go to from {0}", miCellID);
    const Ref<uCell> fromCell = miCellID < 0 ? nullptr : sMGRWorld::Instance()->GetCell(miCellID);
    if (fromCell) {
        fromCell->PopActorControl(this, abIsChangeGround);
        fromCell->PlayBushAni(uCell::E_BUSH_ANI::eBA_MOVE);
    }
    aToCell->PushActorControl(this, fromCell, afTime, abIsRotate, abIsChangeGround);
    // The id changes after the push, so while the new cell takes the actor in, CellID still gives
    // the old one.
    miCellID = aToCell->CellID();
}
