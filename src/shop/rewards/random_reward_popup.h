// Shows rewards that are not cards, five to a page.
#pragma once

#include "frame/popup/base_popup.h"
#include "net/records/product_content.h"

class Grid;
class Label;
class Sprite;
class uIconLabel;
class uPageUI;

// Told at the end of closing. The destructor is protected and not virtual, so an implementer
// cannot be deleted through this type.
class RandomRewardPopupManager {
public:
    virtual void CloseRandomRewardPopup() = 0;

protected:
    ~RandomRewardPopupManager() = default;
};

class uRandomRewardPopup : public uBasePopup {
public:
    NESTED_ENUM(RewardPopupType, Mart, Box);

    // Optional: with no manager set, the popup closes and tells no one.
    void SetManager(Ref<RandomRewardPopupManager> aManager) { _mManager = std::move(aManager); }
    // These two remove the default skins from the caller's list.
    void ShowPopup_Mart(int aMartTID, std::vector<ProductContent>& rewardsList);
    void ShowPopup_Box(int aBoxTID, std::vector<ProductContent>& rewardsList);
    // Takes the list as it is and leaves it unchanged.
    void ShowPopup_NewChamp(const std::vector<ProductContent>& rewardsList);
    // Called back by the page UI. It reads _mRewardsList, so Show must have filled that first.
    void ShowRewardPage(int aPage);
    void Onclick_Close();

    /// A champion's default skin comes with the champion, and is no reward of its own.
    static void RemoveDefaultSkin(std::vector<ProductContent>& rewardsList);

    bool OneTimePopup() const override { return false; }

private:
    // The background's base width, and what each reward adds to it up to a cap.
    static constexpr int minWidth = 1100, addWidth = 400;

    struct RewardIcon {
        void Show(const ProductContent& aReward);
        void ShowChampion(const ProductContent& aReward);
        void ShowSkin(const ProductContent& aReward);
        void ShowOnly(const Ref<Sprite>& aPicture);
        void ShowName(std::string_view aWord, const ProductContent& aReward);
        // aValue is an amount when bIcon is set, and a table id otherwise.
        void ShowLabel(std::string_view aWord, int aValue, bool bIcon);

        Ref<uIconLabel> _IconLabel;
        Ref<Sprite> _spGoods, _spSkin, _spChampSkin;
        Ref<SceneObject> _mOverlap;
        FIELDS(_IconLabel, _spGoods, _spSkin, _spChampSkin, _mOverlap);
    };

    void Show(const std::vector<ProductContent>& rewardsList, std::string_view aTitle);

    Ref<Label> _LabelTitle;
    Ref<Sprite> _SpriteBG;
    // The icons of one page, filled anew for each page that is shown.
    std::vector<RewardIcon> _Slots;
    Ref<uPageUI> _PageUI;
    Ref<Grid> _Grid;
    Ref<RandomRewardPopupManager> _mManager;
    // Set by Show and emptied on closing.
    std::vector<ProductContent> _mRewardsList;

    FIELDS(_LabelTitle, _SpriteBG, _Slots, _PageUI, _Grid);
    HANDLERS(Onclick_Close);
};
