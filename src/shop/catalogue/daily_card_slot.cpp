/*
 * Shows one daily offer: the card, its price and how many purchases remain. UpdateData resets the
 * cell, draws the product and the card independently, as either may be missing, and ends with the
 * opening animation. OnEnable plays that animation again when a cell with a visible card is
 * switched back on.
 */
#include "shop/catalogue/daily_card_slot.h"

#include "account/records/card_info.h"
#include "battleview/cards/card.h"
#include "frame/constants.h"
#include "frame/strings/local_text.h"
#include "frame/widgets/icon_label.h"
#include "frame/widgets/mesh_ani_to_texture.h"
#include "platform/anim/animator.h"
#include "platform/scene/registry.h"
#include "platform/ui/button.h"
#include "shop/catalogue/product_display.h"
#include "shop/products.h"

REGISTER_COMPONENT(uDailyCardSlot);

using namespace ProductDisplay;

void uDailyCardSlot::Init(Ref<DailyCardSlotManager> aManager) {
    _mManager = std::move(aManager);
    _mDailyCard->SetActive(false);
    _ObjEffect->SetActive(false);
    _ObjSoldOut->SetActive(false);
}

void uDailyCardSlot::UpdateData(const std::shared_ptr<IReuseCellData>& aData) {
    const auto data = std::dynamic_pointer_cast<uDailyCardData>(aData);
    if (!data) return;
    _mData = data;
    _mDailyCard->SetActive(false);
    // The cell is reused, and ShowCard does not run for a record without a card, so a legend's
    // effect would otherwise stay on.
    _ObjEffect->SetActive(false);
    if (data->_mProduct) ShowOffer(*data->_mProduct);
    _TransCard->SetActive(data->_mCardInfo != nullptr);
    if (!data->_mCardInfo) return;
    ShowCard(*data->_mCardInfo);
    PlayOpening();
}

void uDailyCardSlot::ShowOffer(const uDailyCardProduct& aProduct) {
    // Clamped, so that 3 purchases against a maximum of 2 give 0 and not -1.
    const int remaining = std::max(aProduct.PurchaseMaxCnt - aProduct.PurchaseCnt, 0);
    _ObjSoldOut->SetActive(remaining == 0);
    _LabelPurchaseCnt->SetActive(true);
    _LabelPurchaseCnt->SetText(LocalText("cashshop_dailycard_notice_03", remaining));
    EnableButton(*_mButton, remaining > 0);
    if (const std::string_view currency = CurrencyOf(aProduct.CostType); !currency.empty())
        ShowAmount(*_mIconLabel, currency, aProduct.CurrentPrice);
}

void uDailyCardSlot::ShowCard(const uCardInfo& aCard) {
    // Picks which of the two bold effects is on; the other is switched off, since the previous
    // card may have used it.
    const bool hasRace = aCard.CardTemplate->miCardRace != E_CARD_RACE::NONE;
    _mDailyCard->Initialize_Lobby(aCard);
    _mDailyCard->SetCardEnable(false);
    _mCardBoldEffect->SetActive(!hasRace);
    _mRaceCardBoldEffect->SetActive(hasRace);
    (hasRace ? _mRaceCardBoldEffect : _mCardBoldEffect)->Init();
    _ObjEffect->SetActive(aCard.CardTemplate->miCardGrade == E_CARD_GRADE::e_LEGEND);
}

void uDailyCardSlot::PlayOpening() {
    if (!mAnimator) return;
    _mDailyCard->SetActive(true);
    mAnimator->Play("DailyCard_Open", 0);
}

void uDailyCardSlot::OnEnable() {
    // Asks for the card's own flag, which UpdateData clears and PlayOpening sets, so an empty cell
    // plays nothing.
    if (_mDailyCard->Object()->IsActiveSelf()) PlayOpening();
}

void uDailyCardSlot::OnClick_DailyCard() {
    if (_mManager && _mData && _mData->_mProduct) _mManager->PushedDailyCard(_mData->_mProduct->SlotIndex);
}
