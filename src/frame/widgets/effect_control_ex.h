// Plays a particle effect after a delay and keeps it on a target. With an animator it plays in certain states only.
#pragma once

#include "platform/scene/templates.h"

class Animator;
class ParticleSystem;
struct AnimatorStateInfo;

class uEffectControlEx : public Component {
public:
    /// Starts after the delay; while paused, it pauses the particles instead.
    void Play();
    void Pause(bool abPause);
    /// Also drops every start that is still waiting.
    void Stop();
    /// Starts now.
    void PlayEffect();

    void ResetPosition(bool abForce);
    void ResetRotation(bool abForce);
    void ResetScale(bool abForce);
    bool ContainState(const AnimatorStateInfo& aState) const;
    void EffectLoading();

    void OnCreate() override { EffectLoading(); }
    void OnStart() override;
    void OnLateUpdate() override;

    Template _pObjEffect;
    /// The child "Pivot" when none is given.
    OptionalRef<SceneObject> _TransPivot;
    Vector3 _LocalPos = kZero, _LocalRot = kZero;
    float _mDelayTime = 0;
    OptionalRef<SceneObject> _mTransTarget;
    OptionalRef<Animator> _mAnimator;
    std::vector<std::string> _mPlaySate = std::vector<std::string>(3);
    std::string _mBeforeSate;
    bool _bIsStartRot = true, _bIsPosFollow = true, _bIsRotFollow = true;
    /// The offset turns with the effect.
    bool _bIsLocalRotBind = false;
    bool _bIsScale = false;

    FIELDS(_pObjEffect, _TransPivot, _LocalPos, _LocalRot, _mDelayTime, _mTransTarget, _mAnimator, _mPlaySate,
           _mBeforeSate, _bIsStartRot, _bIsPosFollow, _bIsRotFollow, _bIsLocalRotBind, _bIsScale);

private:
    Routine CoPlayAfterDelay();

    Ref<SceneObject> mObjEffectInst;
    Ref<ParticleSystem> mParticleSystem;
    std::vector<Ref<SceneObject>> mParticleTransList;
    bool mbIsPlaying = false, mbPause = false;

    HANDLERS(Play, Stop);
};
