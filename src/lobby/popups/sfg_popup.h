// The pages of the fast-growth chain: a stage's rewards, the guide, a stage's tip and the quick-start question.
#pragma once

#include "frame/popup/base_popup.h"
#include "shop/package_reward_slot.h"

class Label;
class Sprite;
class Table;
class uCard;
struct uBoxRewardTemplate;

// The popup's way of handing the chosen stage back to its owner. The protected destructor keeps
// anyone from deleting the owner through this interface.
class SFGPopupManager {
public:
    virtual void QuickStartSFG(int aStageTID) = 0;

protected:
    ~SFGPopupManager() = default;
};

class uSFGPopup : public uBasePopup {
public:
    // NONE is -1 so that the real pages count from 0 and can index _mObjPopupArray directly.
    NESTED_ENUM(E_SFG_POPUP_TYPE, NONE = -1, SFG_PRODUCT, SFG_GUIDE, SFG_TIP, SFG_QUICK_START);

    /// Also hides every page.
    void SetManager(Ref<SFGPopupManager> aManager);
    void ShowProductPopup(const uBoxRewardTemplate& aBox);
    void ShowGuidePopup();
    void ShowTipPopup(int sfgtid);
    void ShowQuickPopup(int sfgtid);
    void Onclick_Quick_Start();
    void Onclick_Close();

    bool OneTimePopup() const override { return false; }

private:
    // Fills the product page and acts as the manager of its own slots, so a press on a slot comes
    // back here and shows or hides the detail card.
    struct ProductsList final : Tracked, PackageRewardSlotManager {
        void Show(const uBoxRewardTemplate& aBox);
        void OnPressPackageRewardSlot(bool bPress, const Ref<SceneObject>& aSlot, int tid) override;

        Ref<Sprite> _SpriteImg, _mSlotBG;
        Ref<Label> _LabelName;
        Ref<Table> _mTableSlots;
        std::vector<Ref<uPackageRewardSlot>> _mPackageSlots;
        Ref<SceneObject> _mObjDetailCard;
        Ref<uCard> _mDetailCard;
        FIELDS(_SpriteImg, _mSlotBG, _LabelName, _mTableSlots, _mPackageSlots, _mObjDetailCard, _mDetailCard);
    };

    void ShowPopup(E_SFG_POPUP_TYPE aType);

    ProductsList _mProductsList;
    Ref<Label> _mLabelSFG_TIP, _mLabelGuide_Time;
    // Must follow the order of E_SFG_POPUP_TYPE: product, guide, tip, quick start.
    std::vector<Ref<SceneObject>> _mObjPopupArray;
    FIELDS(_mProductsList, _mLabelSFG_TIP, _mLabelGuide_Time, _mObjPopupArray);
    HANDLERS(Onclick_Quick_Start, Onclick_Close);

    // The stage last given to ShowTipPopup or ShowQuickPopup, and -1 before either; QuickStartSFG
    // receives it.
    int _mCurretnSFGTID = -1;
    Ref<SFGPopupManager> mManager;
    E_SFG_POPUP_TYPE mCurrentPopupType = E_SFG_POPUP_TYPE::NONE;
};
