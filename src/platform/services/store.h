// The phone's in-app purchase service.
#pragma once

#include <string>
#include <vector>

#include "platform/core/enum_names.h"
#include "platform/core/ref.h"

NAMED_ENUM(StoreStartFailure, PurchasingUnavailable, NoProductsAvailable, AppNotKnown);
NAMED_ENUM(PurchaseFailure, UserCancelled, PaymentDeclined);

/// A consumable, with the id that each store knows it by.
struct ProductDefinition {
    std::string id;
    std::vector<std::pair<std::string, std::string>> storeIds;
};

struct StoreProduct {
    std::string id, storeSpecificId;
    std::string title, priceText, currency;
    double price = 0;
    bool available = false;
};

struct StorePurchase {
    StoreProduct product;
    /// A secret. Empty when the store has none yet.
    std::string receipt;
};

enum class PurchaseState { Complete, Pending };

/// Hears from the store later, on the main thread.
class StoreListener {
public:
    virtual void OnInitializeFailed(StoreStartFailure reason) = 0;
    /// A pending purchase comes back after every start until it is confirmed.
    virtual PurchaseState ProcessPurchase(const StorePurchase& purchase) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailure reason) = 0;
    virtual void OnInitialized(class Store& store) = 0;

protected:
    ~StoreListener() = default;
};

class Store {
public:
    /// The device's store. Here it is a local one that charges nothing: the settings "StorePrice.ID" give its prices,
    /// and "StoreFailure" makes it fail, by the name of a `StoreStartFailure` or a `PurchaseFailure`.
    static Store& Get();

    virtual ~Store() = default;
    virtual void Initialize(const std::vector<ProductDefinition>& products, Ref<StoreListener> listener) = 0;
    virtual const StoreProduct* FindProduct(std::string_view id) const = 0;
    virtual void StartPurchase(const StoreProduct& product) = 0;
    virtual void Confirm(const StorePurchase& purchase) = 0;
};
