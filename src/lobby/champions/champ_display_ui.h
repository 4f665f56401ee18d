// The lobby panel of champions and their skins, dice skins and card backs. The player looks at each and chooses what
// to use. A champion that is owned is used at once; what is worn is sent when the skin list closes, the tab changes,
// the panel closes or the game is paused.
#pragma once

#include "frame/define.h"
#include "frame/popup/dummy_base_ui.h"
#include "lobby/champions/champ_display_popup.h"
#include "lobby/champions/champ_display_slot.h"
#include "net/web/web_ticket.h"
#include "platform/render/material.h"

class ArrayBadge;
class Grid;
class Label;
class Picture;
class ProgressBar;
class Sprite;
class uAccordionTabMgr;
class uBadgeIcon;
class uChampInfo;
class uPageUI;
class uSkinInfo;
class UIObjectButton;
struct ProductContent;
struct uChampTemplate;
struct uSkinTemplate;

class IChampDisplayUIManager {
public:
    /// Makes an owned champion the one in use.
    virtual void SetSelectChampIndex(int aiChampTID) = 0;
    /// Shows the illustration at the panel's place, or hides it.
    virtual void ShowSpineChamp(bool abShow) = 0;
    /// Takes the balance less the cost, which is negative.
    virtual void NotEnoughGP(int aNeedGP) = 0;
    virtual void NotEnoughGem() = 0;
    /// Shows that skin's illustration, grey for one that is not owned.
    virtual void SelectSkin(int aSkinTID, bool abGray) = 0;
    virtual void UpdateUI() = 0;
    /// Opens the shop at the tab that sells the skin.
    virtual void MoveMart_Skin(int aSkinTID) = 0;

protected:
    ~IChampDisplayUIManager() = default;
};

class uChampDisplayUI : public uDummyBaseUI, public IChampSlotManager, public ChampDisplayPopupManager {
public:
    NESTED_ENUM(TabType, Champion, Dice, CardBack);
    /// The index of a stat bar.
    NESTED_ENUM(StatType, Haelth, Mana, Attack, Spell, Defence);

    /// Champion, dice and card-back slots on a page.
    static constexpr int MaxSlotCount = 6;
    /// The skin list has no pages: a champion's skins beyond these are not listed.
    static constexpr int MaxSkinSlotCount = 6;

    /// What the player has looked at and chosen of one champion. Both start at the skin that is worn.
    struct ChampSkinTempData {
        int champTID = 0;
        /// The skin last looked at.
        int selectSkinTID = 0;
        /// The skin to wear: always an owned one.
        int equipSkinTID = 0;
    };

    /// One stat of the champion looked at.
    struct Stat {
        Ref<Label> _LabelStat;
        Ref<ProgressBar> _Progress;
        Tween tween;

        /// Hides the bar for a value of 0 or less. The fill is 0.83 at the maximum, and more above it.
        void SetValue(const Tracked& aOwner, int aiValue, int aiMax);

        FIELDS(_LabelStat, _Progress);
    };

    /// The button that opens and closes the skin list.
    struct TabButton {
        bool _mbToggle = false;
        Ref<SceneObject> ObjOn, ObjOff;

        bool IsToggle() const { return _mbToggle; }
        void SelectTab(bool abToggle);
        void Toggle() { SelectTab(!_mbToggle); }

        FIELDS(_mbToggle, ObjOn, ObjOff);
    };

    UITYPE UIType() const override { return UITYPE::CHAMPDISPLAY; }
    void SetManager(Ref<IChampDisplayUIManager> aManager);
    void Initialized();
    /// On the champion tab, with that champion in use and looked at.
    void Open(int aiChampIndex);
    void Open() override;
    /// Saves what was chosen, and forgets the new marks that were seen.
    void Close() override;
    /// Sends what was chosen, as a phone may end a paused game without a word. What is shown stays as it is.
    void OnPause(bool abPaused) override;
    void SetTabContent(TabType aTab);

    void PushedSelectChamp(int aiChampTID) override;
    void PushedSelectSkin(int aiSkinTID) override;
    void BuyChampSkin(int aiMartTID, int aiSkinTID) override;
    void CompletePurchase(int aiMartTID, const std::vector<std::vector<ProductContent>>& aContents);

private:
    void OnClick_Tab(int aiTab);
    void OnClick_SkinBtn();
    void OnClick_Buy_Champ();
    void OnClick_Move_Mart();
    void OnClick_Popup_Cancel();
    void OnPress_Info() {}
    void OnRelease_Info() {}

    std::vector<Ref<uChampDisplaySlot>> CreateSlots(const Ref<Grid>& aGrid, std::string_view astrName);
    void CreateSkinBadge();
    void CollectSkinRows();
    void CreatePopup();
    void HideSaleMarks();
    /// How a skin that is not owned can be had.
    void ShowSkinSale(const uSkinInfo& aSkin);
    void ShowChampSale(const uChampInfo& aChampion);

    ChampSkinTempData* FindSelectSkin(int aiChampTID);
    /// A dice skin or card back of the player.
    static std::shared_ptr<uSkinInfo> FindSkin(int aiSkinTID);
    /// The ID of the worn one of that type; `_DEFINE::siVoid_Value` for none.
    static int WornSkinTID(int aiSkinType);

