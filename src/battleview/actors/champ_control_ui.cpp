/*
 * Keeps the display over the champion's head by converting the head's world position to interface
 * coordinates, and switches its label colour and buff sprite.
 */
#include "battleview/actors/champ_control_ui.h"

#include "battleview/board/world_manager.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

REGISTER_COMPONENT(uChampControlUI);

void uChampControlUI::UpdatePos(const Ref<SceneObject>& aTransHead) {
    _TransName->SetPosition(sMGRWorld::Instance()->WorldToUIPos(aTransHead->Position()));
}

void uChampControlUI::SetBright(bool abIsBright) {
    if (mLabelName) mLabelName->SetColor(abIsBright ? mNameColor : mNameColorDark);
}

void uChampControlUI::SetBuff(bool abIsBuff) {
    // Only the first sprite is switched; an empty array is allowed.
    if (!_SpriteBuffArray.empty()) _SpriteBuffArray.front()->SetActive(abIsBuff);
}
