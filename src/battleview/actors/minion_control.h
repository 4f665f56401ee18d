// A minion on the board. It is pooled, and so are its model and its status box.
#pragma once

#include "battleview/actors/actor_control.h"
#include "battleview/actors/cell_move.h"

class uActorStatus;
class uMinionControlUI;

class uMinionControl : public uActorControl {
public:
    void Initialize(int aiUserID, int aiCellID, int aiMinionUID, const Ref<uModelControl>& aModelControl,
                    const Ref<uMinionControlUI>& aMinionControlUI);
    /// For tools: no cell, uid or status box.
    void Init_Editor(int aiUserID, const Ref<uModelControl>& aModelControl);
    /// The old model goes back to its pool.
    void ChangeModel(const Ref<uModelControl>& aModelControl);
    void Remove();

    int MinionUID() const { return miMinionUID; }
    void RefreshStatus(const uActorStatus& aActorStatus);
    void SetActiveUI(bool abIsActive);
    void ActionEnd(bool abIsStand);

    Ref<SceneObject> GetTransHeadUI() const override { return _TransHeadUpUI; }
    E_ANI_TYPE StandAniType() const override { return E_ANI_TYPE::eAT_STAND_ATK; }
    E_ANI_TYPE HitAniType() const override { return E_ANI_TYPE::eAT_STAND_ATK_HIT; }
    int GetObjectIndex() const override { return miMinionUID; }
    E_OBJECT_TYPE GetObjectType() const override { return E_OBJECT_TYPE::eOT_MINION; }
    void SetTouchSelect(bool abFlag) override;
    void ActorUpdate(float afUpdateTime) override;
    void SetBright(float afBright, bool abIsBrightUI) override;
    /// It never turns for a move.
    void ActionMove(E_CONTROL_ACTION aAction, Vector3 aTargetPos, float afDuration, bool abIsRotate) override;
    void ActionDie(float afDuration) override;

private:
    void PlaceUI();

    Ref<SceneObject> _TransHeadUpUI, _TransBottomUI;

    CellMove mMove;
    int miMinionUID = -1;
    Ref<uMinionControlUI> mMinionControlUI;

    FIELDS(_TransHeadUpUI, _TransBottomUI);
};
