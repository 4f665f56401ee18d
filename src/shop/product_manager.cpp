#include "shop/product_manager.h"

#include <set>

#include "account/analytics.h"
#include "account/badges/badge.h"
#include "account/pending_request.h"
#include "account/player_manager.h"
#include "data/json_parser.h"
#include "data/static_table.h"
#include "frame/constants.h"
#include "frame/popup/message_popup_util.h"
#include "frame/strings/local_text.h"
#include "frame/system_manager.h"
#include "net/records/shop_records.h"
#include "net/web/web_manager.h"
#include "platform/app/device.h"

namespace {

constexpr size_t kShownReceiptEnd = 4;
/// Who an unreadable reply is logged under.
constexpr std::string_view kLogOwner = "sMGRProduct";

struct StartFailureReport {
    StoreStartFailure reason;
    const char* textKey;
    const char* event;
};
constexpr StartFailureReport kStartFailures[] = {
    {StoreStartFailure::PurchasingUnavailable, "guide_client_error_12", "TRELM_IAP_INIT_FAIL_PurchasingUnavailable"},
    {StoreStartFailure::NoProductsAvailable, "guide_client_error_13", "TRELM_IAP_INIT_FAIL_NoProductsAvailable"},
    {StoreStartFailure::AppNotKnown, "guide_client_error_11", "TRELM_IAP_INIT_FAIL_AppNotKnown"}};

void SetConnecting(bool shown) {
    sMGRSystem::Instance()->SetConnecting(shown);
}
Ref<sMGR_Web> Web() {
    return sMGR_Web::Instance();
}

template <class T>
void AddPackage(ItemInventory& inventory, const ShopPkgListAck::PackageInfo& info, const uMartTemplate* row) {
    inventory.InsertItem(std::make_shared<T>(info.tid, row, info.cnt, info.leftTime));
}

void AddPackages(ItemInventory& inventory, const std::vector<ShopPkgListAck::PackageInfo>& packages) {
    using Kind = E_MART_PRODUCT_TYPE;
    std::vector<int> offered;
    for (const auto& info : packages) {
        offered.push_back(info.tid);
        const auto* row = FindRow<uMartTemplate>(info.tid);
        if (!row) continue;
        if (row->mi_product_type >= Kind::e_GEM_DAILY_PRIZE && row->mi_product_type <= Kind::e_CARD_DAILY_PRIZE) {
            AddPackage<uDailyPrizePackageProduct>(inventory, info, row);
        } else if (row->mi_product_type == Kind::e_ALWAYS_PACKAGE) {
            AddPackage<uAlwaysPackageProduct>(inventory, info, row);
        } else {
            AddPackage<uEventPackageProduct>(inventory, info, row);
        }
    }
    for (const BADGE_TYPE type : {BADGE_TYPE::MART_PACKAGE_EVENT, BADGE_TYPE::MART_PACKAGE_ALWAYS}) {
        if (const auto badge = sMGRPlayer::Instance()->GetArrayBadge(type)) {
            badge->RefreshList(offered);
            badge->Apply();
        }
    }
}

}  // namespace

void sMGRProduct::ForEachHandler(const std::function<void(std::string_view, const WebTicket::Handler&)>& aVisit) {
    aVisit(ShopBuyProductReq::kName, {this, &sMGRProduct::Ack_Shop_Buy_Product});
    aVisit(GemToGpReq::kName, {this, &sMGRProduct::Ack_Gem_To_GP});
    aVisit(DailyMartInfoReq::kName, {this, &sMGRProduct::Ack_Daily_Mart_Info});
    aVisit(DailyMartBuyReq::kName, {this, &sMGRProduct::Ack_Daily_Mart_Buy});
    aVisit(ShopPkgListReq::kName, {this, &sMGRProduct::Ack_PackageList});
    aVisit(ShopGemListReq::kName, {this, &sMGRProduct::Ack_GemList});
}

