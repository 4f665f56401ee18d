// Asks the player to confirm a purchase. It only reports the decision: its manager checks and buys.
#pragma once

#include "frame/popup/base_popup.h"
#include "shop/catalogue/product_display.h"
#include "shop/package_reward_slot.h"

class Grid;
class uCardInfo;
class uCardSlot;
class uCustomProgress;
struct uDailyCardProduct;
struct uSkinTemplate;

// Receives the decision that the player makes in uMartPopup. A daily card is identified by its
// slot index, the other products by their mart TID.
class MartPopupManager {
public:
    // The one call that carries a price and a pay type: a daily card's total depends on how many
    // copies were bought before, so it can't be read off a mart row.
    virtual void BuyDailyCard(int aSlotIndex, int CostType, int BuyCnt, int Price) = 0;
    virtual void BuyProduct(int aMartTID, int Cnt) = 0;
    virtual void BuyGP(int aMartTID) = 0;
    virtual void BuyGem(int aMartTID) = 0;
    /// Although the player owns some of its contents.
    virtual void ForcePurchase(int aMartTID) = 0;

protected:
    // Protected and not virtual: a manager can't be deleted through this interface, so whoever
    // holds it as a MartPopupManager doesn't decide how long it lives.
    ~MartPopupManager() = default;
};

// One popup with six views. Each view is a plain struct that holds its own widgets and fills them
// in its SetData, while the popup keeps what they share: the manager and the switching between
// them.
class uMartPopup : public uBasePopup, public PackageRewardSlotManager {
public:
    static constexpr std::string_view kTemplate = "prefabUI/Popup/prPopup_Mart";
    // Each value is an index into _mObjPopArray, so a new kind has to take the same position here
    // and in that array.
    NESTED_ENUM(E_MART_POPUP_TYPE, CARD_DAILY, GOODS, PACKAGE, REPETITION, SKIN, CARDPACK);

    // SetData has to come first, because the price methods read the stored product without a null
    // test. ChangeValue then has to run for each new count: it brings the total, the visible
    // copies and the price label into line with the slider.
    struct DailyCard {
        /// Of the `cnt`-th copy of the day.
        static int CalcCardPrice(int firstPrice, float rate, int cnt);
        /// From the prices of the first and the last copy alone, as the server charges it.
        int TotalCardPrice(int buyCnt, int firstCopy, int lastCopy) const;
        int PriceType() const;
        int BuyCnt() const;
        void SetData(const uCardInfo& aCardInfo, std::shared_ptr<uDailyCardProduct> aProduct, Action aOnChange);
        void ChangeValue();

        Ref<Label> _LabelTitle;
        Ref<uIconLabel> _LabelPrice;
        Ref<Button> _mButton;
        Ref<uCardSlot> _mDailyCardSlot;
        /// The further copies, behind the slot.
        std::vector<Ref<uCard>> _mDailyCardSlots;
        Ref<uCustomProgress> _mProgress;
        // The total for the chosen count, not the price of one copy. ChangeValue writes it;
        // SetData leaves the earlier value in place.
        int Price = 0;
        std::shared_ptr<uDailyCardProduct> _mDailyCardInfo;

        // Lists the widgets only. Price and _mDailyCardInfo are state that the methods fill in, so
        // they stay out.
        FIELDS(_LabelTitle, _LabelPrice, _mButton, _mDailyCardSlot, _mDailyCardSlots, _mProgress);
    };

    struct CardPackProduct {
        // Can be const although it changes what is on screen: it writes to the widgets behind the
        // Refs and to no member of the struct.
        void SetData(const uMartTemplate& aRow, int Cnt) const;

        Ref<Label> _LabelName;
        Ref<SceneObject> _ObjNotice;
        Ref<Sprite> _SpriteImg;
        Ref<uIconLabel> _LabelPrice;
        Ref<Button> _mButton;
        Ref<Grid> _mGridTotalContents;
        std::vector<Ref<uIconLabel>> _mTotalProducts;

