/*
 * Draws one record of the card pack page and keeps its countdown running. SetManager hides the
 * cell and stops its updates; UpdateData stores a record, draws it and starts the updates again.
 * OnUpdate then moves the time bar until the countdown ends, and a touch goes to the manager as a
 * free box or as a mart row with its bundle size.
 */
#include "shop/catalogue/card_pack_slot.h"

#include "events/badge_icon.h"
#include "frame/strings/local_text.h"
#include "frame/widgets/icon_label.h"
#include "platform/scene/registry.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/sprite.h"

REGISTER_COMPONENT(uCardPackSlot);

using namespace ProductDisplay;
using enum uBaseCardPackData::CARDPACKTYPE;

void uCardPackSlot::SetManager(Ref<CardPackSlotManager> aManager) {
    _mManager = std::move(aManager);
    SetActive(false);
    SetEnabled(false);
}

void uCardPackSlot::UpdateData(const std::shared_ptr<IReuseCellData>& aData) {
    const auto data = std::dynamic_pointer_cast<uBaseCardPackData>(aData);
    // A record of another type leaves the cell as it was.
    if (!data) return;
    _mData = data;
    ShowPicture(_mSpriteImage, data->SpriteName());
    _mLabelName->SetText(BundleName(data->ProductNameKey(), data->BundleCnt()));
    _mLabelCount->SetActive(data->Type() == GP_CARDPACK && data->RemainCnt() > 0);
    _mLabelCount->SetText(LocalText("info_btn_gppack", data->MaxCnt()));
    _mFreeBoxBadge->init(BADGE_FORM::COUNT_S, BADGE_TYPE::MAX, {});
    ShowStock();
    ShowPrice();
    _mSliderTime->SetActive(true);
    SetEnabled(true);
    // Must follow SetEnabled(true): a record without a countdown switches the updates and the bar
    // off again right here.
    OnUpdate();
}

void uCardPackSlot::ShowStock() {
    mShownStock = _mData->RemainCnt();
    // The kind is asked first because a normal pack reports kNone, -1, as its stock.
    const bool available = _mData->Type() == NORMAL_CARDPACK || mShownStock > 0;
    _mObjNoramlBtn->SetActive(available);
    _mObjDisableBtn->SetActive(!available);
    EnableButton(*_mBtnCost, available);
    if (_mData->Type() == FREE_CARDPACK) _mFreeBoxBadge->SetCnt(mShownStock);
}

void uCardPackSlot::ShowPrice() {
    if (const std::string_view currency = CurrencyOf(_mData->PayType()); !currency.empty()) {
        ShowAmount(*_mIconLabel, currency, _mData->PayCost());
        ShowAmount(*_mDisableIconLabel, currency, _mData->PayCost());
    } else {
        ShowText(*_mIconLabel, Format("[63DBF6]{0}", LocalText("lobby_freebox_open")));
        ShowText(*_mDisableIconLabel, Format("[6F6F6F]{0}", LocalText("lobby_freebox_open")));
    }
}

void uCardPackSlot::OnUpdate() {
    if (!_mData) return;
    const bool isFreeBox = _mData->Type() == FREE_CARDPACK;
    // Before the check of the time: the last box arrives at the moment when the countdown ends.
    if (isFreeBox && _mData->RemainCnt() != mShownStock) ShowStock();

    const double remaining = _mData->RemainTime();
    if (remaining <= 0) {
        // Nothing is left to count down, so the cell rests until it is given data again.
        SetEnabled(false);
        return _mSliderTime->SetActive(false);
    }
    // The free box's bar shows the time gone by, the daily pack's the time that is left.
    ShowFraction(*_mSliderTime, isFreeBox ? _mData->OverTime() : remaining, _mData->MaxTimeSec());
    mCountdown.Show(*_mLabelTime, remaining);
}

void uCardPackSlot::OnClick_CardPackSlot() {
    if (!_mManager || !_mData) return;
    // The free box has kNone as its TID, which is how it is told from a mart row.
    if (_mData->TID() <= 0) return _mManager->PushFreeCardPackSlot();
    _mManager->PushCardPackSlot(_mData->TID(), _mData->BundleCnt());
}
