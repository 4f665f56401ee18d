// Anything that stands on the board and acts: a model, tied to a user and a cell, and the effects that play on it.
#pragma once

#include "battleview/actors/actor_types.h"
#include "battleview/board/touch_object.h"
#include "frame/define.h"
#include "frame/object_pool.h"
#include "platform/core/ordered_map.h"

class Collider;
class uCell;
class uEffectControl;
class uModelControl;
class uPetControl;

/// It works without a model too, and then shows nothing.
class uActorControl : public uObjectPoolParent<uActorControl>, public iTouchObject {
public:
    /// What numbers and the head display hang over.
    virtual Ref<SceneObject> GetTransHeadUI() const { return {}; }
    virtual E_ANI_TYPE StandAniType() const;
    virtual E_ANI_TYPE HitAniType() const;
    int GetObjectIndex() const override { return -1; }
    E_OBJECT_TYPE GetObjectType() const override { return E_OBJECT_TYPE::eOT_NONE; }
    void SetTouchSelect(bool) override {}
    /// The world calls it once a frame.
    virtual void ActorUpdate(float afUpdateTime);
    virtual void SetBright(float afBright, bool abIsBrightUI);
    /// Its cell sends it to its place.
    virtual void ActionMove(E_CONTROL_ACTION, Vector3 /*aTargetPos*/, float /*afDuration*/, bool /*abIsRotate*/) {}
    virtual void ActionDie(float /*afDuration*/) {}

    Ref<uModelControl> GetModelControl() const { return msModelControl; }
    /// A bone of its model; empty without one.
    Ref<SceneObject> GetDummy(E_DUMMY_TYPE aDummyType) const;
    Ref<uPetControl> GetPetControl() const { return mPetControl; }
    void SetPetControl(const Ref<uPetControl>& aPetControl) { mPetControl = aPetControl; }
    int UserID() const { return miUserID; }
    int CellID() const { return miCellID; }
    Ref<SceneObject> Trans() const { return Object(); }
    Vector3 Position() const { return Object()->Position(); }
    void SetPosition(Vector3 aPos) { Object()->SetPosition(aPos); }

    // Animation

    void PlayAnimation(E_ANI_TYPE aAniType, float afSpeed) { PlayAnimation(aAniType, nullptr, afSpeed, false); }
    /// It stands again afterwards, unless it loops or dies. A hit only flashes an actor that is not standing.
    /// The next animation drops a callback that has not run.
    void PlayAnimation(E_ANI_TYPE aAniType, const Action& aCallback, float afSpeed, bool abIsLoop);
    E_ANI_TYPE GetAniType() const { return mAniType; }
    /// Someone waits for the end of its death animation, which must then not be replaced.
    bool IsDeathPending() const { return mAniType == E_ANI_TYPE::eAT_DEATH && mCallbackAni; }
    void SetBattleMotion(bool abIsBattleMotion);
    /// A hit-stop.
    void SetFrameFreeze(bool abIsFreeze, float afTime);

    // Looks. The darker of the two brightnesses wins.

    void SetActiveRenderer(int aiMeshIndex, bool abIsActive, bool abIsDeleteEffect);
    void SetMaterial(E_MATERIAL_TYPE aeMaterialType, float afDuration, float afShaderTime, Color aFirstColor = kWhite,
                     Color aSecondColor = kWhite, float afValue1 = 0, float afValue2 = 0);
    void ClearMaterial() { SetMaterial(E_MATERIAL_TYPE::eMT_DEFAULT, 0, 0); }
    void SetBrightSystem(float afBright);
    void SetBrightImpact(float afBright);

    // Placement

    float GetTargetAngle() const { return mfTargetAngle; }
    void SetTargetAngle(float afAngle, bool abIsForce);
    void SetTargetAngle(Vector3 aDir, bool abIsForce) { SetTargetAngle(YawOf(aDir), abIsForce); }
    /// Steps to the neighbouring cell.
    void CellPopPush(E_ROTATION_DIR aDir, float afTime, bool abIsRotate);
    void CellPopPush(int aiCellID, float afTime, bool abIsRotate);
    /// Leaves the ground's colour alone.
    void CellPopPush_Tool(int aiCellID, bool abIsRotate);
    /// Slides up to that distance from the target; without one, back to its place on its cell.
    void SetMoveAttach(const Ref<SceneObject>& aTransTarget, float afTime, float afDistance);

