// The shop's manager: the player's balances, the product lists, and the road of a purchase.
#pragma once

#include <deque>

#include "frame/singleton.h"
#include "net/records/product_content.h"
#include "shop/in_app_purchaser.h"
#include "shop/products.h"

class WebTicket;

class sMGRProduct : public InstanceSingleton<sMGRProduct>, public InAppPurchaserManager {
public:
    /// One list for each pocket granted.
    using PocketList = std::vector<std::vector<ProductContent>>;
    using ProductCallback = Callback<void(int aMartTID, const PocketList& aProducts)>;

    /// The store id of a product that is sold without the store.
    static constexpr std::string_view kNoStoreID = "undefined";

    /// Registers the reply handlers, sums up the pockets and, the first time, starts the store.
    void InitializePurchasing();
    bool IsInitializedIAP() const { return _mIAPModule && _mIAPModule->IsInitialized(); }
    /// The store has answered that it cannot start, and stays so for the run.
    bool IsFailedIAP() const { return mbFailedIAP; }
    void ClearPacketHandler();

    int UserGem() const { return _UserGem; }
    void SetUserGem(int aValue) { _UserGem = aValue; }
    int UserGP() const { return _UserGP; }
    void SetUserGP(int aValue) { _UserGP = aValue; }
    /// Negative by the GP that are missing.
    int NotEnoughGP(int aCost) const { return _UserGP - aCost; }
    bool ValidBuyGP(int aCost) const { return _UserGP >= aCost; }
    bool ValidBuyGem(int aCost) const { return _UserGem >= aCost; }
    std::optional<std::string> GetLocalPriceText(std::string_view astrProductID) const;
    /// When today's cards expire, in local time.
    DateTime RefreshDailyCardTime() const { return mRefreshDailyCardTime; }

    // Each shows the connecting mark until its reply. A request that fails does not call back.
    void BuyProduct(int aMartTID, int Cnt, ProductCallback aCallback);
    void DailyMartInfo(Action aCallback);
    void BuyDailyMartProduct(int aSlotIndex, int aBuyCnt, Action aCallback);
    void PackageList(Action aCallback);
    void GemList(Action aCallback);
    RoutineOf<bool> CoRefreshGemlList(Action aCallback = {});
    void BuyNeedGP(int aUseGem, int aAddGP, Action aCallback);
    /// Asks which daily prizes are sold out. Nothing keeps the list: the callback only says that it has come.
    void DailyPrizeList(Action aCallback);
    /// Hands over the oldest purchase that no screen was waiting for.
    bool ProgressInCompleteProduct(const ProductCallback& aCallback);

    template <class T>
    bool IsEmpty() const {
        return _mMartInventory.IsEmpty<T>();
    }
    /// All of them, or those that match.
    template <class T>
    int GetCount(auto... aMatch) const {
        return _mMartInventory.GetCount<T>(aMatch...);
    }
    /// By `ID` or by a match.
    template <class T>
    std::shared_ptr<T> FindItem(auto aKey) const {
        return _mMartInventory.FindItem<T>(aKey);
    }
    template <class T>
    std::optional<ItemList<T>> FindAllItems(auto aMatch) const {
        return _mMartInventory.FindAllItems<T>(aMatch);
    }
    template <class T>
    std::shared_ptr<T> GetItem(int aListIndex) const {
        return _mMartInventory.GetItem<T>(aListIndex);
    }

    void ProcessPurchase(const StorePurchase& aPurchase) override;
    void OnInitializeFailed(StoreStartFailure aReason) override;
    void OnPurchaseFailed(const StoreProduct& aProduct, PurchaseFailure aReason) override;

private:
    struct InComlpleteProduct {
        int MartTID = 0;
        PocketList ProductList;
    };

    void ForEachHandler(const std::function<void(std::string_view, const Callback<void(const std::string&)>&)>& aVisit);
    void InitPocketInfo();
    void Request(const WebTicket& aTicket, Action aCallback);
    void AbandonPurchase();
    static int SortPackageList(const uPackageProduct& a, const uPackageProduct& b);

    void Ack_Shop_Buy_Product(const std::string& astrJson);
    void Ack_Gem_To_GP(const std::string& astrJson);
    void Ack_Daily_Mart_Info(const std::string& astrJson);
    void Ack_Daily_Mart_Buy(const std::string& astrJson);
    void Ack_PackageList(const std::string& astrJson);
    void Ack_GemList(const std::string& astrJson);

    std::unique_ptr<InAppPurchaser> _mIAPModule;
    bool mbFailedIAP = false;
    int _UserGP = 0, _UserGem = 0;
    DateTime mRefreshDailyCardTime;
    ProductCallback _mCallBackProduct;
    Action _mCallBack;
    ItemInventory _mMartInventory;
    std::deque<InComlpleteProduct> _mInComlpleteProductList;
    bool bGemList = false;
    /// Of the last store purchase started in this run.
    int mMartTID = 0;
};
