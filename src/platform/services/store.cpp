/*
 * Answers purchases from settings and a local JSON file. Initialize and StartPurchase only post
 * their work, so the listener hears its answers from FinishStart and FinishPurchase afterwards. A
 * purchase is written to the pending file before the listener sees it and leaves the file in
 * Confirm, so an interrupted one is delivered again at the next start.
 */
#include "platform/services/store.h"

#include <algorithm>

#include "platform/app/app.h"
#include "platform/app/device.h"
#include "platform/app/settings.h"
#include "platform/core/engine_log.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/random.h"
#include "platform/core/text.h"

namespace {

std::string FailureNames() {
    std::vector<std::string> names;
    for (const auto* table : {&EnumTableOf<StoreStartFailure>(), &EnumTableOf<PurchaseFailure>()}) {
        for (const auto& member : table->Members()) names.emplace_back(member.name);
    }
    return Settings::OneOf(std::move(names));
}

// Two enums share this one setting, and each step reacts only to a name from its own:
// "UserCancelled" lets the start succeed and fails every purchase, while "AppNotKnown" fails the
// start.
const bool declaredFailure = Settings::Declare(
    "StoreFailure", {[](std::string_view name) {
                         return name.empty() || ParseEnum<StoreStartFailure>(name) || ParseEnum<PurchaseFailure>(name);
                     },
                     FailureNames()});

class LocalStore final : public Store {
public:
    void Initialize(const std::vector<ProductDefinition>& products, Ref<StoreListener> listener) override {
        mListener = std::move(listener);
        mProducts.clear();
        for (const ProductDefinition& definition : products) {
            const auto price = ParseDouble(Settings::Get("StorePrice." + definition.id));
            // A product whose price setting does not parse stays in the list with price 0 and
            // `available` false, so FindProduct still finds it.
            mProducts.push_back({definition.id, definition.id, definition.id, Format("${0:f2}", price), "USD",
                                 price.value_or(0), price.has_value()});
        }
        App::Post([this] { FinishStart(); });
    }

    // The pointer leads into `mProducts`, so it is good only until the next Initialize clears that
    // list.
    const StoreProduct* FindProduct(std::string_view id) const override {
        const auto found = std::ranges::find(mProducts, id, &StoreProduct::id);
        return found == mProducts.end() ? nullptr : &*found;
    }

    void StartPurchase(const StoreProduct& product) override {
        // The product is captured by value, because the caller's reference may be gone when the
        // posted call runs.
        App::Post([this, product] { FinishPurchase(product); });
    }

    void Confirm(const StorePurchase& purchase) override {
        Receipts pending = ReadPending();
        pending.erase(purchase.receipt);
        WritePending(pending);
    }

private:
    /// Product ids by receipt.
    using Receipts = std::map<std::string, std::string>;

    static std::string File() { return Device::PersistentFolder() + "/store.json"; }

    static Receipts ReadPending() {
        try {
            return FromJson<Receipts>(Files::Read(File()).value_or("{}"));
        } catch (const JsonError&) {
            EngineLog::Error("The store's list of pending purchases is damaged");
            return {};
        }
    }

    static bool WritePending(const Receipts& pending) {
        const bool written = Files::Write(File(), ToJson(pending), {.durable = true});
        if (!written) EngineLog::Error("Cannot write " + File());
        return written;
    }

    void FinishStart() {
        if (!mListener) return;
        if (const auto failure = ParseEnum<StoreStartFailure>(Settings::Get("StoreFailure")))
            return mListener->OnInitializeFailed(*failure);
        // The listener gets the store before any old purchase, so it can already call Confirm
        // while it handles one.
        mListener->OnInitialized(*this);
        // The loop runs over a map of its own, so Confirm may rewrite the file during it. A
        // purchase whose product is no longer defined is passed over and stays in the file.
        for (const auto& [receipt, id] : ReadPending()) {
            if (const StoreProduct* product = FindProduct(id)) Deliver({*product, receipt});
        }
    }

    void FinishPurchase(const StoreProduct& product) {
        if (!mListener) return;
        if (const auto failure = ParseEnum<PurchaseFailure>(Settings::Get("StoreFailure")))
            return mListener->OnPurchaseFailed(product, *failure);
        // The new GUID keeps two purchases of one product apart, as the receipt is the key in the
        // file.
        const StorePurchase purchase{product, Format("local:{0}:{1}", product.id, NewGuid())};
        Receipts pending = ReadPending();
        pending[purchase.receipt] = product.id;
        // Without a record the purchase fails here and is not delivered, since a restart could not
        // bring it back.
        if (!WritePending(pending)) return mListener->OnPurchaseFailed(product, PurchaseFailure::PaymentDeclined);
        Deliver(purchase);
    }

    // After any answer but Complete the record stays until Confirm is called for it.
    void Deliver(const StorePurchase& purchase) {
        if (mListener && mListener->ProcessPurchase(purchase) == PurchaseState::Complete) Confirm(purchase);
    }

    Ref<StoreListener> mListener;
    std::vector<StoreProduct> mProducts;
};

}  // namespace

Store& Store::Get() {
    static LocalStore store;
    return store;
}
