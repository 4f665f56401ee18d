// Anything that stands on the board and acts.
#pragma once

#include "battle/model/actor_status.h"
#include "battleview/actors/actor_types.h"
#include "battleview/board/touch_object.h"
#include "frame/object_pool.h"

class uEffectControl;
class uModelControl;
class uPetControl;

// TODO(#12): build it.
class uActorControl : public uObjectPoolParent<uActorControl>, public iTouchObject {
public:
    int UserID() const { return -1; }
    int CellID() const { return -1; }
    bool CheckEffectFlag(int) const { return false; }
    void RefreshStatus(const uActorStatus&) {}
    int GetObjectIndex() const override { return -1; }
    E_OBJECT_TYPE GetObjectType() const override { return E_OBJECT_TYPE::eOT_NONE; }
    void SetTouchSelect(bool) override {}
    Ref<SceneObject> GetTransHeadUI() const { return {}; }
    Ref<uModelControl> GetModelControl() const { return msModelControl; }
    Ref<uPetControl> GetPetControl() const { return {}; }
    void SetPetControl(const Ref<uPetControl>&) {}
    void ActorUpdate(float) {}
    void ActionMove(E_CONTROL_ACTION, Vector3, float, bool) {}
    void CellPopPush(int, float, bool) {}
    void SetTargetAngle(float, bool) {}
    void PlayAnimation(E_ANI_TYPE, float) {}
    void PlayAnimation(E_ANI_TYPE, const Action& aCallback, float, bool) { aCallback(); }
    E_ANI_TYPE GetAniType() const { return E_ANI_TYPE::eAT_NONE; }
    Vector3 Position() const { return Object()->Position(); }
    void ActionDie(float) {}
    void SetBattleMotion(bool) {}
    void SetBrightSystem(float) {}
    void SetBrightImpact(float) {}
    void AddEffectControl(const Ref<uEffectControl>&) {}
    void RemoveEffectControl(int) {}
    void ClearAllEffectControl() {}
    void AddEffectLoop(const Ref<uEffectControl>&) {}
    /// Only while the name still stands for that effect id.
    void RemoveEffectLoop(const std::string&, int) {}
    void StopEffectLoop() {}

protected:
    Ref<uModelControl> msModelControl;
};