void sMGRProduct::InitializePurchasing() {
    // A loading screen that never reached the lobby has left its handlers.
    ClearPacketHandler();
    ForEachHandler([](std::string_view name, const auto& handler) { Web()->AddHandler(name, handler); });
    InitPocketInfo();
    if (_mIAPModule) return;

    _mInComlpleteProductList.clear();
    _mIAPModule = std::make_unique<InAppPurchaser>();
    _mIAPModule->SetManager(this);
    std::vector<std::string> ids;
    for (const auto& row : StaticTable::Instance()->Rows<uMartTemplate>()) {
        if (row.ms_iap_id != kNoStoreID) ids.push_back(row.ms_iap_id);
    }
    _mIAPModule->InitializePurchasing(std::move(ids));
}

void sMGRProduct::ClearPacketHandler() {
    ForEachHandler([](std::string_view name, const auto& handler) { Web()->DeleteHandler(name, handler); });
    _mCallBack = {};
    _mCallBackProduct = {};
}

void sMGRProduct::InitPocketInfo() {
    _mMartInventory.Clear<uNormalrizePocket>();
    std::set<int> done;
    for (const auto& row : StaticTable::Instance()->Rows<uPocketTemplate>()) {
        if (!done.insert(row.mi_group_id).second) continue;
        const auto rows = StaticTable::Instance()->GetPocketTemplates(row.mi_group_id);
        _mMartInventory.InsertItem(std::make_shared<uNormalrizePocket>(row.mi_group_id, *rows));
    }
}

std::optional<std::string> sMGRProduct::GetLocalPriceText(std::string_view astrProductID) const {
    return _mIAPModule ? _mIAPModule->GetLocalPriceText(astrProductID) : std::nullopt;
}

void sMGRProduct::BuyProduct(int aMartTID, int Cnt, ProductCallback aCallback) {
    _mCallBackProduct = std::move(aCallback);
    SetConnecting(true);
    const auto* row = FindRow<uMartTemplate>(aMartTID);
    if (!row) {
        Debug::Log(Format("------Error BuyProduct aMartTID : {0}", aMartTID));
        AbandonPurchase();
    } else if (row->ms_iap_id == kNoStoreID) {
        Web()->request_SHOP_BUY_PRODUCT(aMartTID, Cnt, "").OnFailure({this, &sMGRProduct::AbandonPurchase});
    } else {
        mMartTID = aMartTID;
        if (!_mIAPModule || !_mIAPModule->BuyProduct(row->ms_iap_id)) AbandonPurchase();
    }
}

void sMGRProduct::AbandonPurchase() {
    _mCallBackProduct = {};
    SetConnecting(false);
}

void sMGRProduct::ProcessPurchase(const StorePurchase& aPurchase) {
    const StoreProduct& product = aPurchase.product;
    const auto* row = FindRow<uMartTemplate>(mMartTID);
    const bool started = row && row->ms_iap_id == product.id;
    if (!started) row = StaticTable::Instance()->GetMartTemplateByProductID(product.id);

    const std::string& receipt = aPurchase.receipt;
    if (!receipt.empty()) {
        Debug::Log("ProcessPurchase ****" +
                   receipt.substr(receipt.size() - std::min(receipt.size(), kShownReceiptEnd)));
        sAnalytics::Purchase("", product.id, product.title, product.price, 1, product.currency);
    }
    if (receipt.empty() || !row) {
        if (_mCallBackProduct || started) AbandonPurchase();
        return;
    }
    const WebTicket ticket = Web()->request_SHOP_BUY_PRODUCT(row->mi_tid, 1, receipt);
    ticket.OnAnswer({this, [this, aPurchase](const std::string& json) {
                         if (uJsonParser::DeserializeOrLog<ShopBuyProductAck>(json, kLogOwner))
                             _mIAPModule->ConfirmPurchase(aPurchase);
                     }});
    if (started) ticket.OnFailure({this, &sMGRProduct::AbandonPurchase});
}