        FIELDS(_LabelName, _ObjNotice, _SpriteImg, _LabelPrice, _mButton, _mGridTotalContents, _mTotalProducts);
    };

    // Adds rewards, a stock count and a sale time to the card pack's name, picture, price and
    // contents. Its SetData hides the inherited one and calls it by its qualified name, with a
    // count of 1.
    struct PackageProduct : CardPackProduct {
        void SetData(std::shared_ptr<uPackageProduct> aPackage, const Ref<PackageRewardSlotManager>& aListener);
        void ShowInfo(const uMartTemplate& aRow) const;
        void ShowRewards(const uMartTemplate& aRow, const Ref<PackageRewardSlotManager>& aListener) const;
        void OnPressPackageRewardSlot(bool bPress, const Ref<SceneObject>& trans, int tid) const;
        // Reached on every update of the popup, whichever view is open, so it has to cope with
        // having no package at all.
        void UpdateTime();
        // Lets go of the shared product, which turns UpdateTime into a no-op until the next
        // SetData.
        void Close() { _mData = nullptr; }

        Ref<Label> _LabelTitle, _LabelDesc, _mPurchaseCnt;
        Ref<ProgressBar> _mProgrssRemainTime;
        Ref<Label> _mLabelRemainTime;
        Ref<Sprite> _mProductBG;
        Ref<Grid> _mGridPointProducts;
        std::vector<Ref<uPackageRewardSlot>> _mPointProducts;
        Ref<SceneObject> _mObjDetailCard;
        Ref<uCard> _mDetailCard;
        std::shared_ptr<uPackageProduct> _mData;
        // Remembers the last second written to _mLabelRemainTime. It has to serve that label
        // alone, or a write to another label could be skipped.
        CountdownText mCountdown;

        // Names the seven inherited widgets as well as its own, so a widget added to
        // CardPackProduct has to be added here too.
        FIELDS(_LabelName, _LabelTitle, _LabelDesc, _ObjNotice, _SpriteImg, _LabelPrice, _mButton, _mPurchaseCnt,
               _mProgrssRemainTime, _mLabelRemainTime, _mProductBG, _mGridPointProducts, _mPointProducts,
               _mObjDetailCard, _mDetailCard, _mGridTotalContents, _mTotalProducts);
    };

    struct Goods {
        /// All but the price.
        void SetData(const uMartTemplate& aRow) const;

        Ref<Label> _LabelTitle;
        Ref<Sprite> _SpriteImg;
        Ref<Label> _LabelProduct;
        Ref<uIconLabel> _LabelPrice;
        Ref<Button> _mButton;

        FIELDS(_LabelTitle, _SpriteImg, _LabelProduct, _LabelPrice, _mButton);
    };

    /// Lists what the player owns already, or the champions that they lack.
    struct Repetition {
        // One entry of the list. It has a root of its own because the struct is no scene object,
        // and the list needs something to switch on and off.
        struct RewardIcon {
            void SetData(const RewardStrData& aEntry, bool abOwned) const;

            Ref<SceneObject> _mRoot;
            Ref<Label> _LabelName;
            Ref<Sprite> _spSkin, _spChampSkin;
            Ref<SceneObject> _mObjOverlap;

            FIELDS(_mRoot, _LabelName, _spSkin, _spChampSkin, _mObjOverlap);
        };

        void SetData(const std::vector<RewardStrData>& aEntries, bool abOwned) const;

        Ref<Label> _LabelTitle, _LabelContent;
        Ref<Grid> _mGrid;
        // Its size is the most entries that the view can show; SetData passes over those beyond
        // it.
        std::vector<RewardIcon> _Slots;
        Ref<Button> _mButton;
        // SetData turns on exactly one of these two: the first when the entries are owned, the
        // second when they are lacking.
        Ref<SceneObject> _mOverlapButtons, _mDisableButtons;

