/*
 * Draws one piece of equipment into a set of widgets: picture, name, the stats it gives and its
 * price. A slot keeps the row it shows together with two callbacks, and hands the row's TID to
 * them when it is clicked. The drawing sits in static functions that get the widgets as an
 * argument, so the same code also fills the items a champion carries, which are plain widget sets
 * without a slot object. A slot has to be filled before it is clicked, because the fill stores the
 * callbacks; `SetSelect` then decides on the buy button from the stored row and trade flag.
 */
#include "battleview/panels/equip_item_slot.h"

#include "data/static_table.h"
#include "frame/custom_color.h"
#include "frame/strings/local_text.h"
#include "platform/scene/registry.h"
#include "platform/ui/arrangement.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

REGISTER_COMPONENT(uEquipItemSlot);

namespace {

using Status = uEquipItemSlot::E_EQUIP_STATUS;

// Ties a status to the member of the row that holds its value, so that one loop reads the stats
// through `aRow.*look.value` instead of a branch for each.
struct StatLook {
    Status status;
    int uEquipItemTemplate::* value;
    const char* icon;
    Color color;
};

/// In the order shown. Health never is.
constexpr StatLook kStatLooks[] = {
    {Status::eES_APOWER, &uEquipItemTemplate::miAPower, "NewLobby_Icon_Stat_Attack", CustomColor::StatusAPower},
    {Status::eES_MPOWER, &uEquipItemTemplate::miMPower, "NewIngame_Icon_Spell", CustomColor::StatusMPower},
    {Status::eES_ARMOR, &uEquipItemTemplate::miArmor, "NewIngame_Icon_Shield", CustomColor::StatusArmor},
    {Status::eES_MP, &uEquipItemTemplate::miMP, "NewIngame_Icon_MP_Small", CustomColor::StatusMp},
};

// Null for a status outside the table, such as `eES_HP`; the callers then fall back to an empty
// icon name and to white.
const StatLook* LookOf(Status aeStatus) {
    const auto* look = std::ranges::find(kStatLooks, aeStatus, &StatLook::status);
    return look == std::end(kStatLooks) ? nullptr : look;
}

}  // namespace

void uEquipItemSlot::Initialize(int aiEquipItemTID, bool abIsBuySell, int aiGold, ItemCallback aOnClickSelect,
                                ItemCallback aOnClickBuySell) {
    SetEquipItemTemplate(FindRow<uEquipItemTemplate>(aiEquipItemTID), abIsBuySell, aiGold, std::move(aOnClickSelect),
                         std::move(aOnClickBuySell));
}

void uEquipItemSlot::SetEquipItemTemplate(const uEquipItemTemplate* aRow, bool abIsBuySell, int aiGold,
                                          ItemCallback aOnClickSelect, ItemCallback aOnClickBuySell) {
    // Stored even when the row is null, so that an emptied slot forgets its former item and
    // answers -1 to `GetEquipItemTID`.
    mEquipItemTemplate = aRow;
    mbIsBuySell = abIsBuySell;
    mOnClickSelect = std::move(aOnClickSelect);
    mOnClickBuySell = std::move(aOnClickBuySell);
    _sItemUI._ObjRoot->SetActive(aRow != nullptr);
    if (!aRow) return;
    SetEquipItemUI(_sItemUI, *aRow);
    SetEquipItem_Buy(_sItemUI, abIsBuySell, aiGold, *aRow);
}

void uEquipItemSlot::SetSelect(bool abSelect, int aiGold) {
    _sItemUI._ObjListSelect->SetActive(abSelect);
    // The gold is compared anew on each call, and a price equal to it counts as covered: at a
    // price of 500, 500 gold shows the button and 499 does not.
    _sItemUI._ObjButton->SetActive(abSelect && mbIsBuySell && mEquipItemTemplate &&
                                   aiGold >= mEquipItemTemplate->miNeedGold);
}

int uEquipItemSlot::GetEquipItemTID() const {
    return mEquipItemTemplate ? mEquipItemTemplate->miTID : -1;
}

void uEquipItemSlot::OnClick_BuySell() {
    // The flag is that of the last fill, so a slot filled for viewing ignores the press.
    if (mbIsBuySell) mOnClickBuySell(GetEquipItemTID());
}

