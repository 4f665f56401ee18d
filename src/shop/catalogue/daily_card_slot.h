// One of today's cards in the catalogue.
#pragma once

#include "frame/widgets/reuse_scroll_view_cell.h"

class Animator;
class Button;
class uAlignLabel;
class uCard;
class uCardInfo;
class uIconLabel;
class uMeshAniToTexture;
struct uDailyCardProduct;

// Told the product's SlotIndex, not the position of the cell, as the list may leave products out.
class DailyCardSlotManager {
public:
    virtual void PushedDailyCard(int slotIndex) = 0;

protected:
    ~DailyCardSlotManager() = default;
};

// Pairs a product with the card it sells. Both are shared with their owners, so a purchase count
// that changes in the product is seen at the next UpdateData.
struct uDailyCardData : IReuseCellData {
    uDailyCardData(std::shared_ptr<uDailyCardProduct> aProduct, std::shared_ptr<uCardInfo> aCardInfo)
        : _mProduct(std::move(aProduct)), _mCardInfo(std::move(aCardInfo)) {}

    std::shared_ptr<uDailyCardProduct> _mProduct;
    std::shared_ptr<uCardInfo> _mCardInfo;
    bool IsNew = false;
};

// Init comes first and blanks the cell; UpdateData may then be called any number of times with new
// records.
class uDailyCardSlot : public UIReuseScrollViewCell {
public:
    void Init(Ref<DailyCardSlotManager> aManager);
    int Index() const override { return _mData ? _mData->Index() : -1; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& aData) override;
    void OnEnable() override;

    void OnClick_DailyCard();

private:
    void ShowOffer(const uDailyCardProduct& aProduct);
    void ShowCard(const uCardInfo& aCard);
    void PlayOpening();

    Ref<SceneObject> _TransCard, _ObjEffect, _ObjSoldOut;
    Ref<uAlignLabel> _LabelPurchaseCnt;
    Ref<uIconLabel> _mIconLabel;
    Ref<Button> _mButton;
    Ref<uCard> _mDailyCard;
    // May be unset, unlike the other references here, and is checked before use.
    OptionalRef<Animator> mAnimator;
    Ref<uMeshAniToTexture> _mCardBoldEffect, _mRaceCardBoldEffect;
    // Null until the first UpdateData, and Index is -1 until then.
    std::shared_ptr<uDailyCardData> _mData;
    Ref<DailyCardSlotManager> _mManager;

    FIELDS(_TransCard, _ObjEffect, _ObjSoldOut, _LabelPurchaseCnt, _mIconLabel, _mButton, _mDailyCard, mAnimator,
           _mCardBoldEffect, _mRaceCardBoldEffect);
    HANDLERS(OnClick_DailyCard);
};
