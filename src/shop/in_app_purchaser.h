// The only code that talks to the store. A purchase stays pending there until the web server has granted it.
#pragma once

#include <optional>

#include "platform/services/store.h"

class InAppPurchaserManager {
public:
    /// Also for a purchase without a receipt, which cannot be submitted.
    virtual void ProcessPurchase(const StorePurchase& aPurchase) = 0;
    virtual void OnInitializeFailed(StoreStartFailure aReason) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& aProduct, PurchaseFailure aReason) = 0;

protected:
    ~InAppPurchaserManager() = default;
};

class InAppPurchaser final : public Tracked, public StoreListener {
public:
    void SetManager(Ref<InAppPurchaserManager> aManager) { _mManager = std::move(aManager); }
    bool IsInitialized() const { return products && IsInitializedcontrol(); }
    static bool IsInitializedcontrol() { return storeController != nullptr; }

    void InitializePurchasing(std::vector<std::string> aProductIDs);
    /// True when the purchase has started.
    bool BuyProduct(const std::string& astrProductID);
    std::optional<std::string> GetLocalPriceText(std::string_view astrProductID) const;
    /// Each purchase is held by its own request, and confirmed when that succeeds.
    void ConfirmPurchase(const StorePurchase& aPurchase);

    void OnInitializeFailed(StoreStartFailure aReason) override;
    PurchaseState ProcessPurchase(const StorePurchase& aPurchase) override;
    void OnPurchaseFailed(const StoreProduct& aProduct, PurchaseFailure aReason) override;
    void OnInitialized(Store& aStore) override;

private:
    static inline Store* storeController = nullptr;

    Ref<InAppPurchaserManager> _mManager;
    std::optional<std::vector<std::string>> products;
};
