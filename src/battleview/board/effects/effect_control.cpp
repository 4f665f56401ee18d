/*
 * Loads a visual under a pivot, places that pivot at a target and lets it follow until Remove
 * hides the visual and hands the object back to the pool. The public ways to play first bind an
 * actor, a cell or a plain object, and then share PlayEffect(bool). Actors and cells also get an
 * entry for the effect, which Remove takes out again if asked.
 */
#include "battleview/board/effects/effect_control.h"

#include "battleview/actors/actor_control.h"
#include "battleview/actors/model_control.h"
#include "battleview/board/cell.h"
#include "platform/anim/clip_player.h"
#include "platform/render/particle_system.h"
#include "platform/scene/registry.h"

REGISTER_COMPONENT(uEffectControl);

void uEffectControl::EffectLoading() {
    // An assigned pivot comes first, then a child of that name, and only then a new one.
    if (!_TransPivot) _TransPivot = Object()->Find("Pivot");
    if (!_TransPivot) _TransPivot = SceneObject::Create("Pivot", Object());
    // A visual that is already loaded is kept, so calling this again adds no second one.
    if (mEffect.object || !_pObjEffect) return;

    mEffect.Load(_pObjEffect, _TransPivot);
    // The offset goes into the visual below the pivot, so it turns with it. ResetPosition then
    // leaves the offset out, or it would count twice.
    if (_bIsLocalRotBind) mEffect.object->SetLocalPosition(mEffect.object->LocalPosition() + _LocalPos);
    if (_bIsScale) _DEFINE::GetTransformInChildren<ParticleSystem>(mEffect.object, mParticleTransList);
}

void uEffectControl::Bind(const Ref<uActorControl>& asActorControl, const Ref<uCell>& asCell, bool abIsLoop) {
    msActorControl = asActorControl;
    msCell = asCell;
    mbIsLoop = abIsLoop;
    // Clears the target of an earlier use; an effect played without a new one stays where its
    // pivot is.
    mTransTarget = nullptr;
}

void uEffectControl::PlayEffect(const Ref<uActorControl>& asActorControl, bool abIsCheckDestroy, bool abIsLoop) {
    Bind(asActorControl, nullptr, abIsLoop);
    if (msActorControl) {
        msActorControl->AddEffectControl(this);
        if (mbIsLoop) msActorControl->AddEffectLoop(this);
        // The target must be known before the shared PlayEffect, which places the pivot at once.
        ReconnectEffect(msActorControl);
        if (const auto model = msActorControl->GetModelControl()) ResetScale(model->GetEffectScale());
    }
    PlayEffect(abIsCheckDestroy);
}

void uEffectControl::PlayEffect(const Ref<uCell>& asCell, bool abIsCheckDestroy) {
    Bind(nullptr, asCell, false);
    if (msCell) {
        msCell->AddEffectControl(this);
        mTransTarget = msCell->Trans();
    }
    PlayEffect(abIsCheckDestroy);
}

void uEffectControl::PlayEffect(const Ref<SceneObject>& aTrans, bool abIsCheckDestroy) {
    Bind(nullptr, nullptr, false);
    mTransTarget = aTrans;
    PlayEffect(abIsCheckDestroy);
}

void uEffectControl::PlayEffect(bool abIsCheckDestroy) {
    // Forced, so that an effect that does not follow is still placed once at its start.
    ResetPosition(true);
    if (_bIsStartRot) ResetRotation(true);
    mbIsLateUpdate = true;
    mEffect.Play();
    if (abIsCheckDestroy) StartRoutine(CoCheckDestory([this] { return mEffect.IsAlive(); }, [this] { Remove(true); }));
}

void uEffectControl::ReconnectEffect(const Ref<uActorControl>& asActorControl) {
    msActorControl = asActorControl;
    if (!msActorControl) return;
    const auto model = msActorControl->GetModelControl();
    const Ref<SceneObject> bone = model ? model->GetDummy(_DummyType) : nullptr;
    // Without a model or the wanted bone, the effect follows the actor's own object.
    mTransTarget = bone ? bone : msActorControl->Object();
}

void uEffectControl::Remove(bool abRemoveEffectLink) {
    StopAllRoutines();
    mbIsLateUpdate = false;
    mEffect.Hide();
    if (abRemoveEffectLink && msActorControl) {
        msActorControl->RemoveEffectControl(GetEffecID());
        // While this one faded, a newer loop may have taken its name.
        if (mbIsLoop) msActorControl->RemoveEffectLoop(GetEffectName(), GetEffecID());
    }
    if (abRemoveEffectLink && msCell) msCell->RemoveEffectControl(GetEffecID());
    // This comes last because the steps above still need the ID and the links.
    ReturnObjectPool();
}

void uEffectControl::Pause() {
    if (!_bIsFreeze) return;
    if (mEffect.particles) mEffect.particles->Pause();
    if (mEffect.animation) mEffect.animation->SetSpeed(0);
}

void uEffectControl::Resume() {
    if (!_bIsFreeze) return;
    // Playing what was not paused would start it over.
    if (mEffect.particles && mEffect.particles->IsPaused()) mEffect.particles->Play();
    if (mEffect.animation) mEffect.animation->SetSpeed(1);
}

void uEffectControl::Stop() {
    mEffect.StopEmitting();
}

void uEffectControl::ResetPosition(bool abForce) {
    if (!(abForce || _bIsPosFollow) || !_TransPivot || !mTransTarget) return;
    _TransPivot->SetPosition(mTransTarget->Position() + (_bIsLocalRotBind ? kZero : _LocalPos));
}

void uEffectControl::ResetRotation(bool abForce) {
    if (!(abForce || _bIsRotFollow) || !_TransPivot || !mTransTarget) return;
    // The angles are added axis by axis: a target at 90 about y with a local 45 gives 135.
    _TransPivot->SetEuler(mTransTarget->Euler() + _LocalRot);
}

void uEffectControl::ResetScale(float afScale) {
    // With a scale of 2, a system nested in another would end up at 4 if both were set. The
    // visual's root always takes the scale, even if something above it has particles.
    for (const auto& part : mParticleTransList) {
        // Scale is inherited, so only the outermost systems take it.
        const bool nested = part != mEffect.object && part->Parent()->GetComponentInParents<ParticleSystem>();
        if (!nested) part->SetLocalScale(Vector3(afScale));
    }
}

void uEffectControl::OnLateUpdate() {
    if (!mbIsLateUpdate) return;
    // Without force, only the effects that are set to follow are moved or turned here.
    ResetPosition(false);
    ResetRotation(false);
}
