/*
 * Fills a package's cell in a reusable scroll list and keeps its remaining time up to date.
 * UpdateData stores the data and passes the product to ShowPackage, which enables the cell only
 * once it has found a mart row. From then on OnUpdate refreshes the time until the sale ends, when
 * the cell disables itself and asks the manager for a new list.
 */
#include "shop/catalogue/package_slot.h"

#include "data/tables/shop_tables.h"
#include "frame/constants.h"
#include "frame/log/debug.h"
#include "frame/strings/local_text.h"
#include "frame/widgets/icon_label.h"
#include "platform/scene/registry.h"
#include "platform/ui/button.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/sprite.h"
#include "shop/products.h"

REGISTER_COMPONENT(uPackageSlot);

using namespace ProductDisplay;

void uPackageSlot::SetManager(Ref<PackageSlotManager> aManager) {
    _mManager = std::move(aManager);
    SetActive(false);
    SetEnabled(false);
}

void uPackageSlot::UpdateData(const std::shared_ptr<IReuseCellData>& aData) {
    const auto data = std::dynamic_pointer_cast<uPackageData>(aData);
    if (!data) return;
    _mData = data;
    // A cell is reused, so it starts disabled again and doesn't stay enabled from its earlier
    // package if the new one has no row.
    SetEnabled(false);
    if (data->_mProduct) ShowPackage(*data->_mProduct, data->IsNew);
    _mGirdSybol->Reposition();
    if (_mManager && data->_mProduct) _mManager->UpdatePackageBadge(data->_mProduct->ID);
}

void uPackageSlot::ShowPackage(const uPackageProduct& aPackage, bool abIsNew) {
    const uMartTemplate* row = aPackage.MartTemplate;
    if (!row) return Debug::LogError(Format("NotFound uMartTemplate : {0} ", aPackage.ID));

    const bool inStock = aPackage.PurchaseCnt > 0;
    ShowPicture(_mSpriteImage, row->ms_product_img);
    ShowMarks(aPackage, abIsNew);
    _mLabelName->SetText(LocalText(row->ms_product_name));
    _mLabelCount->SetActive(inStock && !aPackage.UnLimited);
    _mLabelCount->SetText(LocalText("cashshop_package_qty", aPackage.PurchaseCnt));
    _mSliderTime->SetActive(!aPackage.UnLimited);
    ShowCellPrice(*_mIconLabel, *row);
    EnableButton(*_mBtnCost, inStock);
    _mBtnCost->onClick.Set(NamedCall{this, "OnClick_PackageSlot", {row->mi_tid}});

    // Has to come before OnUpdate, which disables the cell if the sale is already over; the other
    // way round, this line would undo that.
    SetEnabled(true);
    OnUpdate();
}

void uPackageSlot::ShowMarks(const uPackageProduct& aPackage, bool abIsNew) {
    using Kind = E_MART_PRODUCT_TYPE;
    const int kind = aPackage.MartTemplate->mi_product_type;
    // Tests a range, so it relies on the enum's order: each kind with a value between these two
    // counts as a daily prize.
    const bool isDailyPrize = kind >= Kind::e_GEM_DAILY_PRIZE && kind <= Kind::e_CARD_DAILY_PRIZE;
    const bool soldOut = aPackage.PurchaseCnt <= 0;
    _mObjNew->SetActive(abIsNew);
    _mObjEvent->SetActive(false);
    _mObjWeekDay->SetActive(false);
    _mObjWeekend->SetActive(kind == Kind::e_WEEKEND_PACKAGE);
    _mDayMark->SetActive(isDailyPrize);
    _mDayPrizeSlodOut->SetActive(soldOut && isDailyPrize);
    _mObjSlodOut->SetActive(soldOut && !isDailyPrize);
}

void uPackageSlot::OnUpdate() {
    if (!_mData || _mData->_mProduct->UnLimited) return;
    if (ShowSaleTime(*_mData->_mProduct, *_mSliderTime, *_mLabelTime, mCountdown)) return;
    // Disabled before the manager is told, so that the end is reported once, and a refresh that
    // fills this cell right away can enable it again.
    SetEnabled(false);
    if (_mManager) _mManager->RefreshPackageList();
}

void uPackageSlot::OnClick_PackageSlot(int martTID) {
    if (_mManager) _mManager->PushPackageSlot(martTID);
}
