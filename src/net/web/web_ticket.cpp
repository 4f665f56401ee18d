/*
 * Copies of a ticket share one state, which holds the handlers until the request is answered or
 * failed. Once it has ended, further calls to `Answer` and `Fail` do nothing.
 */
#include "net/web/web_ticket.h"

struct WebTicket::State {
    enum class Outcome { Pending, Answered, Failed };

    Outcome outcome = Outcome::Pending;
    int returnCode = 0;
    std::vector<Handler> onAnswer;
    CallbackList<> onFailure;
};

WebTicket WebTicket::Issue() {
    return WebTicket(std::make_shared<State>());
}

bool WebTicket::IsPending() const {
    return mState && mState->outcome == State::Outcome::Pending;
}
bool WebTicket::IsAnswered() const {
    return mState && mState->outcome == State::Outcome::Answered;
}
bool WebTicket::HasFailed() const {
    return mState && mState->outcome == State::Outcome::Failed;
}
int WebTicket::ReturnCode() const {
    return mState ? mState->returnCode : 0;
}
bool WebTicket::HasHandler() const {
    return mState && !mState->onAnswer.empty();
}

WebTicket WebTicket::OnAnswer(Handler aHandler) const {
    // After the end a handler is dropped without a call, whereas `OnFailure` can still run its
    // callback.
    if (IsPending()) mState->onAnswer.push_back(std::move(aHandler));
    return *this;
}

WebTicket WebTicket::OnFailure(Action aCallback) const {
    if (IsPending()) {
        mState->onFailure.Add(std::move(aCallback));
    } else if (HasFailed()) {
        aCallback();
    }
    return *this;
}

WebTicket::Awaiter WebTicket::operator co_await() const {
    // The copy in the lambda keeps the state alive during the wait. A ticket without a state ends
    // it at once and gives false.
    return {Until([ticket = *this] { return !ticket.IsPending(); }), mState};
}

void WebTicket::Answer(const std::string& astrJson) const {
    if (!IsPending()) return;
    // The list is taken out first, so that a handler may add another without disturbing this loop.
    for (const Handler& handler : std::exchange(mState->onAnswer, {})) handler(astrJson);
    mState->outcome = State::Outcome::Answered;
    mState->onFailure.Clear();
}

void WebTicket::Fail(int aiRetCode) const {
    if (!IsPending()) return;
    // Set before the callbacks run, so that they see a failed ticket and a nested `Fail` returns
    // at once.
    mState->outcome = State::Outcome::Failed;
    mState->returnCode = aiRetCode;
    mState->onAnswer.clear();
    std::exchange(mState->onFailure, {})();
}
