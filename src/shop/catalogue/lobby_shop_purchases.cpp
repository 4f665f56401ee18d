// What the shop panel checks before a purchase, and what it does after one.
#include "account/analytics.h"
#include "account/auth/auth_manager.h"
#include "account/auth/unable_purchase_popup.h"
#include "account/player_manager.h"
#include "account/records/champ_info.h"
#include "account/records/skin_info.h"
#include "account/ui_controller.h"
#include "data/static_table.h"
#include "events/daily_prize/daily_prize_ui.h"
#include "frame/constants.h"
#include "frame/popup/message_popup_util.h"
#include "frame/strings/local_text.h"
#include "frame/system_manager.h"
#include "shop/catalogue/lobby_shop_ui.h"
#include "shop/product_manager.h"

using enum uLobbyShopUI::E_SHOP_SUB_TAB;

namespace {

using Pay = E_MART_PAY_TYPE;
using Word = E_PRODUCT_CONTENT_TYPE_NAME;

// A record can be present without being owned, so null and a false IsExist both count as not
// owned.
bool IsOwned(const auto& aRecord) {
    return aRecord && aRecord->IsExist();
}

/// What speaks against buying a product.
struct Objections {
    // Files each reward under owned, missingChampions or neither. A value that is not a number is
    // looked up as TID 0, and reward types not named here raise no objection.
    explicit Objections(const uMartTemplate& aRow) {
        const auto items = sMGRUIController::Instance();
        for (const RewardStrData& entry : aRow.mRewardList) {
            const int tid = ParseInt(entry.Value).value_or(0);
            const bool isAccessory = entry.Type == Word::e_DICE_SKIN || entry.Type == Word::e_CARD_BACK;
            if (entry.Type == Word::e_CHMAP_SKIN) WeighChampionSkin(entry, tid);
            if (entry.Type == Word::e_CHAMP && IsOwned(items->FindItem<uChampInfo>(tid))) owned.push_back(entry);
            if (isAccessory && IsOwned(items->FindItem<uSkinInfo>(tid))) owned.push_back(entry);
        }
    }

    // When the player lacks the skin's champion, the entry added names the champion and not the
    // skin, so the popup lists what is missing. An owned skin goes in under its own entry, and an
    // unknown skin or champion adds nothing.
    void WeighChampionSkin(const RewardStrData& aEntry, int aSkinTID) {
        const auto* skin = FindRow<uSkinTemplate>(aSkinTID);
        const auto champion = skin ? sMGRUIController::Instance()->FindItem<uChampInfo>(skin->mi_skin_champ) : nullptr;
        if (!champion) return;
        if (!champion->IsExist()) {
            missingChampions.emplace_back(std::string(Word::e_CHAMP), ToText(champion->ChampTID()), "", "");
        } else if (IsOwned(champion->FindChampSkin(aSkinTID))) {
            owned.push_back(aEntry);
        }
    }

    std::vector<RewardStrData> owned, missingChampions;
};

}  // namespace

// CheckProduct comes last because the popup it may open leads to ForcePurchase, which goes
// straight to Buy, so the balance, account and point checks must be done by then. Gems are weighed
// for the whole count: a price of 100 with a Cnt of 3 needs 300.
void uLobbyShopUI::BuyProduct(int aMartTID, int Cnt) {
    const auto* row = FindRow<uMartTemplate>(aMartTID);
    if (!row || !CheckBalance(row->mi_pay_type, row->mi_cost_gp, row->mi_cost_gem * Cnt)) return;
    if (row->mi_pay_type == Pay::e_CASH && !CheckAccount()) return;
    if (row->mi_pay_type == Pay::e_LEGEND_POINT && !CheckLegendPoints()) return;
    if (CheckProduct(aMartTID)) Buy(aMartTID, Cnt);
}

void uLobbyShopUI::BuyGP(int aMartTID) {
    const auto* row = FindRow<uMartTemplate>(aMartTID);
    if (row && CheckBalance(row->mi_pay_type, row->mi_cost_gp, row->mi_cost_gem)) Buy(aMartTID, 1);
}

void uLobbyShopUI::BuyGem(int aMartTID) {
    const auto* row = FindRow<uMartTemplate>(aMartTID);
    if (row && (row->mi_pay_type != Pay::e_CASH || CheckAccount())) Buy(aMartTID, 1);
}

