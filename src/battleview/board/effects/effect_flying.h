// A projectile that flies from one anchor to another along curves, and then shows its hit.
#pragma once

#include "battleview/actors/actor_types.h"
#include "battleview/board/effects/effect_parent.h"

class uActorControl;

class uEffectFlying : public uEffectParent {
public:
    NESTED_ENUM(E_EFFECT_POS, eEO_NONE, eEO_ATK, eEO_DEF, eEO_CENTER);

    void EffectLoading() override;

    /// Without its start or its end it removes itself at once.
    void PlayFlying(const Ref<uActorControl>& asActorControl, const Ref<uActorControl>& asTargetActor,
                    const Ref<SceneObject>& aTransCenter, bool abIsCheckDestroy);
    void PlayFlying(const Ref<uActorControl>& asActorControl, const Ref<SceneObject>& aTransTarget,
                    const Ref<SceneObject>& aTransCenter, bool abIsCheckDestroy);
    void Remove(bool abUnitRemoveEffect);
    void Pause();
    void Resume();

    Ref<SceneObject> GetTrans(E_EFFECT_POS aEffectPosType, E_DUMMY_TYPE aDummyType) const;
    void ResetPosition(float afCurrTime, float afEndTime);
    void ResetRotation();

    float _fMoveTime = 1;

private:
    void Launch(bool abIsCheckDestroy);
    Routine CoUpdate_Time();
    /// An anchor that has gone stays where it was last seen.
    void TrackAnchors();

    Ref<SceneObject> _pObjFlyEffect;
    OptionalRef<SceneObject> _pObjHitEffect;
    E_EFFECT_POS _StartPosType = E_EFFECT_POS::eEO_NONE, _EndPosType = E_EFFECT_POS::eEO_NONE;
    E_DUMMY_TYPE _StartDummyType = E_DUMMY_TYPE::eDT_NONE, _EndDummyType = E_DUMMY_TYPE::eDT_NONE;
    Vector3 _StartLocalPos = kZero, _EndLocalPos = kZero;
    /// Over the time from 0 to 1: progress along the line, height, and offset to the side.
    Curve _ZAxisCurve = Curve::Linear(0, 0, 1, 1), _YAxisCurve, _XAxisCurve;
    /// Hides the projectile on arrival, where otherwise its particles fade.
    bool _bFlyEffectDelete = false;
    /// Faces the way it moves, where otherwise it faces the end.
    bool _bMoveRotation = false;

    Visual mFly, mHit;
    Vector3 mBeforePos = kZero, mStartAnchor = kZero, mEndAnchor = kZero;
    Ref<uActorControl> mAtkUnitControl, mHitUnitControl;
    Ref<SceneObject> mTransTarget, mTransCenter, mTransStart, mTransEnd;
    bool mbIsFlying = false;

    FIELDS(_pObjFlyEffect, _pObjHitEffect, _StartPosType, _EndPosType, _StartDummyType, _EndDummyType, _StartLocalPos,
           _EndLocalPos, _ZAxisCurve, _YAxisCurve, _XAxisCurve, _fMoveTime, _bFlyEffectDelete, _bMoveRotation);
};
