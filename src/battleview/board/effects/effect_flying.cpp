/*
 * Moves a projectile between two anchors along curves and then plays a hit visual at the end
 * point. Both PlayFlying overloads store the actors and scene objects, and Launch resolves them to
 * a start and an end, places the projectile and starts the flight coroutine. On request it also
 * starts a check that calls Remove once the flight and its visuals are over. EffectLoading has to
 * run first, because Launch gives up without a loaded projectile.
 */
#include "battleview/board/effects/effect_flying.h"

#include "battleview/actors/actor_control.h"
#include "battleview/actors/model_control.h"
#include "platform/anim/clip_player.h"
#include "platform/render/particle_system.h"
#include "platform/scene/game_time.h"
#include "platform/scene/registry.h"

REGISTER_COMPONENT(uEffectFlying);

namespace {

Ref<SceneObject> BoneOf(const Ref<uActorControl>& actor, E_DUMMY_TYPE bone) {
    const auto model = actor ? actor->GetModelControl() : nullptr;
    return model ? model->GetDummy(bone) : nullptr;
}

}  // namespace

void uEffectFlying::EffectLoading() {
    mFly.Load(_pObjFlyEffect, Object());
    mHit.Load(_pObjHitEffect, Object());
}

void uEffectFlying::PlayFlying(const Ref<uActorControl>& asActorControl, const Ref<uActorControl>& asTargetActor,
                               const Ref<SceneObject>& aTransCenter, bool abIsCheckDestroy) {
    mAtkUnitControl = asActorControl;
    mHitUnitControl = asTargetActor;
    mTransTarget = nullptr;
    mTransCenter = aTransCenter;
    Launch(abIsCheckDestroy);
}

void uEffectFlying::PlayFlying(const Ref<uActorControl>& asActorControl, const Ref<SceneObject>& aTransTarget,
                               const Ref<SceneObject>& aTransCenter, bool abIsCheckDestroy) {
    mAtkUnitControl = asActorControl;
    // GetTrans prefers the target actor over mTransTarget, so an actor left from an earlier use of
    // this pooled object would win here.
    mHitUnitControl = nullptr;
    mTransTarget = aTransTarget;
    mTransCenter = aTransCenter;
    Launch(abIsCheckDestroy);
}

void uEffectFlying::Launch(bool abIsCheckDestroy) {
    mTransStart = GetTrans(_StartPosType, _StartDummyType);
    mTransEnd = GetTrans(_EndPosType, _EndDummyType);
    if (!mTransStart || !mTransEnd || !mFly.object) return Remove(true);

    mStartAnchor = mTransStart->Position();
    mEndAnchor = mTransEnd->Position();
    // Passing 0 of 1 instead of the move time puts the projectile at progress 0 without dividing
    // by _fMoveTime, which may be 0.
    ResetPosition(0, 1);
    ResetRotation();
    StartRoutine(CoUpdate_Time());
    if (!abIsCheckDestroy) return;
    StartRoutine(CoCheckDestory([this] { return mbIsFlying || mFly.IsAlive() || mHit.HasLiveParticles(); },
                                [this] { Remove(true); }));
}

// A null result, for instance from a missing actor or centre, makes Launch remove the effect.
Ref<SceneObject> uEffectFlying::GetTrans(E_EFFECT_POS aEffectPosType, E_DUMMY_TYPE aDummyType) const {
    switch (aEffectPosType) {
        case E_EFFECT_POS::eEO_NONE: return Object();
        case E_EFFECT_POS::eEO_ATK: return BoneOf(mAtkUnitControl, aDummyType);
        case E_EFFECT_POS::eEO_DEF: return mHitUnitControl ? BoneOf(mHitUnitControl, aDummyType) : mTransTarget;
        case E_EFFECT_POS::eEO_CENTER: return mTransCenter;
    }
    return {};
}

Routine uEffectFlying::CoUpdate_Time() {
    mbIsFlying = true;
    mFly.Play();
    // The clock starts one frame in because Launch has already placed progress 0. With a move time
    // of 1 and frames of 0.25 the loop places 0.25, 0.5 and 0.75, and then ends. A move time no
    // longer than the first frame skips the loop.
    for (float clock = Time::Delta(); clock < _fMoveTime; clock += Time::Delta()) {
        ResetPosition(clock, _fMoveTime);
        ResetRotation();
        co_await NextFrame();
    }
    mbIsFlying = false;
    _bFlyEffectDelete ? mFly.Hide() : mFly.StopEmitting();
    if (!mHit.object) co_return;
    // A frame has passed since the last ResetPosition, so the anchors are read again before the
    // hit is placed on the end.
    TrackAnchors();
    mHit.object->SetPosition(mEndAnchor + _EndLocalPos);
    mHit.Play();
}

void uEffectFlying::TrackAnchors() {
    // A removed actor's model waits, inactive, in its pool.
    if (mTransStart && mTransStart->IsActiveInHierarchy()) mStartAnchor = mTransStart->Position();
    if (mTransEnd && mTransEnd->IsActiveInHierarchy()) mEndAnchor = mTransEnd->Position();
}

void uEffectFlying::ResetPosition(float afCurrTime, float afEndTime) {
    TrackAnchors();
    const float progress = afCurrTime / afEndTime;
    const Vector3 start = mStartAnchor + _StartLocalPos;
    const Vector3 way = mEndAnchor + _EndLocalPos - start;
    // The angle alone doesn't tell left from right, so the sign of way.x supplies it. The yaw then
    // turns the sideways offset of the X curve with the path.
    const float yaw = AngleBetween(Normalized(way), kForward) * (way.x < 0 ? -1.0f : 1.0f);

    // ResetRotation gets the direction of travel from this value, so it must be saved before the
    // move, and ResetPosition must run before ResetRotation.
    mBeforePos = mFly.object->Position();
    mFly.object->SetPosition(start + way * _ZAxisCurve.Evaluate(progress) + kUp * _YAxisCurve.Evaluate(progress) +
                             AngleAxis(yaw, kUp) * (kRight * _XAxisCurve.Evaluate(progress)));
}

void uEffectFlying::ResetRotation() {
    const Vector3 position = mFly.object->Position();
    // Adding the last step to the position gives a point just ahead on the path to look at.
    mFly.object->LookAt(_bMoveRotation ? position + (position - mBeforePos) : mEndAnchor);
}

void uEffectFlying::Remove(bool) {
    // The routines stop first, so neither the flight nor the end check acts on an object that is
    // back in its pool.
    StopAllRoutines();
    mbIsFlying = false;
    mFly.Hide();
    mHit.Hide();
    ReturnObjectPool();
}

// This reaches the visuals alone. The flight's own clock keeps following Time::Delta().
void uEffectFlying::Pause() {
    if (mFly.particles) {
        mFly.particles->Pause();
    } else if (mFly.animation) {
        mFly.animation->SetSpeed(0);
    }
    if (mHit.particles) mHit.particles->Pause();
}

void uEffectFlying::Resume() {
    if (mFly.animation) mFly.animation->SetSpeed(1);
    for (const auto& particles : {mFly.particles, mHit.particles}) {
        // Playing just the paused systems keeps one that has stopped from starting again.
        if (particles && particles->IsPaused()) particles->Play();
    }
}
