// Tells the caller of a web request, once, how that very request ended.
#pragma once

#include <string>

#include "platform/core/callback.h"
#include "platform/scene/routine.h"

/// A request fails by an error code, or when a handler of its reply throws. The retry box is no failure.
/// Copies stand for the same request, and dropping them all cancels nothing.
///
///     if (!co_await web->request_CARD_LIST()) co_return false;
///     web->request_MAIL_LIST().OnAnswer({this, &uMail::Ack_MAIL_LIST}).OnFailure({this, &uMail::Close});
class WebTicket {
    struct State;

public:
    /// Takes the reply's data as JSON, or the empty text when it has none.
    using Handler = Callback<void(const std::string&)>;

    /// Stands for no request: it is neither pending nor answered, and calls nothing.
    WebTicket() = default;

    bool IsPending() const;
    /// Only once every handler has run.
    bool IsAnswered() const;
    bool HasFailed() const;
    /// The server's error code; 0 when there was none.
    int ReturnCode() const;

    /// A handler for this reply alone, which never needs removing. It runs after those registered by name.
    /// Add it while the request is pending.
    WebTicket OnAnswer(Handler aHandler) const;
    /// Runs before the error's box or toast is shown, or at once when the request has failed already.
    WebTicket OnFailure(Action aCallback) const;

    struct Awaiter : Wait {
        std::shared_ptr<State> state;
        bool await_resume() const { return WebTicket(state).IsAnswered(); }
    };
    /// Gives `IsAnswered` when the request has ended.
    Awaiter operator co_await() const;

private:
    friend class sMGR_Web;

    explicit WebTicket(std::shared_ptr<State> aState) : mState(std::move(aState)) {}
    static WebTicket Issue();
    bool HasHandler() const;
    /// Lets a handler's exception pass, and is still pending then.
    void Answer(const std::string& astrJson) const;
    void Fail(int aiRetCode) const;

    std::shared_ptr<State> mState;
};
