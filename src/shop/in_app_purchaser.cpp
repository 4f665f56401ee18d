#include "shop/in_app_purchaser.h"

#include "frame/log/debug.h"

void InAppPurchaser::InitializePurchasing(std::vector<std::string> aProductIDs) {
    if (IsInitializedcontrol()) return;
    std::vector<ProductDefinition> definitions;
    for (const std::string& id : aProductIDs) definitions.push_back({id, {{"AppleAppStore", id}, {"GooglePlay", id}}});
    Store::Get().Initialize(definitions, this);
    products = std::move(aProductIDs);
}

void InAppPurchaser::OnInitialized(Store& aStore) {
    Debug::Log("InAppPurchaser OnInitialized : PASS");
    storeController = &aStore;
}

void InAppPurchaser::OnInitializeFailed(StoreStartFailure aReason) {
    Debug::Log(Format("InAppPurchaser OnInitializeFailed error : {0}", aReason));
    if (_mManager) _mManager->OnInitializeFailed(aReason);
}

bool InAppPurchaser::BuyProduct(const std::string& astrProductID) {
    if (!IsInitializedcontrol()) {
        Debug::Log("BuyProductID FAIL. Not initialized.");
        return false;
    }
    try {
        const StoreProduct* product = storeController->FindProduct(astrProductID);
        if (product && product->available) {
            Debug::Log(Format("Purchasing product asychronously: '{0}'", product->id));
            storeController->StartPurchase(*product);
            return true;
        }
        Debug::Log("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    } catch (const std::exception& error) {
        Debug::Log(Format("BuyProductID: FAIL. Exception during purchase. {0}", error.what()));
    }
    return false;
}

PurchaseState InAppPurchaser::ProcessPurchase(const StorePurchase& aPurchase) {
    if (_mManager) _mManager->ProcessPurchase(aPurchase);
    return PurchaseState::Pending;
}

void InAppPurchaser::ConfirmPurchase(const StorePurchase& aPurchase) {
    if (!IsInitializedcontrol()) return;
    Debug::Log("ConfirmPurchase() : " + aPurchase.product.id);
    storeController->Confirm(aPurchase);
}

void InAppPurchaser::OnPurchaseFailed(const StoreProduct& aProduct, PurchaseFailure aReason) {
    if (_mManager) _mManager->OnPurchaseFailed(aProduct, aReason);
}

std::optional<std::string> InAppPurchaser::GetLocalPriceText(std::string_view astrProductID) const {
    const StoreProduct* product = IsInitializedcontrol() ? storeController->FindProduct(astrProductID) : nullptr;
    return product ? std::optional(product->priceText) : std::nullopt;
}
