/*
 * Shows one confirmation view at a time in a shared popup and turns the press of its button into a
 * call on the manager. The Show methods fill a view and, where something can be bought, bind its
 * button to a handler by name, together with the arguments the purchase needs. Most handlers pass
 * through Confirm, which closes the popup before the manager checks and buys. The manager can
 * therefore open this same popup again with an objection.
 */
#include "shop/catalogue/mart_popup.h"

#include "battleview/cards/card.h"
#include "data/tables/tables.h"
#include "frame/constants.h"
#include "frame/sound/game_sound.h"
#include "frame/strings/global_string.h"
#include "frame/widgets/custom_progress.h"
#include "frame/widgets/icon_label.h"
#include "lobby/deck/card_slot.h"
#include "platform/app/settings.h"
#include "platform/scene/registry.h"
#include "platform/services/browser.h"
#include "platform/ui/button.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/sprite.h"
#include "shop/products.h"

REGISTER_COMPONENT(uMartPopup);

using enum uMartPopup::E_MART_POPUP_TYPE;

namespace {

void PlayOpeningSound() {
    sMGRGameSound::Instance()->PlayUISnd("Ui_Lobby_3013");
}

void PlayBuyingSound() {
    sMGRGameSound::Instance()->PlayUISnd("Ui_Lobby_3014");
}

}  // namespace

void uMartPopup::Init() {
    _mDailyCard._mDailyCardSlot->SetActive(false);
    SetActive(false);
}

// Activates the view whose position equals the enum value and hides the rest, so _mObjPopArray
// must follow the order of E_MART_POPUP_TYPE.
void uMartPopup::ShowPopup(E_MART_POPUP_TYPE aType) {
    Open();
    for (int view = 0; view < std::ssize(_mObjPopArray); ++view) _mObjPopArray[view]->SetActive(view == ToInt(aType));
}

// The notice appears only for rows paid in cash while the language is Korean. A null row hides it,
// which is how the daily card view, having no mart row, calls this.
void uMartPopup::ShowWithdrawal(const uMartTemplate* aRow) {
    _mObjNotice_Withdrawal->SetActive(aRow && aRow->mi_pay_type == E_MART_PAY_TYPE::e_CASH &&
                                      sMGRGlobalString::GetCurLangIdx() == E_LANGUAGE_MODE::eLM_KR);
}

void uMartPopup::ShowDailyCardPopup(int aSlotIndex, const uCardInfo& aCardInfo,
                                    std::shared_ptr<uDailyCardProduct> dailyCardInfo) {
    PlayOpeningSound();
    ShowPopup(CARD_DAILY);
    _mDailyCard.SetData(aCardInfo, std::move(dailyCardInfo), {this, [this] { _mDailyCard.ChangeValue(); }});
    // Only the slot is bound. Pay type, count and price are read from _mDailyCard at the press, so
    // values changed while the popup is open are the ones used.
    _mDailyCard._mButton->onClick.Set(NamedCall{this, "Onclick_BuyDailyCard", {aSlotIndex}});
    ShowWithdrawal(nullptr);
}

void uMartPopup::ShowCardPackPopup(const uMartTemplate& aMartTemplate, int Cnt) {
    ShowPopup(CARDPACK);
    PlayOpeningSound();
    _mCardPack.SetData(aMartTemplate, Cnt);
    _mCardPack._mButton->onClick.Set(NamedCall{this, "Onclick_BuyProduct", {aMartTemplate.mi_tid, Cnt}});
    ShowWithdrawal(&aMartTemplate);
}

void uMartPopup::ShowPackagePopup(const std::shared_ptr<uPackageProduct>& aPackageProduct) {
    const uMartTemplate* row = aPackageProduct ? aPackageProduct->MartTemplate : nullptr;
    // Returns before anything opens, so a product without a row leaves the popup as it was.
    if (!row) return;
    ShowPopup(PACKAGE);
    PlayOpeningSound();
    _mProduct.SetData(aPackageProduct, this);
    _mProduct._mButton->onClick.Set(NamedCall{this, "Onclick_BuyProduct", {row->mi_tid, 1}});
    ShowWithdrawal(row);
}

