// A card pack, or the free box, in the catalogue.
#pragma once

#include "frame/widgets/reuse_scroll_view_cell.h"
#include "shop/catalogue/card_pack_data.h"
#include "shop/catalogue/product_display.h"

class uBadgeIcon;

// Receives the touches of the cells. The protected destructor keeps anyone from deleting the owner
// through this interface.
class CardPackSlotManager {
public:
    virtual void PushFreeCardPackSlot() = 0;
    virtual void PushCardPackSlot(int martTID, int bundleCnt) = 0;

protected:
    ~CardPackSlotManager() = default;
};

// A reusable cell: the grid hands it one record after another, so UpdateData has to set all that a
// previous record may have changed.
class uCardPackSlot : public UIReuseScrollViewCell {
public:
    void SetManager(Ref<CardPackSlotManager> aManager);
    int Index() const override { return _mData ? _mData->Index() : -1; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& aData) override;
    void OnUpdate() override;

    void OnClick_CardPackSlot();

private:
    void ShowStock();
    void ShowPrice();

    Ref<Sprite> _mSpriteImage;
    Ref<Label> _mLabelName;
    Ref<SceneObject> _mObjNoramlBtn, _mObjDisableBtn;
    Ref<Label> _mLabelCount;
    Ref<ProgressBar> _mSliderTime;
    Ref<Label> _mLabelTime;
    Ref<uBadgeIcon> _mFreeBoxBadge;
    Ref<Button> _mBtnCost;
    Ref<uIconLabel> _mIconLabel, _mDisableIconLabel;
    // Null until the first UpdateData; Index, OnUpdate and the touch handler allow for that.
    std::shared_ptr<uBaseCardPackData> _mData;
    Ref<CardPackSlotManager> _mManager;
    CountdownText mCountdown;
    // The stock last drawn. OnUpdate compares it with the free box to redraw the buttons and badge
    // just when the count changes.
    int mShownStock = 0;

    FIELDS(_mSpriteImage, _mLabelName, _mObjNoramlBtn, _mObjDisableBtn, _mLabelCount, _mSliderTime, _mLabelTime,
           _mFreeBoxBadge, _mBtnCost, _mIconLabel, _mDisableIconLabel);
    HANDLERS(OnClick_CardPackSlot);
};
