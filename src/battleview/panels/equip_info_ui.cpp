/*
 * Fills and places the panel with a champion's stats and equipment. Open sets the user, the place
 * and the name, then leaves the rest to Refresh, which can be called again alone when the status
 * changes. Close hides the panel and resets its position and user id.
 */
#include "battleview/panels/equip_info_ui.h"

#include "battle/model/actor_status.h"
#include "frame/custom_color.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

REGISTER_COMPONENT(uEquipInfoUI);

void uEquipInfoUI::Open(int aiUserID, bool abIsPlayer, Vector3 aWorldPosition, const std::string& astrNickName,
                        const uActorStatus& aActorStatus) {
    SetActive(true);
    miUserID = aiUserID;
    Object()->SetPosition(aWorldPosition);
    // The object stands at the given world position, and the body is shifted inside it to the spot
    // for the player's or the enemy's side.
    _TransEquipInfo->SetLocalPosition((abIsPlayer ? _TransPlayer : _TransEnemy)->LocalPosition());
    _LabelName->SetText(astrNickName);
    Refresh(aActorStatus);
}

void uEquipInfoUI::Refresh(const uActorStatus& aActorStatus) {
    SetStatus(aActorStatus);
    // A status without items counts as an empty list. The temporary vector lives only until this
    // call ends, so SetEquip must not keep the span.
    SetEquip(aActorStatus.items.value_or(std::vector<int>()));
}

void uEquipInfoUI::Close() {
    SetActive(false);
    Object()->SetLocalPosition(kZero);
    miUserID = -1;
}

void uEquipInfoUI::SetStatus(const uActorStatus& aActorStatus) {
    SetChampStatColor(*_LabelAttack, aActorStatus.a_power, aActorStatus.a_power_color);
    SetChampStatColor(*_LabelSpell, aActorStatus.m_power, aActorStatus.m_power_color);
    // This is the maximum, not the mana left.
    SetChampStatColor(*_LabelMana, aActorStatus.max_mp, aActorStatus.mp_color);
    SetChampStatColor(*_LabelDefence, aActorStatus.armor, aActorStatus.armor_color);
}

void uEquipInfoUI::SetEquip(std::span<const int> aItemTIDs) {
    uEquipItemSlot::SetCarriedItems(_EquipItemArray, _ObjNonEquipArray, aItemTIDs);
}

void uEquipInfoUI::SetChampStatColor(Label& aLabel, int aiValue, int aiColorType) {
    aLabel.SetText(std::to_string(aiValue));
    aLabel.SetColor(CustomColor::TypeToColor(aiColorType));
}

void uEquipInfoUI::SetChampStatEnable(bool abEnable, SceneObject& aObjOn, SceneObject& aObjOff) {
    aObjOn.SetActive(abEnable);
    aObjOff.SetActive(!abEnable);
}
