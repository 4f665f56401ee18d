// How the shop panel fills its pages, and what a touch on a cell opens.
#include "account/badges/badge.h"
#include "account/player_manager.h"
#include "account/records/card_info.h"
#include "account/records/champ_info.h"
#include "account/records/reward_box_info.h"
#include "account/records/skin_info.h"
#include "account/ui_controller.h"
#include "data/static_table.h"
#include "events/daily_prize/daily_prize_ui.h"
#include "frame/constants.h"
#include "frame/sound/game_sound.h"
#include "platform/app/device.h"
#include "platform/ui/grid.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/toggle.h"
#include "shop/catalogue/lobby_shop_ui.h"
#include "shop/product_manager.h"

using SubTab = uLobbyShopUI::E_SHOP_SUB_TAB;
using enum uLobbyShopUI::E_SHOP_SUB_TAB;

namespace {

using Kind = E_MART_PRODUCT_TYPE;
using Packages = std::vector<std::shared_ptr<uPackageProduct>>;

constexpr int kLargeBundle = 10;
constexpr int kFreeBoxSlot = 0;
// The order matters: ShowPackage falls back to the first of these tabs that has packages.
constexpr SubTab kPackageTabs[] = {PACKAGE_EVENT, PACKAGE_ALWAYS, PACKAGE_DAILY_PRIZE};

Ref<sMGRProduct> Products() {
    return sMGRProduct::Instance();
}

Ref<sMGRUIController> Commands() {
    return sMGRUIController::Instance();
}

// Builds a new list of shared pointers at each call, so a caller's loop is not disturbed if the
// manager's own list changes.
template <class T>
Packages AllOf() {
    Packages packages;
    for (int i = 0; i < Products()->GetCount<T>(); ++i) packages.push_back(Products()->GetItem<T>(i));
    return packages;
}

// Any tab other than the two named here counts as the event tab.
Packages PackagesOf(SubTab aTab) {
    if (aTab == PACKAGE_ALWAYS) return AllOf<uAlwaysPackageProduct>();
    return aTab == PACKAGE_DAILY_PRIZE ? AllOf<uDailyPrizePackageProduct>() : AllOf<uEventPackageProduct>();
}

bool HasPackages(SubTab aTab) {
    return !PackagesOf(aTab).empty();
}

// The skin's TID is the text of the row's first reward. A missing reward or text that is no number
// gives 0.
int SkinTIDOf(const uMartTemplate& aRow) {
    const RewardStrData* first = aRow.GetRewardInfo(0);
    return first ? ParseInt(first->Value).value_or(0) : 0;
}

}  // namespace

// Rebuilds the list from the products. One whose card can't be found is left out, so cell
// positions may differ from product slots; touches therefore carry the SlotIndex.
void uLobbyShopUI::ShowDailyCard() {
    _mGridDailyCardList->Clear();
    for (int slot = 0; slot < Products()->GetCount<uDailyCardProduct>(); ++slot) {
        const auto product = Products()->GetItem<uDailyCardProduct>(slot);
        if (const auto card = Commands()->FindItem<uCardInfo>(product->ID))
            _mGridDailyCardList->Add(std::make_shared<uDailyCardData>(product, card));
    }
    _mGridDailyCardList->Refresh();
    _mManager->UpdateUI();
    _mbLoadDailyCardList = true;
    // The player is now looking at the cards, so their badge is cleared.
    sMGRPlayer::Instance()->SetBadgeCnt(BADGE_TYPE::MART_CARD_DAILY, 0);
}

void uLobbyShopUI::PushedDailyCard(int slotIndex) {
    const auto product = Products()->GetItem<uDailyCardProduct>(slotIndex);
    // Looks the product up again, as it may have sold out since the cell was drawn: with a maximum
    // of 1 and 1 bought, 0 remain and the popup is closed.
    if (!product || product->PurchaseMaxCnt - product->PurchaseCnt < 1) return _mMartPopup->Onclick_Close();
    if (const auto card = Commands()->FindItem<uCardInfo>(product->ID))
        _mMartPopup->ShowDailyCardPopup(slotIndex, *card, product);
}

// Fills the page in a fixed order: free box, daily GP pack, single pack, bundle of ten. Entries
// whose box or template is missing are skipped.
void uLobbyShopUI::ShowCardPackPage() {
    _mGridCardPackList->Clear();
    if (const auto freeBox = Commands()->GetItem<uFreeRewardBoxInfo>(0))
        _mGridCardPackList->Add(std::make_shared<uFreeCardPackData>(freeBox));
    if (_mGPCardPackTemplate) _mGridCardPackList->Add(std::make_shared<uGPCardPackData>(*_mGPCardPackTemplate));
    if (_mCardPackTemplate) {
        _mGridCardPackList->Add(std::make_shared<uCardPackData>(*_mCardPackTemplate));
        _mGridCardPackList->Add(std::make_shared<uCardPackData>(*_mCardPackTemplate, kLargeBundle));
    }
    _mGridCardPackList->Refresh();
    _mLegendGuage.UpdateGauge(sMGRPlayer::Instance()->LegendPoint());
    sMGRPlayer::Instance()->SetBadgeCnt(BADGE_TYPE::MART_CARD_GPCARDPACK, 0);
}

