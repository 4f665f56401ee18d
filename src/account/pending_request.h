// How a request routine waits for the reply to its own web request.
#pragma once

#include "account/item_inventory.h"
#include "net/web/web_ticket.h"

class sMGRSystem;

/// A local of the routine. However the routine ends, the indicator that it showed is hidden.
///
///     PendingRequest request(*this);
///     request.ShowIndicator();
///     request.SetAside<uCardInfo>(PlayerItemInventory);
///     const auto isFilled = [this] { return !IsEmpty<uCardInfo>(); };
///     if (!co_await request.Await(web->request_CARD_LIST(), isFilled)) co_return false;
class PendingRequest {
public:
    /// `aOwner` holds what the reply fills. Once it is gone, nothing is tested or put back.
    explicit PendingRequest(const Tracked& aOwner);
    PendingRequest(const PendingRequest&) = delete;
    PendingRequest& operator=(const PendingRequest&) = delete;
    ~PendingRequest() { HideIndicator(); }

    void ShowIndicator();
    void ShowIndicator(float aSpinnerDelay);
    /// For an indicator that the routine's caller has shown.
    void AdoptIndicator();
    /// Does nothing unless this request holds the indicator.
    void HideIndicator();

    /// Runs when the request fails, even if the routine was stopped meanwhile. The last one added runs first.
    void UndoOnFailure(Action aUndo);

    /// Removes the records of a type from a store of the owner. A failure puts them back.
    template <class T>
    void SetAside(ItemInventory& aStore) {
        UndoOnFailure([&aStore, removed = aStore.Items<T>()] {
            if (removed.empty()) return;
            aStore.Clear<T>();
            for (const auto& item : removed) aStore.InsertItem<T>(item);
        });
        aStore.Clear<T>();
    }

    /// True when the request was answered and `aIsFilled` held right after the reply's handlers. Reset the target
    /// before sending. `aIsFilled` may outlive the routine, so it must not refer to the routine's locals.
    RoutineOf<bool> Await(WebTicket aTicket, Callback<bool()> aIsFilled);
    /// The same for a flag of the owner, which this lowers first.
    RoutineOf<bool> AwaitFlag(WebTicket aTicket, bool& aFlag);

private:
    struct Outcome;

    std::shared_ptr<Outcome> mOutcome;
    Ref<sMGRSystem> mIndicatorHost;
};
