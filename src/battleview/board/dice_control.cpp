/*
 * Rolls a die by playing the model's clip for the number and keeps the caller's callback until the
 * clip ends. A reset or another roll releases a waiting callback early.
 */
#include "battleview/board/dice_control.h"

#include "battleview/actors/model_control.h"
#include "platform/scene/registry.h"

REGISTER_COMPONENT(uDiceControl);

namespace {

constexpr int kFaces = 6;

}  // namespace

void uDiceControl::Initialize(Vector3 aDiceCenter, const Ref<uModelControl>& aModelControl) {
    CheckTransform();
    mTrans->SetLocalPosition(aDiceCenter);
    msModelControl = aModelControl;
}

void uDiceControl::PlayAction(bool abIsPlayer, int aiDiceNumber, const Action& aCallback) {
    if (aiDiceNumber < 1 || aiDiceNumber > kFaces || !msModelControl) return aCallback();
    SetAngleY(abIsPlayer);
    const Action overtaken = std::exchange(mCallback, aCallback);
    SetActive(true);
    // A roll of 3 plays the action three after eAT_SKILL00.
    const auto roll = static_cast<E_ANI_TYPE>(ToInt(E_ANI_TYPE::eAT_SKILL00) + aiDiceNumber);
    msModelControl->PlayAction(roll, {this, &uDiceControl::ActionEnd}, 1, false);
    // The overtaken callback runs last, so if it starts a roll itself, it finds this one fully set
    // up.
    overtaken();
}

void uDiceControl::SetAngleY(float fAngleY) {
    Object()->SetLocalEuler({0, fAngleY, 0});
}

void uDiceControl::PlayReset() {
    if (msModelControl) msModelControl->PlayReset();
    SetActive(false);
    ActionEnd();
}

void uDiceControl::ActionEnd() {
    // The member is emptied before the call, so a roll started inside the callback keeps its own.
    std::exchange(mCallback, {})();
}

void uDiceControl::ActoinUpdate(float afUpdateTime) {
    if (Object()->IsActiveSelf()) ActorUpdate(afUpdateTime);
}