void uLobbyShopUI::PushCardPackSlot(int martTID, int bundleCnt) {
    if (const auto* row = FindRow<uMartTemplate>(martTID)) _mMartPopup->ShowCardPackPopup(*row, bundleCnt);
}

void uLobbyShopUI::PushFreeCardPackSlot() {
    sMGRGameSound::Instance()->PlayUISnd("Ui_Common_1001");
    const auto freeBox = Commands()->GetItem<uFreeRewardBoxInfo>(0);
    // An empty box ends here, before a request is made.
    if (!freeBox || freeBox->GetBoxCount() < 1) return;
    // Opening the box changes its stock and the badges, so both are drawn anew once the contents
    // are known.
    const auto onOpened = [this](int boxTID, const std::vector<ProductContent>& contents) {
        _mManager->OpenRandomRewardPopUp(boxTID, contents);
        ShowCardPackPage();
        _mLegendGuage.ShwoToolTip(false);
        UpdateBadge();
    };
    StartRoutine(sMGRPlayer::Instance()->CoOpenRewardBox(kFreeBoxSlot, {this, onOpened}));
}

// Draws the package page, also as the reply to PackageList. It first settles which tabs exist,
// then which is current, and then fills either the daily prize view or the package list.
void uLobbyShopUI::ShowPackage() {
    for (const SubTab tab : kPackageTabs) {
        ToggleOf(tab)->SetActive(HasPackages(tab));
        for (const auto& package : PackagesOf(tab)) {
            // A package that runs again is forgotten as ended, so that RefreshPackageList will
            // notice its next end.
            if (package->PurchaseTime > Clock::LocalNow()) mEndedPackages.erase(package->ID);
        }
    }
    const auto* firstStocked = std::ranges::find_if(kPackageTabs, HasPackages);
    const bool isEmpty = firstStocked == std::end(kPackageTabs);
    // The current tab is kept while it has packages. If just PACKAGE_ALWAYS and
    // PACKAGE_DAILY_PRIZE are stocked and the event tab was open, PACKAGE_ALWAYS takes over.
    if (!isEmpty && !HasPackages(_mSubTabType)) _mSubTabType = *firstStocked;

    const bool showsPrizes = !isEmpty && _mSubTabType == PACKAGE_DAILY_PRIZE;
    _mEmptyProduct->SetActive(isEmpty);
    _mGridPackageList->SetActive(!isEmpty);
    _mDailyPrize->SetActive(showsPrizes);
    if (isEmpty) return;

    // After the toggles were shown or hidden above, so that the row closes its gaps.
    _mGridPackageSubTab->Reposition();
    _mPackageScrollView->SetActive(!showsPrizes);
    if (showsPrizes) {
        _mDailyPrize->Open();
    } else if (const auto toggle = ToggleOf(_mSubTabType)) {
        // A toggle that is already on means a refresh of the open tab, which keeps its scroll
        // position; otherwise the list starts at the top. The value has to be read before
        // CheckToggle below.
        FillPackageList(!toggle->Value());
    }
    CheckToggle(_mSubTabType);
}

void uLobbyShopUI::FillPackageList(bool abFromStart) {
    const auto& badge = _mSubTabType == PACKAGE_ALWAYS ? _mPackageBadge_Always : _mPackageBadge_Event;
    _mGridPackageList->Clear();
    // The badge may be unset, in which case no package is marked.
    for (const auto& package : PackagesOf(_mSubTabType))
        _mGridPackageList->Add(std::make_shared<uPackageData>(package, badge && badge->IsContains(package->ID)));
    _mGridPackageList->Refresh();
    if (abFromStart) _mGridPackageList->GetScrollView()->ResetPosition();
    UpdateBadge();
}

void uLobbyShopUI::PushPackageSlot(int martTID) {
    const auto* row = FindRow<uMartTemplate>(martTID);
    if (!row) return;
    const Packages packages =
        PackagesOf(row->mi_product_type == Kind::e_ALWAYS_PACKAGE ? PACKAGE_ALWAYS : PACKAGE_EVENT);
    // Searches the current packages, so a touch on one that has since left the list opens nothing.
    const auto package = std::ranges::find(packages, martTID, &uPackageProduct::ID);
    if (package != packages.end()) _mMartPopup->ShowPackagePopup(*package);
}

