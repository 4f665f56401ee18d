// What the lobby does about missing money, and its ways into the shop.
#include "account/auth/auth_manager.h"
#include "account/ui_controller.h"
#include "data/static_table.h"
#include "events/daily_prize/daily_prize_ui.h"
#include "frame/constants.h"
#include "frame/system_manager.h"
#include "lobby/lobby_scene.h"
#include "shop/product_manager.h"

using Money = uNeedMoneyPopup::E_NEED_MONEY_POPUP_TYPE;

void uLobbyScene::NotEnoughGP(int aNeedGP) {
    // The sign does not matter: -300 and 300 both ask for 300.
    _mNeedMoneyPopup->ShowPopup(Money::GP, std::abs(aNeedGP));
}

void uLobbyScene::NotEnoughGem() {
    // Without any gem products there is nothing to offer, so the call does nothing.
    if (!sMGRProduct::Instance()->IsEmpty<uGemProduct>()) _mNeedMoneyPopup->ShowPopup(Money::GEM);
}

void uLobbyScene::BuyNeedGP(int useGem, int addGP) {
    const auto products = sMGRProduct::Instance();
    // Too few gems lead to the gem popup, and no purchase is started.
    if (!products->ValidBuyGem(useGem)) return NotEnoughGem();
    products->BuyNeedGP(useGem, addGP, {this, &uLobbyScene::UpdateUI});
}

void uLobbyScene::Purchase_DailyPrize(int aMartTID) {
    if (sMGRSystem::Instance()->_sAuthManger()->LoginType() == LoginTypes::Guest)
        return _sMartUI->ShowUnablePurchasePopup();
    const auto onBought = [this](int martTID, const std::vector<Contents>& products) {
        OpenMartRandomRewardPopUp(martTID, products);
        _mDailyPrizeUI->Open();
    };
    sMGRUIController::Instance()->BuyMartProduct(aMartTID, {this, onBought}, 1);
}

void uLobbyScene::GoToShop(ShopTab aTab) {
    // The page is chosen first, so that it is set by the time the shop opens.
    _sMartUI->SetOpenPage(aTab);
    _sMenuUI->OnClick_Shop();
}

void uLobbyScene::ReopenShop(ShopTab aTab) {
    // SetLobbyPanel ignores a request for the panel that is current, so a shop on show has to be
    // opened again directly.
    if (mCurrnetUIType != E_LOBBY_PANEL::eLP_SHOP) return GoToShop(aTab);
    _sMartUI->SetOpenPage(aTab);
    _sMartUI->Open();
}

void uLobbyScene::MoveMart() {
    // What lies over the current panel is closed before the shop takes its place.
    if (mCurrnetUIType == E_LOBBY_PANEL::eLP_BATTLE) CloseAttendanceUI();
    if (mCurrnetUIType == E_LOBBY_PANEL::eLP_DECK_EDIT) {
        _sDeckEditUI->OnClick_Close_Exchange();
        _sDeckEditUI->ClosePreview();
    }
    ReopenShop(ShopTab::GOODS_GEM);
}

void uLobbyScene::MoveMart_Skin(int aSkinTID) {
    const auto* skin = FindRow<uSkinTemplate>(aSkinTID);
    // A skin without a row still opens the shop, but no tab is chosen for it.
    if (!skin) return _sMenuUI->OnClick_Shop();
    // Dice and card backs share one tab; every other type goes to the champion skins.
    const bool isAccessory = skin->mi_type == E_SKIN_TYPE::e_DICE || skin->mi_type == E_SKIN_TYPE::e_CARD_BACK;
    GoToShop(isAccessory ? ShopTab::SKIN_DICE : ShopTab::SKIN_CHAMP);
}

void uLobbyScene::MoveMart_CardPack() {
    CloseAttendanceUI();
    GoToShop(ShopTab::CARD_PACK);
}