        FIELDS(_LabelTitle, _LabelContent, _mGrid, _Slots, _mButton, _mOverlapButtons, _mDisableButtons);
    };

    struct SkinProduct {
        void SetData(const uMartTemplate& aRow, const uSkinTemplate& aSkin) const;

        Ref<Label> PopupTitle;
        // A champion's skin goes into the first picture and another kind of skin into the second.
        // The one not in use is hidden.
        Ref<Sprite> PopupImg, PopupSkinImg;
        Ref<Label> PopupName;
        Ref<uIconLabel> _LabelPrice;
        Ref<Button> _mButton;

        FIELDS(PopupTitle, PopupImg, PopupSkinImg, PopupName, _LabelPrice, _mButton);
    };

    void Init() override;
    bool OneTimePopup() const override { return false; }
    // Only the package view changes with time, so it is the only one updated here.
    void OnUpdate() override { _mProduct.UpdateTime(); }
    void SetManager(Ref<MartPopupManager> manager) { mManager = std::move(manager); }

    void ShowDailyCardPopup(int aSlotIndex, const uCardInfo& aCardInfo,
                            std::shared_ptr<uDailyCardProduct> dailyCardInfo);
    void ShowCardPackPopup(const uMartTemplate& aMartTemplate, int Cnt);
    void ShowPackagePopup(const std::shared_ptr<uPackageProduct>& aPackageProduct);
    void ShowOverlapPopup(const std::vector<RewardStrData>& aOwned, int aMartTID);
    void ShowDisablePopup(const std::vector<RewardStrData>& aMissing);
    void ShowGPPopup(const uMartTemplate& aMartTemplate);
    void ShowGemPopup(const uMartTemplate& aMartTemplate);
    void ShowSkinPopup(const uMartTemplate& aMartTemplate, const uSkinTemplate& aSkinTemplate);

    // PackageProduct doesn't implement PackageRewardSlotManager, so the popup is the listener for
    // the reward slots and passes the press on to the view that owns the detail card.
    void OnPressPackageRewardSlot(bool bPress, const Ref<SceneObject>& trans, int tid) override {
        _mProduct.OnPressPackageRewardSlot(bPress, trans, tid);
    }
    void Onclick_BuyDailyCard(int aSlotIndex);
    void Onclick_BuyProduct(int aMartTID, int Cnt);
    void Onclick_BuyGP(int aMartTID);
    void Onclick_BuyGem(int aMartTID);
    void OnClick_ForcePurchase(int aMartTID);
    void Onclick_Close();
    void Onclick_ProbabilityNotice();

private:
    void ShowPopup(E_MART_POPUP_TYPE aType);
    void ShowGoods(const uMartTemplate& aRow, std::string astrHandler);
    void ShowWithdrawal(const uMartTemplate* aRow);
    /// Closes the popup for a purchase. False when there is nobody to tell, or the decision has been made already.
    bool Confirm();

    Ref<MartPopupManager> mManager;
    /// By `E_MART_POPUP_TYPE`.
    std::vector<Ref<SceneObject>> _mObjPopArray;
    Ref<SceneObject> _mObjNotice_Withdrawal;
    DailyCard _mDailyCard;
    CardPackProduct _mCardPack;
    PackageProduct _mProduct;
    Goods _mGoods;
    Repetition _mRepetition;
    SkinProduct _mSkinProduct;

    FIELDS(_mObjPopArray, _mObjNotice_Withdrawal, _mDailyCard, _mCardPack, _mProduct, _mGoods, _mRepetition,
           _mSkinProduct);
    HANDLERS(Onclick_BuyDailyCard, Onclick_BuyProduct, Onclick_BuyGP, Onclick_BuyGem, OnClick_ForcePurchase,
             Onclick_Close, Onclick_ProbabilityNotice);
};
