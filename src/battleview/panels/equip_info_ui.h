// A champion's stats and equipment, shown while its panel is held.
#pragma once

#include "battleview/panels/equip_item_slot.h"
#include "frame/popup/dummy_base_ui.h"

class uActorStatus;

class uEquipInfoUI : public uDummyBaseUI {
public:
    UITYPE UIType() const override { return UITYPE::EQUIP_INFO; }
    using uDummyBaseUI::Open;
    // The using line above keeps the base class's Open callable, which this overload would
    // otherwise hide.
    void Open(int aiUserID, bool abIsPlayer, Vector3 aWorldPosition, const std::string& astrNickName,
              const uActorStatus& aActorStatus);
    // Updates stats and equipment only; name, place and user id stay as Open set them.
    void Refresh(const uActorStatus& aActorStatus);
    void Close() override;
    /// -1 while it is closed.
    int GetUserID() const { return miUserID; }

    void SetStatus(const uActorStatus& aActorStatus);
    // The items are borrowed for the length of the call.
    void SetEquip(std::span<const int> aItemTIDs);
    static void SetChampStatColor(Label& aLabel, int aiValue, int aiColorType);
    // Exactly one of the two objects is active afterwards.
    static void SetChampStatEnable(bool abEnable, SceneObject& aObjOn, SceneObject& aObjOff);

private:
    /// The body, and its two places.
    Ref<SceneObject> _TransEquipInfo, _TransPlayer, _TransEnemy;
    Ref<Label> _LabelName, _LabelAttack, _LabelSpell, _LabelMana, _LabelDefence;
    std::vector<uEquipItemSlot::ItemUI> _EquipItemArray;
    // Handed to uEquipItemSlot::SetCarriedItems together with the item array above.
    std::vector<Ref<SceneObject>> _ObjNonEquipArray;

    // Close puts this back to -1, so the id also tells whether the panel is in use.
    int miUserID = -1;

    FIELDS(_TransEquipInfo, _TransPlayer, _TransEnemy, _LabelName, _LabelAttack, _LabelSpell, _LabelMana, _LabelDefence,
           _EquipItemArray, _ObjNonEquipArray);
};