    Routine CoShowChampTab();
    void ShowChampTab();
    void SelectChamp(int aiChampTID);
    Routine CoLoadDecks(int aiChampTID);
    void UpdateUI();
    void SetSkinInfo(int aiSkinTID);
    void SetChampInfo(int aiChampTID, int aiSkinTID);
    void ShowStats(const uChampTemplate* aRow, bool abShow);
    void SetSkinList();
    void SetTexture(std::string_view astrName, bool abGray);
    void ShowChampPage(int aiPage);
    void ShowDicePage(int aiPage);
    static uChampDisplaySlot::ButtonState StateOf(bool abOwned, int aiTID, int aiEquipTID, int aiSelectTID);

    /// A dice or card-back change on its way, which the player state shows only once it is answered.
    struct SentSkin {
        int skinTID = _DEFINE::siVoid_Value;
        WebTicket ticket;
    };

    void CloseSkinList();
    /// Wears and sends the looked-at champion's chosen skin; false when it is the worn one.
    bool SaveChampSkin();
    void SaveSkin();
    void SaveSkin(int aiSkinType, int aiEquipTID, int& aiSelectTID, SentSkin& aSent);

    Ref<uAccordionTabMgr> _sTabMgr;
    Ref<uChampDisplayPopup> _mPopup;
    /// The front shows the picture; the back fades the one before out.
    Ref<Picture> _TexFadeIn, _TexFadeOut;
    Ref<UIObjectButton> _ObjBuyChamp;
    Ref<Sprite> _SpriteBuyCostType;
    Ref<UIObjectButton> _ObjMoveMart;
    Ref<SceneObject> _ObjDisableSkin, _ObjAwaitSkin;
    Ref<Label> _LabelUnLock;
    Ref<Label> _LabelChampName, _LabelChampDesc;
    Ref<Grid> _GridStat;
    /// In `StatType` order.
    std::vector<Stat> _StatArray;
    Ref<SceneObject> _ToggleSkinRoot;
    TabButton _ToggleSkinList;
    MaterialPtr _Matgray;
    Ref<SceneObject> _ObjChampSkinRoot;
    Ref<Grid> _GridChampList;
    Ref<uPageUI> _mChampPageUI;
    std::vector<Ref<uChampDisplaySlot>> _ChampSlotList;
    Ref<SceneObject> _mSkinListRoot, _TransChampSkinBadgePos;
    Ref<Grid> _GridSkinList;
    Ref<uBadgeIcon> _mChampSkinBadge;
    std::vector<Ref<uChampDisplaySlot>> _SkinSlotList;
    Ref<SceneObject> _ObjDiceSkinRoot;
    Ref<Label> _LabelDiceName, _LabelDiceDesc;
    Ref<Grid> _GridDiceList;
    Ref<uPageUI> _mDicePageUI;
    /// Both the dice and the card-back tab show these.
    std::vector<Ref<uChampDisplaySlot>> _DiceSlotList;

    std::shared_ptr<ArrayBadge> ChampBadge, ChampSkinBadge, DiceSkinBadge, CardSkinBadge;
    Ref<IChampDisplayUIManager> mManager;

    int mEquipChampTID = _DEFINE::siVoid_Value, mSelectChampTID = _DEFINE::siVoid_Value;
    int mEquipDiceTID = _DEFINE::siVoid_Value, mSelectDiceTID = _DEFINE::siVoid_Value;
    int mEquipCardBackTID = _DEFINE::siVoid_Value, mSelectCardBackTID = _DEFINE::siVoid_Value;
    /// The skin of a purchase under way.
    int mBuySkinTID = _DEFINE::siVoid_Value;
    SentSkin mSentDice, mSentCardBack;
    TabType _mTabType = TabType::CardBack;

    std::vector<ChampSkinTempData> mSelectSkinList;
    std::vector<const uSkinTemplate*> _mDiceSkinList, _mCardSkinList;
    Tween tweenFadein, tweenFadeout;
    Color defaultColor = kWhite;
    Color alphaColor{1, 1, 1, 0};
    bool mbInitialized = false;
    RoutineHandle mChampTabLoad, mDeckLoad;

    FIELDS(_sTabMgr, _TexFadeIn, _TexFadeOut, _ObjBuyChamp, _SpriteBuyCostType, _ObjMoveMart, _ObjDisableSkin,
           _ObjAwaitSkin, _LabelUnLock, _LabelChampName, _LabelChampDesc, _GridStat, _StatArray, _ToggleSkinRoot,
           _ToggleSkinList, _ObjChampSkinRoot, _GridChampList, _mChampPageUI, _mSkinListRoot, _TransChampSkinBadgePos,
           _GridSkinList, _ObjDiceSkinRoot, _LabelDiceName, _LabelDiceDesc, _GridDiceList, _mDicePageUI);
    HANDLERS(OnClick_Tab, OnClick_SkinBtn, OnClick_Buy_Champ, OnClick_Move_Mart, OnClick_Popup_Cancel, OnPress_Info,
             OnRelease_Info);
};