// Price is passed twice because CheckBalance reads just the figure that matches the pay type.
// Other currencies return before the popup is touched.
void uLobbyShopUI::BuyDailyCard(int aSlotIndex, int CostType, int BuyCnt, int Price) {
    if (CostType != Pay::e_GP && CostType != Pay::e_GEM) return;
    _mMartPopup->Onclick_Close();
    _mSelectDailyCard = CheckBalance(CostType, Price, Price) ? aSlotIndex : kNoSlot;
    if (_mSelectDailyCard != kNoSlot)
        sMGRUIController::Instance()->BuyDailyCard(aSlotIndex, BuyCnt, {this, &uLobbyShopUI::ShowDailyCard});
}

// Calls the controller directly instead of Buy, because the reply must reopen the daily prize view
// rather than run CompletePurchase.
void uLobbyShopUI::Purchase_DailyPrize(int aMartTID) {
    if (!CheckAccount()) return;
    const auto onBought = [this](int martTID, const PocketList& products) {
        _mManager->OpenMartRandomRewardPopUp(martTID, products);
        _mDailyPrize->Open();
    };
    sMGRUIController::Instance()->BuyMartProduct(aMartTID, {this, onBought}, 1);
}

void uLobbyShopUI::ShowUnablePurchasePopup() {
    if (!_mUnablePurchasePopup) {
        _mUnablePurchasePopup =
            sMGRSystem::Instance()->CreatePopup<uUnablePurchasePopup>(uUnablePurchasePopup::kTemplate, kPopupDepth);
    }
    _mUnablePurchasePopup->Open();
}

// Pay types other than GP and gems pass here; BuyProduct tests cash and legend points by separate
// checks.
bool uLobbyShopUI::CheckBalance(int aiPayType, int aiGP, int aiGems) {
    const auto products = sMGRProduct::Instance();
    if (aiPayType == Pay::e_GP && !products->ValidBuyGP(aiGP)) {
        _mManager->NotEnoughGP(products->NotEnoughGP(aiGP));
        return false;
    }
    if (aiPayType == Pay::e_GEM && !products->ValidBuyGem(aiGems)) {
        _mManager->NotEnoughGem();
        return false;
    }
    return true;
}

bool uLobbyShopUI::CheckAccount() {
    const bool isGuest = sMGRSystem::Instance()->_sAuthManger()->LoginType() == LoginTypes::Guest;
    if (isGuest) ShowUnablePurchasePopup();
    return !isGuest;
}

// Judges by the count the gauge last drew, not by the player's record. With a price of 30, 29
// points give Normal and stop the purchase, while 30 let it go on.
bool uLobbyShopUI::CheckLegendPoints() {
    const bool tooFew = _mLegendGuage.State() == LegendGuage::States::Normal;
    if (tooFew) _MessagePopupUtil::Show(LocalText("pointshop_unable_content"));
    return !tooFew;
}

bool uLobbyShopUI::CheckProduct(int aMartTID) {
    // The open sub-tab, not the kind of product, decides whether rewards are weighed; on other
    // sub-tabs the product passes.
    constexpr E_SHOP_SUB_TAB kCheckedTabs[] = {PACKAGE_EVENT, PACKAGE_ALWAYS, SKIN_CHAMP, SKIN_DICE};
    const auto* row = FindRow<uMartTemplate>(aMartTID);
    if (!row || std::ranges::count(kCheckedTabs, _mSubTabType) == 0) return true;

    const Objections objections(*row);
    // Tested before owned, so a package with both objections shows the missing champions and not
    // the overlap.
    if (!objections.missingChampions.empty()) {
        _mMartPopup->ShowDisablePopup(objections.missingChampions);
        return false;
    }
    // The false result ends just this attempt: confirming the popup buys through ForcePurchase.
    if (!objections.owned.empty()) _mMartPopup->ShowOverlapPopup(objections.owned, aMartTID);
    return objections.owned.empty();
}

void uLobbyShopUI::Buy(int aMartTID, int aiCount) {
    sMGRUIController::Instance()->BuyMartProduct(aMartTID, {this, &uLobbyShopUI::CompletePurchase}, aiCount);
}

void uLobbyShopUI::CompletePurchase(int aMartTID, const PocketList& aProducts) {
    _mManager->OpenMartRandomRewardPopUp(aMartTID, aProducts);
    if (_mGPCardPackTemplate && aMartTID == _mGPCardPackTemplate->mi_tid) {
        const auto player = sMGRPlayer::Instance();
        sAnalytics::LogEvent(sAnalytics::FB_EVENT_TYPE::OPEN_GP_CARDPACK);
        // The flag goes down before the refresh, so that the notification can follow the new
        // state.
        player->SetEnableGPCardpack(false);
        player->RefreshNotificaition(sMGRPlayer::NotificationType::GPCARDPACK);
    }
    // Redraws the sub-tab that is open when the reply arrives, which may not be the one the
    // purchase began on.
    SetTabContent(_mSubTabType);
}
