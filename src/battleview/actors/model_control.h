// An actor's model.
#pragma once

#include "battleview/actors/actor_types.h"
#include "frame/object_pool.h"

class uActorControl;

// TODO(#12): build it.
class uModelControl : public uObjectPoolParent<uModelControl> {
public:
    void Initiailize(const Ref<SceneObject>& aParent, const Ref<uActorControl>&) { SetParent(aParent); }
    void PreLoading_ActionXml() {}
    int GetNormalImpact() const { return -1; }
    int GetSummonImpact() const { return -1; }
    float GetEffectScale() const { return 1; }
    void PlayAction(E_ANI_TYPE, const Action& aCallback, float, bool) { aCallback(); }
    void PlayReset() {}
    Ref<SceneObject> GetDummy(E_DUMMY_TYPE) const { return {}; }
};
