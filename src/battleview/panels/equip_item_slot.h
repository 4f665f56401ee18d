// One piece of equipment on offer, and the drawing of equipment for the shop and the champion's sheet.
#pragma once

#include <span>

#include "frame/strings/language_followers.h"

class Sprite;
struct uEquipItemTemplate;

class uEquipItemSlot : public uGSKEY_Parent {
public:
    NESTED_ENUM(E_EQUIP_STATUS, eES_HP, eES_MP, eES_APOWER, eES_MPOWER, eES_ARMOR);
    using ItemCallback = Callback<void(int)>;

    struct StatIcon {
        Ref<SceneObject> _ObjRoot;
        Ref<Sprite> _SpriteStatIcon;
        Ref<Label> _LabelStatIcon;
        FIELDS(_ObjRoot, _SpriteStatIcon, _LabelStatIcon);
    };

    struct ItemUI {
        Ref<SceneObject> _ObjRoot;
        Ref<Sprite> _SpriteEquip;
        Ref<Label> _LabelEquipName;
        std::vector<StatIcon> mIcon;
        OptionalRef<SceneObject> _ObjListSelect, _ObjButton;
        OptionalRef<Label> _LabelPrice;
        FIELDS(_ObjRoot, _ObjListSelect, _SpriteEquip, _LabelEquipName, mIcon, _LabelPrice, _ObjButton);
    };

    void Initialize(int aiEquipItemTID, bool abIsBuySell, int aiGold, ItemCallback aOnClickSelect,
                    ItemCallback aOnClickBuySell);
    void SetEquipItemTemplate(const uEquipItemTemplate* aRow, bool abIsBuySell, int aiGold, ItemCallback aOnClickSelect,
                              ItemCallback aOnClickBuySell);
    /// The buy button comes with the mark, if the gold covers the price.
    void SetSelect(bool abSelect, int aiGold);
    /// -1 without a row.
    int GetEquipItemTID() const;

    void OnClick() { mOnClickSelect(GetEquipItemTID()); }
    void OnClick_BuySell();

    /// Also takes the selection mark off.
    static void SetEquipItemUI(const ItemUI& aItemUI, const uEquipItemTemplate& aRow);
    static void SetEquipItem_Buy(const ItemUI& aItemUI, bool abIsBuySell, int aiGold, const uEquipItemTemplate& aRow);
    static void SetEquipItem_Sell(const ItemUI& aItemUI, const uEquipItemTemplate& aRow);
    /// Draws what a champion carries, with sell prices where a slot has a label for one. A TID without a row is empty.
    static void SetCarriedItems(std::span<const ItemUI> aSlots, std::span<const Ref<SceneObject>> aEmptyLooks,
                                std::span<const int> aItemTIDs);
    /// 1 when the icon is shown, else 0.
    static int SetStatIcon(const StatIcon* aIcon, E_EQUIP_STATUS aeStatus, int aiValue);
    static std::string GetStatusIconName(E_EQUIP_STATUS aeStatus);
    static Color GetStatusLabelColor(E_EQUIP_STATUS aeStatus);

private:
    ItemUI _sItemUI;

    const uEquipItemTemplate* mEquipItemTemplate = nullptr;
    ItemCallback mOnClickSelect, mOnClickBuySell;
    bool mbIsBuySell = false;

    FIELDS(_sItemUI);
    HANDLERS(OnClick, OnClick_BuySell);
};