void uMartPopup::ShowOverlapPopup(const std::vector<RewardStrData>& aOwned, int aMartTID) {
    PlayOpeningSound();
    ShowPopup(REPETITION);
    _mRepetition.SetData(aOwned, true);
    // The player has now seen what is owned already, so the button leads to ForcePurchase and not
    // back to BuyProduct, whose check would open this popup again.
    _mRepetition._mButton->onClick.Set(NamedCall{this, "OnClick_ForcePurchase", {aMartTID}});
}

// Shares the REPETITION view with ShowOverlapPopup and differs by the false given to SetData. The
// list names champions the player lacks, not the product's own rewards.
void uMartPopup::ShowDisablePopup(const std::vector<RewardStrData>& aMissing) {
    PlayOpeningSound();
    ShowPopup(REPETITION);
    _mRepetition.SetData(aMissing, false);
}

void uMartPopup::ShowGPPopup(const uMartTemplate& aMartTemplate) {
    ProductDisplay::ShowAmount(*_mGoods._LabelPrice, E_PRODUCT_CONTENT_TYPE_NAME::e_GEM, aMartTemplate.mi_cost_gem);
    ShowGoods(aMartTemplate, "Onclick_BuyGP");
}

void uMartPopup::ShowGemPopup(const uMartTemplate& aMartTemplate) {
    ProductDisplay::ShowText(*_mGoods._LabelPrice, ProductDisplay::StorePrice(aMartTemplate));
    ShowGoods(aMartTemplate, "Onclick_BuyGem");
}

// The GP and gem popups differ only in the price label, set by the caller, and in the handler. The
// name must be that of a handler of this component, since the button finds it by text.
void uMartPopup::ShowGoods(const uMartTemplate& aRow, std::string astrHandler) {
    PlayOpeningSound();
    _mGoods.SetData(aRow);
    _mGoods._mButton->onClick.Set(NamedCall{this, std::move(astrHandler), {aRow.mi_tid}});
    ShowWithdrawal(&aRow);
    ShowPopup(GOODS);
}

void uMartPopup::ShowSkinPopup(const uMartTemplate& aMartTemplate, const uSkinTemplate& aSkinTemplate) {
    ShowPopup(SKIN);
    _mSkinProduct.SetData(aMartTemplate, aSkinTemplate);
    _mSkinProduct._mButton->onClick.Set(NamedCall{this, "Onclick_BuyProduct", {aMartTemplate.mi_tid, 1}});
    ShowWithdrawal(&aMartTemplate);
}

// A second press finds the popup inactive and gives false, so one opening buys once. Closing comes
// before the manager's call because that call may open the popup again. True also means mManager
// is set, so callers use it untested.
bool uMartPopup::Confirm() {
    if (!IsActivePopup()) return false;
    Onclick_Close();
    PlayBuyingSound();
    return static_cast<bool>(mManager);
}

void uMartPopup::Onclick_BuyDailyCard(int aSlotIndex) {
    if (!IsActivePopup()) return;
    PlayBuyingSound();
    if (mManager) mManager->BuyDailyCard(aSlotIndex, _mDailyCard.PriceType(), _mDailyCard.BuyCnt(), _mDailyCard.Price);
    // BuyDailyCard closes the popup itself once it accepts the currency; this covers a refused
    // currency or an absent manager.
    Onclick_Close();
}

void uMartPopup::Onclick_BuyProduct(int aMartTID, int Cnt) {
    if (Confirm()) mManager->BuyProduct(aMartTID, Cnt);
}

void uMartPopup::Onclick_BuyGP(int aMartTID) {
    if (Confirm()) mManager->BuyGP(aMartTID);
}

void uMartPopup::Onclick_BuyGem(int aMartTID) {
    if (Confirm()) mManager->BuyGem(aMartTID);
}

void uMartPopup::OnClick_ForcePurchase(int aMartTID) {
    if (Confirm()) mManager->ForcePurchase(aMartTID);
}

void uMartPopup::Onclick_Close() {
    // Closing twice would take the blur from behind a popup that has opened meanwhile.
    if (IsActivePopup()) Close();
    // Runs even when the popup is already inactive, unlike Close above.
    _mProduct.Close();
}

void uMartPopup::Onclick_ProbabilityNotice() {
    Browser::Open(Settings::Get("ProductSiteUrl") + "/Probability");
}
