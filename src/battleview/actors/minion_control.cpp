/*
 * Runs a pooled minion from set-up to its return to the pool. Initialize stores the cell, UID and
 * status box, then shares the rest with Init_Editor, so the code copes with a missing box.
 * ActionMove starts a timed move that ActorUpdate advances and ActionEnd clears. Remove hands back
 * the model, the box and the minion itself.
 */
#include "battleview/actors/minion_control.h"

#include "battle/model/actor_status.h"
#include "battleview/actors/minion_control_ui.h"
#include "battleview/actors/model_control.h"
#include "battleview/board/effects/effect_control.h"
#include "battleview/board/world_manager.h"
#include "platform/anim/tween.h"
#include "platform/scene/registry.h"
#include "platform/ui/collider.h"

REGISTER_COMPONENT(uMinionControl);

void uMinionControl::Initialize(int aiUserID, int aiCellID, int aiMinionUID, const Ref<uModelControl>& aModelControl,
                                const Ref<uMinionControlUI>& aMinionControlUI) {
    miCellID = aiCellID;
    miMinionUID = aiMinionUID;
    mMinionControlUI = aMinionControlUI;
    Init_Editor(aiUserID, aModelControl);
}

void uMinionControl::Init_Editor(int aiUserID, const Ref<uModelControl>& aModelControl) {
    CheckTransform();
    if (!mCollider) mCollider = GetComponent<Collider>();
    miUserID = aiUserID;
    msModelControl = aModelControl;
    ApplyBright();
    ApplyModelEffect();
    PlayAnimation(E_ANI_TYPE::eAT_STAND, 1);
    SetTargetAngle(kFacingViewer, true);
}

void uMinionControl::ChangeModel(const Ref<uModelControl>& aModelControl) {
    // The new model is in place before the old one returns to its pool; a minion without a model
    // is allowed.
    if (const auto old = std::exchange(msModelControl, aModelControl)) old->ReturnObjectPool();
    // A pooled model has the brightness that it was last given.
    ApplyBright();
    PlayAnimation(E_ANI_TYPE::eAT_STAND, 1);
    // The status effects outlive the swap, so they are reconnected to the actor instead of being
    // started again.
    ReconnectEffectFlag();
}

void uMinionControl::Remove() {
    // Ends the shrinking begun by ActionDie, which could otherwise go on scaling the object after
    // its return to the pool.
    Tween::KillAll(*Object());
    ResetActor();
    mMove = {};
    if (const auto model = std::exchange(msModelControl, {})) model->ReturnObjectPool();
    if (const auto box = std::exchange(mMinionControlUI, {})) box->ReturnObjectPool();
    // Last, since the pool may hand the object out again and its fields must be cleared by then.
    ReturnObjectPool();
}

void uMinionControl::RefreshStatus(const uActorStatus& aActorStatus) {
    if (mMinionControlUI) mMinionControlUI->RefreshStatus(aActorStatus, miUserID);
    CheckEffectFlag(aActorStatus.EffectFlags());
}

void uMinionControl::SetActiveUI(bool abIsActive) {
    if (mMinionControlUI) mMinionControlUI->SetActive(abIsActive);
}

void uMinionControl::PlaceUI() {
    if (mMinionControlUI) mMinionControlUI->UpdatePos(_TransHeadUpUI, _TransBottomUI);
}

void uMinionControl::SetTouchSelect(bool abFlag) {
    if (mCollider) mCollider->SetEnabled(abFlag);
}

void uMinionControl::SetBright(float afBright, bool abIsBrightUI) {
    uActorControl::SetBright(afBright, abIsBrightUI);
    if (mMinionControlUI) mMinionControlUI->SetBright(abIsBrightUI);
}

void uMinionControl::ActorUpdate(float afUpdateTime) {
    uActorControl::ActorUpdate(afUpdateTime);
    if (CheckFrameFreeze(afUpdateTime)) return;
    ActorRotation(afUpdateTime);
    PlaceUI();
    ActorMoveAttach(afUpdateTime);
    // Only these two kinds are advanced; an idle minion stops here.
    if (mMove.meCtrAction != E_CONTROL_ACTION::eCA_MOVE && mMove.meCtrAction != E_CONTROL_ACTION::eCA_SIDE) return;
    mMove.mfActionUpdate += afUpdateTime;
    // Placed before the end is tested, so the last step lands exactly on the target: 0.52 seconds
    // into a move of 0.5, progress is clamped to 1.
    SetPosition(mMove.Position());
    if (mMove.IsOver()) ActionEnd(false);
}

void uMinionControl::ActionMove(E_CONTROL_ACTION aAction, Vector3 aTargetPos, float afDuration, bool) {
    // Returns early for a timed move, whose box is placed by ActorUpdate; the lines below serve a
    // direct placement.
    if (afDuration > 0) return mMove.Start(aAction, Position(), aTargetPos, afDuration);
    SetPosition(aTargetPos);
    // A new minion's box would otherwise show elsewhere for a frame.
    PlaceUI();
}

void uMinionControl::ActionEnd(bool abIsStand) {
    if (abIsStand) PlayAnimation(E_ANI_TYPE::eAT_STAND, 1);
    mMove = {};
}

void uMinionControl::ActionDie(float afDuration) {
    // Only shrinks the minion; giving it back to the pool is left to Remove.
    Tween::Scale(Object(), 0.f, afDuration);
    // Not bound to the actor, whose removal would cut it short.
    if (const auto effect = sMGRWorld::Instance()->CreateEffectByAlias<uEffectControl>("effect_unit_dead"))
        effect->PlayEffect(Trans(), true);
}
