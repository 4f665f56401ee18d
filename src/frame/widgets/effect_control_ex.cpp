/*
 * Runs an effect instance below a pivot that is moved to the target. EffectLoading builds the
 * instance and keeps it inactive; Play waits out the delay, and PlayEffect places, shows and
 * starts it. OnLateUpdate starts and stops it by the animator's state, if there is an animator,
 * and then brings the pivot up to date. mbIsPlaying covers the delay as well as the playing.
 */
#include "frame/widgets/effect_control_ex.h"

#include "platform/anim/animator.h"
#include "platform/render/particle_system.h"
#include "platform/scene/registry.h"

REGISTER_COMPONENT(uEffectControlEx);

void uEffectControlEx::EffectLoading() {
    if (!_TransPivot) _TransPivot = Object()->Find("Pivot");
    if (!_TransPivot) _TransPivot = SceneObject::Create("Pivot", Object());
    if (!_pObjEffect || mObjEffectInst) return;

    mObjEffectInst = _pObjEffect.Instantiate(_TransPivot);
    if (!mObjEffectInst) return;
    mObjEffectInst->SetActive(false);
    const auto systems = mObjEffectInst->GetComponentsInChildren<ParticleSystem>(Search::WithInactive);
    if (!systems.empty()) mParticleSystem = systems.front();
    // The offset goes on the instance here and is left out in ResetPosition, or it would count
    // twice.
    if (_bIsLocalRotBind) mObjEffectInst->SetLocalPosition(mObjEffectInst->LocalPosition() + _LocalPos);
    if (!_bIsScale) return;
    for (const auto& system : systems) mParticleTransList.push_back(system->Object());
}

void uEffectControlEx::OnStart() {
    if (!_mAnimator) Play();
}

void uEffectControlEx::Play() {
    if (mbPause) {
        if (mParticleSystem) mParticleSystem->Pause();
        return;
    }
    // Raised before the delay, so that OnLateUpdate does not start another routine on each frame
    // of the wait.
    mbIsPlaying = true;
    StartRoutine(CoPlayAfterDelay());
}

Routine uEffectControlEx::CoPlayAfterDelay() {
    co_await Seconds(_mDelayTime);
    PlayEffect();
}

void uEffectControlEx::PlayEffect() {
    // Placed before it is shown, so that the effect does not appear at an old spot. Forced, as
    // this must happen with following switched off too.
    ResetPosition(true);
    if (_bIsStartRot) ResetRotation(true);
    if (mObjEffectInst) mObjEffectInst->SetActive(true);
    if (mParticleSystem) mParticleSystem->Play();
}

// Lifting a pause goes through Play, so the full delay runs again.
void uEffectControlEx::Pause(bool abPause) {
    mbPause = abPause;
    Play();
}

void uEffectControlEx::Stop() {
    mbIsPlaying = false;
    StopAllRoutines();
    if (mObjEffectInst) mObjEffectInst->SetActive(false);
    if (mParticleSystem) mParticleSystem->Stop();
}

bool uEffectControlEx::ContainState(const AnimatorStateInfo& aState) const {
    return std::ranges::any_of(_mPlaySate, [&](const std::string& name) { return aState.IsName(name); });
}

void uEffectControlEx::OnLateUpdate() {
    const bool wanted = _mAnimator ? ContainState(_mAnimator->CurrentState()) : mbIsPlaying;
    if (!wanted) {
        if (mbIsPlaying) Stop();
        return;
    }
    if (!mbIsPlaying) Play();
    ResetScale(false);
    ResetPosition(false);
    ResetRotation(false);
}

void uEffectControlEx::ResetPosition(bool abForce) {
    if (!(abForce || _bIsPosFollow) || !_TransPivot || !_mTransTarget) return;
    _TransPivot->SetPosition(_mTransTarget->Position() + (_bIsLocalRotBind ? kZero : _LocalPos));
}

void uEffectControlEx::ResetRotation(bool abForce) {
    if (!(abForce || _bIsRotFollow) || !_TransPivot || !_mTransTarget) return;
    _TransPivot->SetEuler(_mTransTarget->Euler() + _LocalRot);
}

void uEffectControlEx::ResetScale(bool abForce) {
    // The list is filled at loading, and just when _bIsScale is set by then; with an empty list,
    // forcing changes nothing.
    if (!(abForce || _bIsScale) || !_mTransTarget) return;
    for (const auto& object : mParticleTransList) {
        if (object) object->SetLocalScale(_mTransTarget->LocalScale());
    }
}
