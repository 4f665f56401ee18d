// A champion on the board: it runs round the ring and steps aside for others.
#pragma once

#include "battleview/actors/actor_control.h"
#include "battleview/actors/cell_move.h"

class uActorStatus;
class uChampControlUI;

class uChampControl : public uActorControl {
public:
    /// For tools: no head display and no mark of its side.
    void Initiailize(int aiUserID, const Ref<uModelControl>& aModelControl);
    void Initiailize(int aiUserID, const Ref<uModelControl>& aModelControl, const Ref<uChampControlUI>& aChampControlUI,
                     bool abIsPlayer);
    /// Destroys its model.
    void Remove();
    void RefreshStatus(const uActorStatus& aActorStatus);

    /// Runs so many cells on from that one.
    void ActionMove(int aiCellID, int aiMoveStep, E_ROTATION_DIR aMoveDir, const Action& aCallback);
    void ActionMove(E_CONTROL_ACTION aAction, Vector3 aTargetPos, float afDuration, bool abIsRotate) override;
    void ActionEnd(bool abIsStand);

    Ref<SceneObject> GetTransHeadUI() const override { return _TransHeadUpUI; }
    int GetObjectIndex() const override { return miUserID; }
    E_OBJECT_TYPE GetObjectType() const override { return E_OBJECT_TYPE::eOT_CHAMPION; }
    void ActorUpdate(float afUpdateTime) override;
    void SetBright(float afBright, bool abIsBrightUI) override;

private:
    void Hop();
    void UpdateMove(float afUpdateTime);

    Ref<SceneObject> _TransHeadUpUI;
    OptionalRef<SceneObject> _TransShadow;

    CellMove mMove;
    Action mCallbackEnd;
    E_ROTATION_DIR mMoveDir = E_ROTATION_DIR::eRD_NONE;
    /// The cells still to run, with the one that it is entering.
    int miMoveStep = 0;
    Ref<SceneObject> mTransShadowDummy;
    Ref<uChampControlUI> mChampControlUI;

    FIELDS(_TransHeadUpUI, _TransShadow);
};
