/*
 * Sets up a champion with its model and moves it frame by frame. A run is a chain of equal hops:
 * ActionMove stores the step count and callback, and Hop starts a timed move and then pushes the
 * cells, which may redirect it through the other ActionMove. ActorUpdate advances the move, and
 * UpdateMove either hops again or calls ActionEnd, which reports back to the caller.
 */
#include "battleview/actors/champ_control.h"

#include "battle/model/actor_status.h"
#include "battleview/actors/champ_control_ui.h"
#include "battleview/actors/model_control.h"
#include "battleview/board/cell.h"
#include "battleview/board/effects/effect_control.h"
#include "battleview/board/world_manager.h"
#include "platform/scene/registry.h"
#include "platform/ui/collider.h"

REGISTER_COMPONENT(uChampControl);

void uChampControl::Initiailize(int aiUserID, const Ref<uModelControl>& aModelControl) {
    CheckTransform();
    mCollider = GetComponent<Collider>();
    miUserID = aiUserID;
    msModelControl = aModelControl;
    // The shadow follows the centre bone, or the eDT_NONE dummy if the model has no centre. With
    // neither, ActorUpdate leaves the shadow where it is.
    mTransShadowDummy = GetDummy(E_DUMMY_TYPE::eDT_Center);
    if (!mTransShadowDummy) mTransShadowDummy = GetDummy(E_DUMMY_TYPE::eDT_NONE);
    mChampControlUI = nullptr;
    ApplyModelEffect();
    PlayAnimation(E_ANI_TYPE::eAT_STAND, 1);
    SetTargetAngle(kFacingViewer, true);
}

void uChampControl::Initiailize(int aiUserID, const Ref<uModelControl>& aModelControl,
                                const Ref<uChampControlUI>& aChampControlUI, bool abIsPlayer) {
    Initiailize(aiUserID, aModelControl);
    // Must follow the shorter overload, which resets this field to null.
    mChampControlUI = aChampControlUI;
    const auto alias = abIsPlayer ? "effect_mark_blue" : "effect_mark_red";
    if (const auto mark = sMGRWorld::Instance()->CreateEffectByAlias<uEffectControl>(alias))
        mark->PlayEffect(Ref<uActorControl>(this), false);
}

void uChampControl::Remove() {
    ResetActor();
    mMove = {};
    // Dropped without being called, so a run cut short by removal never reports its end.
    mCallbackEnd = nullptr;
    if (const auto model = std::exchange(msModelControl, {})) model->Object()->Destroy();
}

void uChampControl::RefreshStatus(const uActorStatus& aActorStatus) {
    CheckEffectFlag(aActorStatus.EffectFlags());
}

void uChampControl::SetBright(float afBright, bool abIsBrightUI) {
    uActorControl::SetBright(afBright, abIsBrightUI);
    if (mChampControlUI) mChampControlUI->SetBright(abIsBrightUI);
}

void uChampControl::ActionMove(int aiCellID, int aiMoveStep, E_ROTATION_DIR aMoveDir, const Action& aCallback) {
    PlayAnimation(E_ANI_TYPE::eAT_RUN, 1);
    mCallbackEnd = aCallback;
    miCellID = aiCellID;
    mMoveDir = aMoveDir;
    miMoveStep = aiMoveStep;
    // Start keeps the kind of a move under way, so a run that interrupts a side step must set its
    // kind first or it would go on as a side step.
    mMove.meCtrAction = E_CONTROL_ACTION::eCA_RUN;
    Hop();
}

void uChampControl::Hop() {
    // On the spot, unless a cell takes it in and sends it to its place.
    mMove.Start(E_CONTROL_ACTION::eCA_RUN, Position(), Position(), _DEFINE::sfMoveCellTime);
    // Comes after Start, so a move ordered by the cell replaces the one on the spot instead of
    // being overwritten by it.
    CellPopPush(mMoveDir, _DEFINE::sfMoveCellTime, true);
}

void uChampControl::ActionMove(E_CONTROL_ACTION aAction, Vector3 aTargetPos, float afDuration, bool abIsRotate) {
    // No time means a direct placement, which also keeps CellMove::Position from dividing by zero.
    if (afDuration <= 0) return SetPosition(aTargetPos);
    mMove.Start(aAction, Position(), aTargetPos, afDuration);
    if (abIsRotate) SetTargetAngle(mMove.mMovePos, false);
}

void uChampControl::ActorUpdate(float afUpdateTime) {
    uActorControl::ActorUpdate(afUpdateTime);
    if (CheckFrameFreeze(afUpdateTime)) return;
    ActorRotation(afUpdateTime);
    if (mChampControlUI) mChampControlUI->UpdatePos(_TransHeadUpUI);
    if (_TransShadow && mTransShadowDummy) _TransShadow->SetPosition(mTransShadowDummy->Position());
    ActorMoveAttach(afUpdateTime);
    if (mMove.IsRunning()) UpdateMove(afUpdateTime);
}

void uChampControl::UpdateMove(float afUpdateTime) {
    mMove.mfActionUpdate += afUpdateTime;
    const bool isRun = mMove.meCtrAction == E_CONTROL_ACTION::eCA_RUN;
    // A hop lasts one cell time whatever duration the cell gave its move. A shorter move reaches
    // its target and waits there, as Position clamps its progress.
    const bool isOver = isRun ? mMove.mfActionUpdate > _DEFINE::sfMoveCellTime : mMove.IsOver();
    if (!isOver) return SetPosition(mMove.Position());
    // The count includes the hop just finished: 3 gives hops at 3, 2 and 1, then the run ends.
    if (isRun && miMoveStep > 1) {
        --miMoveStep;
        return Hop();
    }
    SetPosition(mMove.mStartPos + mMove.mMovePos);
    ActionEnd(isRun);
}

void uChampControl::ActionEnd(bool abIsStand) {
    if (abIsStand) PlayAnimation(E_ANI_TYPE::eAT_STAND, 1);
    if (mMove.meCtrAction != E_CONTROL_ACTION::eCA_SIDE) {
        if (const auto cell = sMGRWorld::Instance()->GetCell(miCellID)) cell->PlayBushAni(uCell::E_BUSH_ANI::eBA_MOVE);
    }
    mMove = {};
    // The callback runs last and is taken out first, so it can start another run whose state and
    // callback are not wiped here.
    std::exchange(mCallbackEnd, {})();
}