void sMGRProduct::Ack_Shop_Buy_Product(const std::string& astrJson) {
    const ProductCallback callback = std::exchange(_mCallBackProduct, {});
    const auto ack = uJsonParser::DeserializeOrLog<ShopBuyProductAck>(astrJson, kLogOwner);
    if (!ack) return SetConnecting(false);

    _UserGem = ack->curr_gem;
    _UserGP = ack->curr_gp;
    sMGRPlayer::Instance()->SetLegendPoint(ack->curr_lp);
    PocketList pockets = ack->added_product_pocket.value_or(PocketList());
    for (auto& pocket : pockets) sMGRPlayer::Instance()->UpdateProductList(pocket);
    SetConnecting(false);
    if (callback) return callback(ack->product_id, pockets);
    _mInComlpleteProductList.push_back({ack->product_id, std::move(pockets)});
}

bool sMGRProduct::ProgressInCompleteProduct(const ProductCallback& aCallback) {
    if (_mInComlpleteProductList.empty() || !aCallback) return false;
    const InComlpleteProduct oldest = std::move(_mInComlpleteProductList.front());
    _mInComlpleteProductList.pop_front();
    aCallback(oldest.MartTID, oldest.ProductList);
    return true;
}

void sMGRProduct::Request(const WebTicket& aTicket, Action aCallback) {
    _mCallBack = aCallback;
    SetConnecting(true);
    aTicket.OnFailure({this, [this, aCallback] {
                           if (_mCallBack == aCallback) _mCallBack = {};
                           SetConnecting(false);
                       }});
}

void sMGRProduct::DailyMartInfo(Action aCallback) {
    Request(Web()->request_DAILY_MART_INFO(), std::move(aCallback));
}
void sMGRProduct::PackageList(Action aCallback) {
    Request(Web()->request_PACKAGE_LIST(), std::move(aCallback));
}
void sMGRProduct::GemList(Action aCallback) {
    Request(Web()->request_GEM_LIST(), std::move(aCallback));
}

void sMGRProduct::BuyDailyMartProduct(int aSlotIndex, int aBuyCnt, Action aCallback) {
    Request(Web()->request_DAILY_MART_BUY(aSlotIndex, aBuyCnt), std::move(aCallback));
}

void sMGRProduct::BuyNeedGP(int aUseGem, int aAddGP, Action aCallback) {
    Request(Web()->request_GEM_TO_GP(aUseGem, aAddGP), std::move(aCallback));
}

void sMGRProduct::DailyPrizeList(Action aCallback) {
    const WebTicket ticket = Web()->request_DAILY_PRIZE_SOLDOUT_LIST();
    Request(ticket, std::move(aCallback));
    // No handler takes this reply by name, so without its own the connecting mark would never be lowered.
    ticket.OnAnswer({this, [this](const std::string&) {
                         const Action callback = std::exchange(_mCallBack, {});
                         SetConnecting(false);
                         callback();
                     }});
}

RoutineOf<bool> sMGRProduct::CoRefreshGemlList(Action aCallback) {
    PendingRequest request(*this);
    request.ShowIndicator();
    if (!co_await request.AwaitFlag(Web()->request_GEM_LIST(), bGemList)) co_return false;
    aCallback();
    bGemList = false;
    co_return true;
}

// The mark is hidden before each callback, which may show it again for a request of its own.

void sMGRProduct::Ack_Daily_Mart_Info(const std::string& astrJson) {
    const Action callback = std::exchange(_mCallBack, {});
    SetConnecting(false);
    const auto ack = uJsonParser::DeserializeOrLog<DailyMartInfoAck>(astrJson, kLogOwner);
    if (!ack) return;
    _mMartInventory.Clear<uDailyCardProduct>();
    for (const DailyMartSlot& slot : OrEmpty(ack->slots)) {
        _mMartInventory.InsertItem(std::make_shared<uDailyCardProduct>(GetCount<uDailyCardProduct>(), slot));
    }
    mRefreshDailyCardTime = Clock::LocalNow().AddSeconds(ack->leftSec);
    callback();
}

