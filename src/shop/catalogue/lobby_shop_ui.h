// The shop panel: the catalogue's pages, and the checks that come before a purchase.
#pragma once

#include <set>

#include "frame/popup/dummy_base_ui.h"
#include "net/records/product_content.h"
#include "shop/catalogue/card_pack_slot.h"
#include "shop/catalogue/daily_card_slot.h"
#include "shop/catalogue/goods_slot.h"
#include "shop/catalogue/mart_popup.h"
#include "shop/catalogue/package_slot.h"
#include "shop/catalogue/skin_slot.h"
#include "shop/daily_prize_ui_manager.h"

// Declarations are enough here, since the panel holds these types only through Ref or shared_ptr.
class ArrayBadge;
class Toggle;
class uAccordionTabMgr;
class uDailyPrizeUI;
class uDynamicImgFraction;
class uUnablePurchasePopup;

// What the shop asks of its owner: reward popups, notices about missing currency, and a refresh
// when the panel closes. The shop calls it without a null test, so it must be set before the panel
// is used.
class ILobbyShopUIManager {
public:
    virtual void OpenMartRandomRewardPopUp(int aMartTID, const std::vector<std::vector<ProductContent>>& aProducts) = 0;
    virtual void OpenRandomRewardPopUp(int aBoxTID, const std::vector<ProductContent>& aProducts) = 0;
    /// Negative by the GP that are missing.
    virtual void NotEnoughGP(int aNeedGP) = 0;
    virtual void NotEnoughGem() = 0;
    virtual void ShowLobbyMessage(const std::string& astrText) = 0;
    virtual void UpdateUI() = 0;

protected:
    // Protected and not virtual, so nobody can delete an owner through this interface.
    ~ILobbyShopUIManager() = default;
};