    // Effects (actor_effects.cpp). An effect enters and leaves the tables itself.

    void AddEffectControl(const Ref<uEffectControl>& aEffectControl);
    void RemoveEffectControl(int aiEffectID) { mEffectControlDic.Remove(aiEffectID); }
    void ClearAllEffectControl();
    void ClearEffectControlEditor(bool abIsRemoveModelEffect);
    void ApplyModelEffect(const std::vector<int>& aGroupList, const std::vector<std::string>& aNameList);
    void ClearModelEffect();

    bool CheckEffectLoop(const std::string& astrEffectName) const {
        return mEffectControlLoopDic.Contains(astrEffectName);
    }
    void AddEffectLoop(const Ref<uEffectControl>& aEffectControl);
    void RemoveEffectLoop(const std::string& astrEffectName) { mEffectControlLoopDic.Remove(astrEffectName); }
    /// Only while the name still stands for that effect.
    void RemoveEffectLoop(const std::string& astrEffectName, int aiEffectID);
    void StopEffectLoop();

    /// Whether these `E_EFFECT_FLAG` bits would hide an actor that shows now.
    bool CheckChangekHide(int aiEffectFlag) const;

protected:
    static constexpr float kFacingViewer = 180;

    /// From -180 to 180.
    static float YawOf(Vector3 aDir);

    /// Starts the permanent effects of its model.
    void ApplyModelEffect();
    /// Leaves no effect, look, hit-stop or slide behind.
    void ResetActor();
    void ApplyBright();

    /// Counts the hit-stop down. True while it lasts.
    bool CheckFrameFreeze(float afUpdateTime);
    void ActorRotation(float afUpdateTime);
    void ActorMoveAttach(float afUpdateTime);

    /// Starts and ends effects until they match these `E_EFFECT_FLAG` bits.
    void CheckEffectFlag(int aiEffectFlag);
    void ClearEffectFlag();
    void ReconnectEffectFlag();
    void PauseEffectControl();
    void ResumeEffectControl();
    void ReconnectEffectControl();
    void SetActiveModelEffect(int aiGroup, bool abIsActive, bool abIsDelete);

    Ref<Collider> mCollider;
    Ref<uModelControl> msModelControl;
    int miUserID = -1, miCellID = -1;

private:
    void CallbackAniEnd();
    void RunCallbackAni() { std::exchange(mCallbackAni, {})(); }
    void ChangeCell(const Ref<uCell>& aToCell, float afTime, bool abIsRotate, bool abIsChangeGround);

    /// Plays it once.
    void AddEffectControl(const std::string& astrEffectName);
    Ref<uEffectControl> StartEffect(const std::string& astrEffectName, bool abIsCheckDestroy);
    void RemoveBoundEffect(int aiEffectID);
    void AddEffectFlag(int aiFlag);
    void RemoveEffectFlag(int aiFlag);
    void AddEffectControl_Flag(int aiFlag, const std::string& astrEffectName);
    void RemoveEffectControl_Flag(int aiFlag);

    Ref<uPetControl> mPetControl;
    E_ANI_TYPE mAniType = E_ANI_TYPE::eAT_NONE;
    Action mCallbackAni;
    bool mbIsBattleMotion = false;
    float mfTargetAngle = 0;
    bool mbIsFrameFreeze = false;
    float mfFrameFreezeTime = 0;
    bool mbIsMoveAttach = false;
    float mfMoveAttachTime = 0, mfMoveAttachTimeUpdate = 0;
    Vector3 mMoveAttachStartPos = kZero, mMoveAttachMovePos = kZero;
    float mfSystemBright = 1, mfImpactBright = 1;

    /// Every effect that plays on it, by id. The other tables hold ids.
    OrderedMap<int, Ref<uEffectControl>> mEffectControlDic;
    std::vector<int> mModelEffectGroupList, mModelEffectIDList;
    OrderedMap<std::string, int> mEffectControlLoopDic;
    int miEffectFlag = 0;
    OrderedMap<int, int> mEffectFlagDic;
};
