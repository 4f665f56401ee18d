/*
 * Shows a skin for sale in a reusable list cell, with the price button turned off when the player
 * owns the skin. UpdateData fills the cell from its mart row, and a press sends the product's and
 * the skin's TIDs to the manager.
 */
#include "shop/catalogue/skin_slot.h"

#include "data/tables/tables.h"
#include "frame/strings/local_text.h"
#include "frame/widgets/icon_label.h"
#include "platform/scene/registry.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "shop/catalogue/product_display.h"
#include "shop/package_reward_slot.h"

REGISTER_COMPONENT(uSkinSlot);

void uSkinSlot::SetManager(Ref<SkinSlotManager> aManager) {
    _mManager = std::move(aManager);
    SetActive(false);
    SetEnabled(false);
}

void uSkinSlot::UpdateData(const std::shared_ptr<IReuseCellData>& aData) {
    const auto data = std::dynamic_pointer_cast<uSkinSlotData>(aData);
    if (!data) return;
    _mData = data;
    const uMartTemplate& row = *data->_mMartTemplate;
    // The picture comes from the row's first reward.
    if (const RewardStrData* skin = row.GetRewardInfo(0)) {
        _mSlotImage->SetRewardSlot(skin->Type, skin->Value, "", "");
        _mSlotImage->HideName();
    }
    _mObjSlodOut->SetActive(data->IsExist);
    _mLabelName->SetText(LocalText(row.ms_product_name));
    ProductDisplay::EnableButton(*_mBtnCost, !data->IsExist);
    ProductDisplay::ShowCellPrice(*_mIconLabel, row);
}

void uSkinSlot::OnClick_SkinSlot() {
    // Checks ownership again, so a press that arrives despite the disabled button does nothing.
    if (_mManager && _mData && !_mData->IsExist)
        _mManager->PushSkinSlot(_mData->_mMartTemplate->mi_tid, _mData->_mSkinTemplate->mi_tid);
}
