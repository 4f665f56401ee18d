// The equipment shop of a match. A trade is only a request: the shop redraws when the champion's status comes back.
#pragma once

#include "battleview/panels/equip_item_slot.h"
#include "data/tables/champion_tables.h"
#include "frame/popup/dummy_base_ui.h"

class Animator;
class Grid;
class ProgressBar;
class ScrollView;
class uChampion;

class uShopUI : public uDummyBaseUI {
public:
    using E_SHOP_GROUP = ::E_SHOP_GROUP;
    using ItemRows = std::vector<const uEquipItemTemplate*>;

    /// How far beyond the screen's left edge the middle of the hidden shop lies.
    static constexpr float sfHideLocalPosX = 702;

    UITYPE UIType() const override { return UITYPE::GAME_SHOP; }
    void Init() override { Init(false); }
    /// Builds the catalogue.
    void Init(bool abIsTutorial);
    /// Without `abIsBuySell` the player may only look.
    void Open(int aiUserID, bool abIsBuySell);
    void Open_Direct(int aiUserID);
    void Open() override;
    void Close() override;
    void RefreshShop();
    /// Clears the selection.
    void DisableEquiItemInfo();
    /// From a buy or a sell until the next `RefreshShop` or `Close`: the touch blocker is up.
    bool IsRequestPending() const { return mbIsRequestPending; }

    void EquipItem_Select(int aiEquipItemTID);
    /// Sells what the champion owns, and buys anything else. A refusal is silent.
    void EquipItem_BuySell(int aiEquipItemTID);

    void OnClick_GroupHp() { SetShopGroup(E_SHOP_GROUP::eSG_HP); }
    void OnClick_GroupMp() { SetShopGroup(E_SHOP_GROUP::eSG_MP); }
    void OnClick_GroupAtk() { SetShopGroup(E_SHOP_GROUP::eSG_ATK); }
    void OnClick_GroupMag() { SetShopGroup(E_SHOP_GROUP::eSG_MAG); }
    void OnClick_GroupDef() { SetShopGroup(E_SHOP_GROUP::eSG_DEF); }
    void OnClick_GroupSpecial() { SetShopGroup(E_SHOP_GROUP::eSG_SPECIAL); }
    void OnClick_EquipItem_0() { EquipItem_Select(GetEquipItemIndexToTID(0)); }
    void OnClick_EquipItem_1() { EquipItem_Select(GetEquipItemIndexToTID(1)); }
    void OnClick_EquipItem_2() { EquipItem_Select(GetEquipItemIndexToTID(2)); }
    void OnClick_EquipItem_3() { EquipItem_Select(GetEquipItemIndexToTID(3)); }
    void OnClick_EquipItem_Sell_0() { EquipItem_BuySell(GetEquipItemIndexToTID(0)); }
    void OnClick_EquipItem_Sell_1() { EquipItem_BuySell(GetEquipItemIndexToTID(1)); }
    void OnClick_EquipItem_Sell_2() { EquipItem_BuySell(GetEquipItemIndexToTID(2)); }
    void OnClick_EquipItem_Sell_3() { EquipItem_BuySell(GetEquipItemIndexToTID(3)); }
    void OnClick_Hide() { Slide(false); }
    void OnClick_Show() { Slide(true); }
    void OnClick_Cancel();

    /// By price, the group's stat and TID: -1, 0 or 1.
    static int SortEquipItem(E_SHOP_GROUP aeGroup, const uEquipItemTemplate& a, const uEquipItemTemplate& b);

private:
    /// Of the items that the champion lacks: the dearest within its means, and the cheapest beyond them.
    struct Picks {
        const uEquipItemTemplate *affordable = nullptr, *tooDear = nullptr;
    };

    void AddToCatalogue(const uEquipItemTemplate& aRow);
    const ItemRows& ItemsOf(E_SHOP_GROUP aeGroup) const { return mItemDataList.at(static_cast<size_t>(aeGroup)); }

    void SetShopGroup(E_SHOP_GROUP aeGroup);
    void ShowListPage(const ItemRows& aItems);
    void ShowSpecialPage();
    std::pair<const ItemRows*, const ItemRows*> SpecialSources() const;
    bool ShowSpecialItem(const ItemRows* aSource, uEquipItemSlot& aSlot, SceneObject& aEmptyLook);
    void FillSlot(uEquipItemSlot& aSlot, const uEquipItemTemplate& aRow);
    void SelectEquipItem(E_SHOP_GROUP aeGroup, int aiEquipItemTID, bool abSelect);
    Ref<uEquipItemSlot> FindSlot(E_SHOP_GROUP aeGroup, int aiEquipItemTID) const;
    void Slide(bool abShow);