void uEquipItemSlot::SetEquipItemUI(const ItemUI& aItemUI, const uEquipItemTemplate& aRow) {
    if (aItemUI._ObjListSelect) aItemUI._ObjListSelect->SetActive(false);
    aItemUI._SpriteEquip->SetSpriteName(aRow.mstrEquipImage);
    aItemUI._LabelEquipName->SetText(LocalText(aRow.mstrName));

    // All icons go off first, since an item with fewer stats than the one before would otherwise
    // leave old values standing.
    for (const StatIcon& icon : aItemUI.mIcon) icon._ObjRoot->SetActive(false);
    int shown = 0;
    for (const StatLook& look : kStatLooks) {
        // `shown` counts icons in use, not table entries. With attack 20, magic 0 and armour 15,
        // the first icon gets 20 and the second 15, because the 0 takes no icon. Once the icons
        // run out the pointer is null and further stats are dropped.
        const StatIcon* icon = shown < std::ssize(aItemUI.mIcon) ? &aItemUI.mIcon[shown] : nullptr;
        shown += SetStatIcon(icon, look.status, aRow.*look.value);
    }
    // Where the stats stand in a row of their own, as on a card, the row is laid out again for those now shown.
    if (aItemUI.mIcon.empty()) return;
    if (const Ref<SceneObject> stats = aItemUI.mIcon.front()._ObjRoot->Parent()) {
        if (const auto row = stats->GetComponent<Arrangement>()) row->RepositionLater();
    }
}

void uEquipItemSlot::SetEquipItem_Buy(const ItemUI& aItemUI, bool abIsBuySell, int aiGold,
                                      const uEquipItemTemplate& aRow) {
    // Hidden until `SetSelect` marks the item.
    if (aItemUI._ObjButton) aItemUI._ObjButton->SetActive(false);
    if (!aItemUI._LabelPrice) return;
    // Only a shop that trades colours a price as out of reach; for viewing it stays white whatever
    // the gold is.
    const bool tooDear = abIsBuySell && aiGold < aRow.miNeedGold;
    aItemUI._LabelPrice->SetText(std::to_string(aRow.miNeedGold));
    aItemUI._LabelPrice->SetColor(tooDear ? CustomColor::ShopNeedGold : CustomColor::White);
}

void uEquipItemSlot::SetEquipItem_Sell(const ItemUI& aItemUI, const uEquipItemTemplate& aRow) {
    if (aItemUI._ObjButton) aItemUI._ObjButton->SetActive(false);
    // Integer division rounds down: a price of 375 shows 187.
    if (aItemUI._LabelPrice) aItemUI._LabelPrice->SetText(std::to_string(aRow.miNeedGold / 2));
}

// `aEmptyLooks` needs at least as many entries as `aSlots`, since both are read with the same
// index. The TIDs may be fewer: slots past their end are drawn as empty, and so is a TID of 0,
// which skips the lookup.
void uEquipItemSlot::SetCarriedItems(std::span<const ItemUI> aSlots, std::span<const Ref<SceneObject>> aEmptyLooks,
                                     std::span<const int> aItemTIDs) {
    for (size_t i = 0; i < aSlots.size(); ++i) {
        const auto* row =
            i < aItemTIDs.size() && aItemTIDs[i] != 0 ? FindRow<uEquipItemTemplate>(aItemTIDs[i]) : nullptr;
        aSlots[i]._ObjRoot->SetActive(row != nullptr);
        aEmptyLooks[i]->SetActive(!row);
        if (!row) continue;
        SetEquipItemUI(aSlots[i], *row);
        SetEquipItem_Sell(aSlots[i], *row);
    }
}

int uEquipItemSlot::SetStatIcon(const StatIcon* aIcon, E_EQUIP_STATUS aeStatus, int aiValue) {
    // Only 0 counts as absent; a negative value is shown with its minus sign.
    if (!aIcon || aiValue == 0) return 0;
    aIcon->_ObjRoot->SetActive(true);
    aIcon->_SpriteStatIcon->SetSpriteName(GetStatusIconName(aeStatus));
    aIcon->_LabelStatIcon->SetText(std::to_string(aiValue));
    aIcon->_LabelStatIcon->SetColor(GetStatusLabelColor(aeStatus));
    return 1;
}

std::string uEquipItemSlot::GetStatusIconName(E_EQUIP_STATUS aeStatus) {
    const StatLook* look = LookOf(aeStatus);
    return look ? look->icon : "";
}

Color uEquipItemSlot::GetStatusLabelColor(E_EQUIP_STATUS aeStatus) {
    const StatLook* look = LookOf(aeStatus);
    return look ? look->color : CustomColor::White;
}