void sMGRProduct::Ack_Daily_Mart_Buy(const std::string& astrJson) {
    const Action callback = std::exchange(_mCallBack, {});
    SetConnecting(false);
    const auto ack = uJsonParser::DeserializeOrLog<DailyMartBuyAck>(astrJson, kLogOwner);
    if (!ack) return;
    if (ack->card) sMGRPlayer::Instance()->UpdateProduct(&*ack->card);
    if (const auto product = GetItem<uDailyCardProduct>(ack->slotIdx); product && ack->slot)
        product->Init(ack->slotIdx, *ack->slot);
    _UserGem = ack->currGem;
    _UserGP = ack->currGp;
    callback();
}

void sMGRProduct::Ack_PackageList(const std::string& astrJson) {
    const Action callback = std::exchange(_mCallBack, {});
    SetConnecting(false);
    _mMartInventory.Clear<uEventPackageProduct>();
    _mMartInventory.Clear<uAlwaysPackageProduct>();
    _mMartInventory.Clear<uDailyPrizePackageProduct>();
    if (const auto ack = uJsonParser::DeserializeOrLog<ShopPkgListAck>(astrJson, kLogOwner))
        AddPackages(_mMartInventory, OrEmpty(ack->pkgList));
    _mMartInventory.Sort<uEventPackageProduct>(SortPackageList);
    _mMartInventory.Sort<uAlwaysPackageProduct>(SortPackageList);
    _mMartInventory.Sort<uDailyPrizePackageProduct>(SortPackageList);
    callback();
}

int sMGRProduct::SortPackageList(const uPackageProduct& a, const uPackageProduct& b) {
    const auto key = [](const uPackageProduct& package) {
        return std::tuple(package.PurchaseCnt == 0, package.MartTemplate->mi_sort_priority,
                          package.MartTemplate->mi_tid);
    };
    return (key(a) > key(b)) - (key(a) < key(b));
}

void sMGRProduct::Ack_GemList(const std::string& astrJson) {
    const Action callback = std::exchange(_mCallBack, {});
    SetConnecting(false);
    _mMartInventory.Clear<uGemProduct>();
    if (const auto ack = uJsonParser::DeserializeOrLog<ShopGemListAck>(astrJson, kLogOwner)) {
        for (const int tid : OrEmpty(ack->list)) {
            if (const auto* row = FindRow<uMartTemplate>(tid))
                _mMartInventory.InsertItem(std::make_shared<uGemProduct>(tid, row));
        }
    }
    callback();
    bGemList = true;
}

void sMGRProduct::Ack_Gem_To_GP(const std::string& astrJson) {
    const Action callback = std::exchange(_mCallBack, {});
    if (const auto ack = uJsonParser::DeserializeOrLog<GemToGpAck>(astrJson, kLogOwner)) {
        _UserGem = ack->curr_gem;
        _UserGP = ack->curr_gp;
    }
    SetConnecting(false);
    callback();
}

void sMGRProduct::OnInitializeFailed(StoreStartFailure aReason) {
    mbFailedIAP = true;
    SetConnecting(false);
    Debug::Log(Format("OnInitializeFailed error:{0}", aReason));
    sAnalytics::LogEvent("TRELM_IAP_INIT_FAIL :");
    for (const StartFailureReport& report : kStartFailures) {
        if (report.reason != aReason) continue;
        _MessagePopupUtil::Show(LocalText(report.textKey));
        sAnalytics::LogEvent(report.event);
    }
}

void sMGRProduct::OnPurchaseFailed(const StoreProduct& aProduct, PurchaseFailure aReason) {
    AbandonPurchase();
    Debug::Log(Format("OnPurchaseFailed: FAIL. Product: '{0}', Reason: {1}", aProduct.storeSpecificId, aReason));
}