    Ref<uChampion> Champion() const;
    std::vector<int> CarriedItems() const;
    int Gold() const;
    bool HasFreeSlot() const;
    bool Owns(int aiEquipItemTID) const { return GetEquipItemTIDToIndex(aiEquipItemTID) >= 0; }
    // Both give -1 for none.
    int GetEquipItemTIDToIndex(int aiEquipItemTID) const;
    int GetEquipItemIndexToTID(int aiIndex) const;
    /// Whether the gold covers the cheapest item that the champion lacks.
    bool CheckBuyEquipItem(const ItemRows& aItems, int aiGold) const;
    Picks GetSpecialEquipItem(const ItemRows& aItems, int aiGold) const;

    Ref<SceneObject> _ObjDim, _TransShop, _TransAnchorLeft, _ObjCloseButton, _ObjCloseGlow;
    Ref<SceneObject> _ObjHideButton, _ObjShowButton, _TransShowButtonPivot;
    Ref<Animator> _AniCursor;
    std::string _strCursorAniName;
    std::vector<uEquipItemSlot::ItemUI> _EquipItemArray;
    std::vector<Ref<SceneObject>> _ObjNonEquipArray;
    /// Attack, spell, defence, mana, recommended.
    std::array<Ref<SceneObject>, 5> _ObjTabOn, _ObjTabOff;
    std::string _pEquipItemSlot;
    Ref<ScrollView> _ObjScroll;
    Ref<Grid> _UIGrid;
    Ref<SceneObject> _ObjSpecialPage, _ObjEmptyPage, _ObjEmptySpecial1, _ObjEmptySpecial2;
    Ref<uEquipItemSlot> _EquipSpecial1, _EquipSpecial2;
    OptionalRef<SceneObject> _ObjRemainingTime;
    OptionalRef<Label> _LabelRemainingTime;
    OptionalRef<ProgressBar> _BarRemainingTime;

    /// By group, cheapest first.
    std::array<ItemRows, static_cast<size_t>(E_SHOP_GROUP::eSG_MAX)> mItemDataList;
    /// For recommendations: mana and nothing else, and armour with at most mana beside it.
    ItemRows mItemDataMpList, mItemDataDefMpList;
    std::vector<Ref<uEquipItemSlot>> mItemUISlots;
    int miMaxContentCnt = 0;
    /// `eSG_MAX` until the first opening.
    E_SHOP_GROUP mShopGroupType = E_SHOP_GROUP::eSG_MAX;
    int miSelectEquipItemTID = 0, miUserID = -1;
    bool mbIsBuySell = false, mbIsDirectBuySell = false, mbIsTutorial = false, mbIsRequestPending = false;
    Tween mSlide;

    FIELDS(_ObjDim, _TransShop, _TransAnchorLeft, _ObjCloseButton, _ObjCloseGlow, _ObjHideButton, _ObjShowButton,
           _TransShowButtonPivot, _AniCursor, _strCursorAniName, _EquipItemArray, _ObjNonEquipArray, _ObjTabOn,
           _ObjTabOff, _pEquipItemSlot, _ObjScroll, _UIGrid, _ObjSpecialPage, _ObjEmptyPage, _ObjEmptySpecial1,
           _ObjEmptySpecial2, _EquipSpecial1, _EquipSpecial2, _ObjRemainingTime, _LabelRemainingTime,
           _BarRemainingTime);
    HANDLERS(OnClick_GroupHp, OnClick_GroupMp, OnClick_GroupAtk, OnClick_GroupMag, OnClick_GroupDef,
             OnClick_GroupSpecial, OnClick_EquipItem_0, OnClick_EquipItem_1, OnClick_EquipItem_2, OnClick_EquipItem_3,
             OnClick_EquipItem_Sell_0, OnClick_EquipItem_Sell_1, OnClick_EquipItem_Sell_2, OnClick_EquipItem_Sell_3,
             OnClick_Hide, OnClick_Show, OnClick_Cancel);
};