// The panel is itself the manager of its popup, its daily prize view and its cells. They are
// handed the panel during setup and report clicks and purchases back through the overrides below.
class uLobbyShopUI : public uDummyBaseUI,
                     public MartPopupManager,
                     public DailyPrizeUIManager,
                     public GoodsSlotManager,
                     public CardPackSlotManager,
                     public PackageSlotManager,
                     public DailyCardSlotManager,
                     public SkinSlotManager {
public:
    // The order carries meaning: the values index kPlaces, and the package and skin sub-tabs must
    // each stay together because ToggleOf subtracts the first of the group. A new value needs its
    // row in kPlaces and a case in FillPage.
    NESTED_ENUM(E_SHOP_SUB_TAB, CARD_DAILY, CARD_PACK, PACKAGE_EVENT, PACKAGE_ALWAYS, PACKAGE_DAILY_PRIZE, GOODS_GP,
                GOODS_GEM, SKIN_CHAMP, SKIN_DICE);
    using PocketList = std::vector<std::vector<ProductContent>>;

    /// The legend points that packs earn, against the price of the legend pack.
    struct LegendGuage {
        // Normal bars a purchase with legend points in CheckLegendPoints; Enable and Max both
        // allow it.
        enum class States { Normal, Enable, Max };

        void Init(int enable, int max);
        States State() const;
        void UpdateGauge(int current);
        void ShwoToolTip(bool show);
        void ToggleToolTip() { ShwoToolTip(!mbShow); }

        Color NormalColor, EnableColor, MaxColor;
        Ref<uDynamicImgFraction> _mLabelGauge;
        Ref<SceneObject> _mTooltip, _mAlret, _mEffect;
        // The price of the legend pack, the point limit and the count drawn last. UpdateUI
        // compares the last with the player's points to notice when the limit is reached.
        int mEnableCnt = 0, MaxCnt = 0, CurrentCnt = 0;
        bool mbShow = false;

        FIELDS(NormalColor, EnableColor, MaxColor, _mLabelGauge, _mTooltip, _mAlret, _mEffect);
    };

    // The panel and its tabs (lobby_shop_ui.cpp)
    UITYPE UIType() const override { return UITYPE::MART; }
    void Open() override;
    void Init() override;
    void Close() override;
    void OnUpdate() override;
    void SetManager(Ref<ILobbyShopUIManager> aManager);
    /// For the next `Open` only.
    void SetOpenPage(E_SHOP_SUB_TAB aTab) { _mOpenTab = aTab; }
    void UpdateUI();

    void OnClick_Tab(int aiIndex);
    // These methods are listed in HANDLERS below by the same names, so a rename has to be made in
    // both places.
    void Toggle_Sub_DailyCard() { SelectSubTab(E_SHOP_SUB_TAB::CARD_DAILY); }
    void Toggle_Sub_CardPack() { SelectSubTab(E_SHOP_SUB_TAB::CARD_PACK); }
    void Toggle_Sub_Gem() { SelectSubTab(E_SHOP_SUB_TAB::GOODS_GEM); }
    void Toggle_Sub_GP() { SelectSubTab(E_SHOP_SUB_TAB::GOODS_GP); }
    void Toggle_Sub_EventPackage() { SelectSubTab(E_SHOP_SUB_TAB::PACKAGE_EVENT); }
    void Toggle_Sub_AlwaysPackage() { SelectSubTab(E_SHOP_SUB_TAB::PACKAGE_ALWAYS); }
    void Toggle_Sub_DailyPrizePackage() { SelectSubTab(E_SHOP_SUB_TAB::PACKAGE_DAILY_PRIZE); }
    void Toggle_Sub_Skin_Champ() { SelectSubTab(E_SHOP_SUB_TAB::SKIN_CHAMP); }
    void Toggle_Sub_Skin_Dice() { SelectSubTab(E_SHOP_SUB_TAB::SKIN_DICE); }
    void Onclick_DailyCardToolTip() { ShowDailyCardToolTip(!bToggle); }
    void Onclick_Legend_Info_Button() { _mLegendGuage.ToggleToolTip(); }
    void Onclick_Legend_Button();
    void Onclick_CoolingOffInfo();
    /// For development: each call adds a point to a short gauge.
    void LegendGaugeTest();

    // Purchases (lobby_shop_purchases.cpp)
    void BuyDailyCard(int aSlotIndex, int CostType, int BuyCnt, int Price) override;
    void BuyProduct(int aMartTID, int Cnt) override;
    void BuyGP(int aMartTID) override;
    void BuyGem(int aMartTID) override;
    // Skips every check. It is reached by confirming the overlap popup, which CheckProduct opens
    // after BuyProduct has tested the balance and the account.
    void ForcePurchase(int aMartTID) override { Buy(aMartTID, 1); }
    void CloseDailyPrizeUI() override {}
    void Purchase_DailyPrize(int aMartTID) override;
    void ShowUnablePurchasePopup();

    // What the cells report (lobby_shop_pages.cpp)
    void PushGoodsSlot(int martTID) override;
    void PushFreeCardPackSlot() override;
    void PushCardPackSlot(int martTID, int bundleCnt) override;
    void PushPackageSlot(int martTID) override;
    void RefreshPackageList() override;
    void UpdatePackageBadge(int martTID) override;
    void PushedDailyCard(int slotIndex) override;
    void PushSkinSlot(int martTID, int skinTID) override;

private:
    using Rows = std::vector<const uMartTemplate*>;
    // Lies below any slot index, so slot 0 remains a real choice.
    static constexpr int kNoSlot = -1;
    static constexpr int kPopupDepth = 1;

    void ScanMartRows();
    // Answers the player's click: it plays the sound and does nothing if the toggle is already on.
    // SetTabContent has no such test, so Open and CompletePurchase can use it to reload the page
    // that is showing.
    void SelectSubTab(E_SHOP_SUB_TAB aTab);
    void SetTabContent(E_SHOP_SUB_TAB aTab);
    void FillPage();
    /// Empty for the sub-tabs of the cards and the goods, whose pages show which one they are.
    Ref<Toggle> ToggleOf(E_SHOP_SUB_TAB aTab) const;
    /// The others of its group go off by themselves.
    void CheckToggle(E_SHOP_SUB_TAB aTab);
    void ShowDailyCardToolTip(bool abShow);

    void ShowDailyCard();
    void ShowCardPackPage();
    void ShowPackage();
    void FillPackageList(bool abFromStart);
    void ShowGPList();
    void ShowGemList();
    void ShowChampSkinPage();
    void ShowDiceSkinPage();
    void FillSkinList(std::vector<uSkinSlotData> aSkins);

    // Each of these four tells the player why it gives false.
    bool CheckBalance(int aiPayType, int aiGP, int aiGems);
    bool CheckAccount();
    bool CheckLegendPoints();
    bool CheckProduct(int aMartTID);
    // Makes no checks of its own; callers have to finish theirs first.
    void Buy(int aMartTID, int aiCount);
    void CompletePurchase(int aMartTID, const PocketList& aProducts);

    // The points that LegendGaugeTest draws next.
    int cnt = 0;
    Ref<SceneObject> _mEmptyProduct;
    Ref<uAccordionTabMgr> _sTabMgr;
    // Indexed by the page numbers in kPlaces, which run from 0 to 5, so the order must match that
    // table.
    std::vector<Ref<SceneObject>> _mTabContents;
    Ref<Label> _mLabelDailyCardRefreshTime;
    Ref<SceneObject> _mDailyCardToolTip;
    // Follows the visibility of _mDailyCardToolTip. ShowDailyCardToolTip sets both, so that a
    // click can flip the current state.
    bool bToggle = false;
    Ref<RecyclingGrid> _mGridDailyCardList, _mGridCardPackList;
    LegendGuage _mLegendGuage;
    Ref<Grid> _mGridPackageSubTab;
    // In the order of the enum from PACKAGE_EVENT on, three in all, because ToggleOf finds them by
    // position.
    std::vector<Ref<Toggle>> _mTogglePackageSubTabs;
    Ref<RecyclingGrid> _mGridPackageList;
    Ref<SceneObject> _mPackageScrollView;
    Ref<uDailyPrizeUI> _mDailyPrize;
    Ref<Grid> _mGridGem, _mGridGP;
    // The gem list has a fixed number of cells; the GP list has one for each row in
    // _mGPTemplateList.
    std::vector<Ref<uGoodsSlot>> _mGemList, _mGPList;
    Ref<Grid> _mGridSkinSubTab;
    // Champion skins first, then dice skins, as in the enum.
    std::vector<Ref<Toggle>> _mToggleSkinSubTabs;
    Ref<RecyclingGrid> _mGridSkinList;

    // Null until the first Init, which creates it and then scans the table.
    Ref<uMartPopup> _mMartPopup;
    Ref<uUnablePurchasePopup> _mUnablePurchasePopup;
    // Besides the page shown, this decides whether CheckProduct weighs a product's rewards and
    // which page is redrawn after a purchase.
    E_SHOP_SUB_TAB _mSubTabType = E_SHOP_SUB_TAB::CARD_PACK;
    Ref<ILobbyShopUIManager> _mManager;
    // Borrowed from the static table and null when it has no row of that kind, so test them before
    // use.
    const uMartTemplate *_mGPCardPackTemplate = nullptr, *_mCardPackTemplate = nullptr,
                        *_mLegendCardPackTemplate = nullptr;
    Rows _mGPTemplateList, _mChmapSkinList, _mDiceSkinList;
    // While this is false OnUpdate leaves the countdown alone, so no refresh time is read before
    // the list is there.
    bool _mbLoadDailyCardList = false;
    E_SHOP_SUB_TAB _mOpenTab = E_SHOP_SUB_TAB::CARD_PACK;
    // Fetched again at each Open that finds a player; null before the first.
    std::shared_ptr<ArrayBadge> _mPackageBadge_Event, _mPackageBadge_Always;
    // Set by BuyDailyCard once the balance suffices, and cleared by each change or reload of a
    // sub-tab.
    int _mSelectDailyCard = kNoSlot;
    CountdownText mDailyCardCountdown;
    /// The packages whose end has made the panel ask for the list, until a reply gives them time again.
    std::set<int> mEndedPackages;

    FIELDS(_mEmptyProduct, _sTabMgr, _mTabContents, _mLabelDailyCardRefreshTime, _mDailyCardToolTip,
           _mGridDailyCardList, _mGridCardPackList, _mLegendGuage, _mGridPackageSubTab, _mTogglePackageSubTabs,
           _mGridPackageList, _mPackageScrollView, _mDailyPrize, _mGridGem, _mGridGP, _mGridSkinSubTab,
           _mToggleSkinSubTabs, _mGridSkinList);
    HANDLERS(Toggle_Sub_DailyCard, Toggle_Sub_CardPack, Toggle_Sub_Gem, Toggle_Sub_GP, Toggle_Sub_EventPackage,
             Toggle_Sub_AlwaysPackage, Toggle_Sub_DailyPrizePackage, Toggle_Sub_Skin_Champ, Toggle_Sub_Skin_Dice,
             Onclick_DailyCardToolTip, Onclick_Legend_Info_Button, Onclick_Legend_Button, Onclick_CoolingOffInfo,
             LegendGaugeTest);
};
