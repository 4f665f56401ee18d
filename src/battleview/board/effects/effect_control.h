// An effect that stands at, or follows, an actor's bone, a cell or any object.
#pragma once

#include "battleview/actors/actor_types.h"
#include "battleview/board/effects/effect_parent.h"

class uActorControl;
class uCell;

/// With `abIsCheckDestroy` it removes itself once it has died out; otherwise its owner does.
class uEffectControl : public uEffectParent {
public:
    void EffectLoading() override;

    void PlayEffect(const Ref<uActorControl>& asActorControl, bool abIsCheckDestroy, bool abIsLoop = false);
    void PlayEffect(const Ref<uCell>& asCell, bool abIsCheckDestroy);
    void PlayEffect(const Ref<SceneObject>& aTrans, bool abIsCheckDestroy);
    void PlayEffect(bool abIsCheckDestroy);
    /// Aims again after the actor's model has changed.
    void ReconnectEffect(const Ref<uActorControl>& asActorControl);
    /// Without the flag it leaves its entries on the actor and the cell to the caller.
    void Remove(bool abRemoveEffectLink);

    void Pause();
    void Resume();
    /// Stops emitting.
    void Stop();

    void ResetPosition(bool abForce);
    void ResetRotation(bool abForce);
    void ResetScale(float afScale);

    void OnLateUpdate() override;

private:
    void Bind(const Ref<uActorControl>& asActorControl, const Ref<uCell>& asCell, bool abIsLoop);

    Ref<SceneObject> _pObjEffect;
    E_DUMMY_TYPE _DummyType = E_DUMMY_TYPE::eDT_NONE;
    OptionalRef<SceneObject> _TransPivot;
    Vector3 _LocalPos = kZero, _LocalRot = kZero;
    bool _bIsStartRot = true;
    bool _bIsPosFollow = false, _bIsRotFollow = false;
    /// `_LocalPos` turns with the pivot.
    bool _bIsLocalRotBind = false;
    /// Takes part in hit-stops.
    bool _bIsFreeze = true;
    /// The particles take the model's effect scale.
    bool _bIsScale = false;

    Visual mEffect;
    std::vector<Ref<SceneObject>> mParticleTransList;
    Ref<SceneObject> mTransTarget;
    bool mbIsLateUpdate = false;
    Ref<uActorControl> msActorControl;
    Ref<uCell> msCell;
    bool mbIsLoop = false;

    FIELDS(_pObjEffect, _DummyType, _TransPivot, _LocalPos, _LocalRot, _bIsStartRot, _bIsPosFollow, _bIsRotFollow,
           _bIsLocalRotBind, _bIsFreeze, _bIsScale);
};
