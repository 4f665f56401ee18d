// A companion that rides on a bone of a champion or a minion, and that events send about.
#pragma once

#include "battleview/actors/actor_control.h"

/// Its owner updates it.
class uPetControl : public uActorControl {
public:
    /// It stays unseen until an event shows its meshes.
    void Initialize(int aiUserID, const Ref<uModelControl>& aModelControl);
    void InitAttachDummy(const Ref<uActorControl>& aActorControl, E_DUMMY_TYPE aDummyType);

    /// Slides there and rides on it, with its model at that offset.
    void SetPosMove(const Ref<uActorControl>& aActorControl, E_DUMMY_TYPE aDummyType, float afTime, float x, float y,
                    float z);
    void SetPosMove(const Ref<SceneObject>& aTrans, float afTime, float x, float y, float z);
    /// Turns it, and its model by `y` degrees more.
    void SetRotMove(E_IMPACT_ROTATE_PET aRotateType, const Ref<SceneObject>& aTrans, float afTime, float y);
    /// Walks to that cell and `aiCount` cells on, each stretch in `afTime / aiCount`, and then jumps back.
    void SetCellMove(float afTime, float y, int aiCellPosStart, int aiCount);

    E_ANI_TYPE StandAniType() const override { return E_ANI_TYPE::eAT_STAND_ATK; }
    E_ANI_TYPE HitAniType() const override { return E_ANI_TYPE::eAT_STAND_ATK_HIT; }
    void ActorUpdate(float afUpdateTime) override;

private:
    struct Timer {
        /// No time starts nothing.
        void Start(float afSeconds) { *this = {afSeconds > 0, afSeconds, 0}; }
        /// The part that is done. It stops at 1.
        float Advance(float afSeconds);

        bool running = false;
        float endTime = 0, updateTime = 0;
    };

    void UpdatePosMove(float afUpdateTime);
    void UpdateRotMove(float afUpdateTime);
    void UpdateCellMove(float afUpdateTime);
    void BeginStretch(const Ref<SceneObject>& aTransStart);
    void SetYaw(float afYaw) { Object()->SetEuler({0, afYaw, 0}); }
    void SetModelOffset(Vector3 aOffset);
    void SetModelYaw(float afYaw);

    Timer mPosMove, mRotMove, mCellMove;

    Ref<SceneObject> mTransPosAttach;
    Vector3 mPos_Before = kZero, mPosOffset = kZero, mPosOffset_Before = kZero;

    Ref<SceneObject> mTransRotAttach;
    float mfRot = 0, mfRot_Before = 0, mfRotOffset = 0, mfRotOffset_Before = 0;

    Ref<SceneObject> mTransCellMoveStart, mTransCellMoveTarget;
    int miCellMoveCellPosStar = -1, miCellMoveCount = 0, miCellMoveUpdateCount = 0;
};
