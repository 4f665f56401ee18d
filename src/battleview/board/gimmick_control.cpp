/*
 * Registers a marker with its cell and plays an effect on it. Initialize can run again on the same
 * marker and replays an effect it still holds, while Remove ends that effect before the marker
 * returns to its pool.
 */
#include "battleview/board/gimmick_control.h"

#include "battleview/board/cell.h"
#include "battleview/board/effects/effect_control.h"
#include "battleview/board/world_manager.h"
#include "platform/scene/registry.h"

REGISTER_COMPONENT(uGimmickControl);

void uGimmickControl::Initialize(int aiUserID, int aiCellID, int aiGimmickUID, const std::string& astrResource) {
    miUserID = aiUserID;
    miCellID = aiCellID;
    miGimmickUID = aiGimmickUID;
    const auto world = sMGRWorld::Instance();
    const Ref<uCell> cell = world->GetCell(aiCellID);
    if (!cell) return;
    cell->PushGimmickControl(this);

    if (!HoldsEffect()) mEffectControl = world->CreateEffect<uEffectControl>(astrResource);
    if (!mEffectControl) return;
    miEffectID = mEffectControl->GetEffecID();
    mEffectControl->PlayEffect(Trans(), true);
}

void uGimmickControl::Remove() {
    // Without this check, a marker whose effect had already ended could remove one that now serves
    // another owner.
    if (HoldsEffect()) mEffectControl->Remove(false);
    mEffectControl = nullptr;
    ReturnObjectPool();
}

bool uGimmickControl::HoldsEffect() const {
    return mEffectControl && mEffectControl->GetEffecID() == miEffectID && mEffectControl->Object()->IsActiveSelf();
}