// A reply may still list a package that has ended, whose cell then reports it again.
void uLobbyShopUI::RefreshPackageList() {
    const size_t known = mEndedPackages.size();
    for (const SubTab tab : kPackageTabs) {
        for (const auto& package : PackagesOf(tab)) {
            if (package->PurchaseTime <= Clock::LocalNow()) mEndedPackages.insert(package->ID);
        }
    }
    // Without a newly ended package no request goes out. This breaks the circle in which a reply
    // lists an ended package, its cell reports it, and that would ask for the list again.
    if (mEndedPackages.size() == known) return;
    _mSubTabType = PACKAGE_EVENT;
    Commands()->PackageList({this, &uLobbyShopUI::ShowPackage});
}

void uLobbyShopUI::UpdatePackageBadge(int martTID) {
    if (!_mPackageBadge_Event) return;
    _mPackageBadge_Event->Remove(martTID);
    _mPackageBadge_Event->Apply();
}

void uLobbyShopUI::ShowGPList() {
    _mEmptyProduct->SetActive(_mGPList.empty());
    // Cells and templates are paired by index, so _mGPTemplateList needs at least as many entries
    // as _mGPList. A null template leaves its cell unchanged.
    for (size_t i = 0; i < _mGPList.size(); ++i) _mGPList[i]->Init(_mGPTemplateList[i]);
    _mGridGP->Reposition();
}

void uLobbyShopUI::ShowGemList() {
    _mEmptyProduct->SetActive(Products()->IsEmpty<uGemProduct>());
    for (int i = 0; i < std::ssize(_mGemList); ++i) {
        const auto product = Products()->GetItem<uGemProduct>(i);
        // Comes before Init, which may hide the cell again for a row of another kind. With 4
        // products and 6 cells, the last two are hidden.
        _mGemList[i]->SetActive(product != nullptr);
        if (product) _mGemList[i]->Init(product->MartTemplate);
    }
    _mGridGem->Reposition();
}

void uLobbyShopUI::PushGoodsSlot(int martTID) {
    const auto* row = FindRow<uMartTemplate>(martTID);
    if (!row) return;
    if (row->mi_product_type == Kind::e_GP) _mMartPopup->ShowGPPopup(*row);
    if (row->mi_product_type == Kind::e_GEM || row->mi_product_type == Kind::e_GEM_FIRST)
        _mMartPopup->ShowGemPopup(*row);
}

// Lists skins from the table, so one whose champion or skin record the account lacks still
// appears, with its IsExist flag false.
void uLobbyShopUI::ShowChampSkinPage() {
    std::vector<uSkinSlotData> skins;
    for (const uMartTemplate* row : _mChmapSkinList) {
        const auto* skin = FindRow<uSkinTemplate>(SkinTIDOf(*row));
        if (!skin) continue;
        const auto champion = Commands()->FindItem<uChampInfo>(skin->mi_skin_champ);
        const auto record = champion ? champion->FindChampSkin(skin->mi_tid) : nullptr;
        skins.emplace_back(*row, *skin, record && record->IsExist());
    }
    FillSkinList(std::move(skins));
}

void uLobbyShopUI::ShowDiceSkinPage() {
    std::vector<uSkinSlotData> skins;
    for (const uMartTemplate* row : _mDiceSkinList) {
        const auto record = Commands()->FindItem<uSkinInfo>(SkinTIDOf(*row));
        // Unlike champion skins, a dice skin needs an account record, which also supplies its
        // template; without one it is left out.
        if (record && record->SkinTemplate) skins.emplace_back(*row, *record->SkinTemplate, record->IsExist());
    }
    FillSkinList(std::move(skins));
}

void uLobbyShopUI::FillSkinList(std::vector<uSkinSlotData> aSkins) {
    // False sorts before true, and the sort is stable: if A exists and B and C do not, A, B, C
    // becomes B, C, A.
    std::ranges::stable_sort(aSkins, {}, &uSkinSlotData::IsExist);
    _mGridSkinList->Clear();
    for (const uSkinSlotData& skin : aSkins) _mGridSkinList->Add(std::make_shared<uSkinSlotData>(skin));
    _mGridSkinList->Refresh();
    _mGridSkinList->GetScrollView()->ResetPosition();
    CheckToggle(_mSubTabType);
}

void uLobbyShopUI::PushSkinSlot(int martTID, int skinTID) {
    const auto* row = FindRow<uMartTemplate>(martTID);
    const auto* skin = FindRow<uSkinTemplate>(skinTID);
    // The popup needs both rows, so a touch with either TID unknown does nothing.
    if (row && skin) _mMartPopup->ShowSkinPopup(*row, *skin);
}
