/*
 * Ties the reply of a web ticket to a routine that may have ended before it arrives. The ticket's
 * callbacks and the request share one Outcome, which holds the undo steps and the result. Settling
 * it either drops the steps or runs them, and Await then reads the result.
 */
#include "account/pending_request.h"

#include "frame/system_manager.h"

/// Shared with the ticket, so that a request is settled even when its routine was stopped.
struct PendingRequest::Outcome {
    void Settle(bool aSucceeded) {
        succeeded = aSucceeded;
        // Emptied before any step runs, so a second call finds nothing to undo.
        const std::vector<Action> steps = std::exchange(undoSteps, {});
        if (succeeded || owner.IsCut()) return;
        for (auto step = steps.rbegin(); step != steps.rend(); ++step) (*step)();
    }

    Lifeline owner;
    std::vector<Action> undoSteps;
    bool succeeded = false;
};

PendingRequest::PendingRequest(const Tracked& aOwner) : mOutcome(std::make_shared<Outcome>()) {
    mOutcome->owner = aOwner.GetLifeline();
}

void PendingRequest::ShowIndicator() {
    AdoptIndicator();
    mIndicatorHost->SetConnecting(true);
}

void PendingRequest::ShowIndicator(float aSpinnerDelay) {
    AdoptIndicator();
    mIndicatorHost->SetConnecting(true, aSpinnerDelay);
}

void PendingRequest::AdoptIndicator() {
    mIndicatorHost = sMGRSystem::Instance();
}

void PendingRequest::HideIndicator() {
    if (const Ref<sMGRSystem> system = std::exchange(mIndicatorHost, {})) system->SetConnecting(false);
}

void PendingRequest::UndoOnFailure(Action aUndo) {
    mOutcome->undoSteps.push_back(std::move(aUndo));
}

RoutineOf<bool> PendingRequest::Await(WebTicket aTicket, Callback<bool()> aIsFilled) {
    // The callbacks hold this copy and not the request itself, which is a local of the routine and
    // may be gone by then.
    const std::shared_ptr<Outcome> outcome = mOutcome;
    aTicket.OnAnswer(
        [outcome, aIsFilled](const std::string&) { outcome->Settle(outcome->owner.IsAlive() && aIsFilled()); });
    aTicket.OnFailure([outcome] { outcome->Settle(false); });
    co_await aTicket;
    co_return outcome->succeeded;
}

RoutineOf<bool> PendingRequest::AwaitFlag(WebTicket aTicket, bool& aFlag) {
    // Lowered at the call itself, before the returned routine first runs.
    aFlag = false;
    return Await(std::move(aTicket), [&aFlag] { return aFlag; });
}
