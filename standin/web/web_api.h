// Routes each web request to the function that answers it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "net/records/web_record.h"
#include "platform/core/json.h"
#include "standin/refusal.h"

struct Account;
class Backend;

/// One request as it reached the web API.
struct WebCall {
    std::string name;
    std::string body;
    /// The session that the caller shows; empty without one.
    std::string session;
    /// The sender's "Idempotency-Key", which all the sends of one request share; empty without one.
    std::string repeatKey = {};
    /// The one that a login opened, which goes back in a header of the reply.
    std::string openedSession = {};
};

/// The whole reply text to one request, carried out as one transaction. A request that spends or grants and comes
/// again under the same key gets the reply of its first coming, and is not carried out again.
std::string AnswerWebRequest(Backend& backend, WebCall& call);
std::string ErrorReply(int retCode, std::string_view message);
/// The envelope of a reply record's JSON.
std::string SuccessReply(std::string_view data);

/// At file scope, adds a feature's answers: `const WebRoute kRoutes[] = {{Profile, kReads}, {ChangeNick, kSpends}};`
/// The type of a function's first parameter names its request, and each route says what it does, so that none that
/// spends is taken for a read. It refuses by `Require` or by throwing a `Refusal`.
class WebRoute {
public:
    enum class Effect {
        Reads,   ///< Carried out again whenever it comes.
        Spends,  ///< Spends or grants: a repeat gets the reply that was kept, refusals too.
    };

    /// For a request that carries a VID, from the session of that account. The account is saved afterwards.
    template <class Request>
    WebRoute(typename Request::Ack (*answer)(const Request&, Account&, Backend&), Effect effect) {
        Add(Request::kName, effect, [answer, effect](WebCall& call, Backend& backend) {
            const auto request = Read<Request>(call.body);
            return AnswerSender(request, effect, call, backend,
                                [&](Account& account) { return ToJson(answer(request, account, backend)); });
        });
    }

    /// For a request that anybody may send, before a login too. It names no account to keep a reply for, so it reads.
    template <class Request>
    WebRoute(typename Request::Ack (*answer)(const Request&, Backend&), Effect effect) {
        AddUnkept(Request::kName, effect, [answer](WebCall& call, Backend& backend) {
            const auto request = Read<Request>(call.body);
            typename Request::Ack ack;
            Transact(backend, [&] { ack = answer(request, backend); });
            return SuccessReply(ToJson(ack));
        });
    }

    /// For the login, which opens a session; it reads, as above.
    template <class Request>
    WebRoute(typename Request::Ack (*answer)(const Request&, WebCall&, Backend&), Effect effect) {
        AddUnkept(Request::kName, effect, [answer](WebCall& call, Backend& backend) {
            const auto request = Read<Request>(call.body);
            typename Request::Ack ack;
            Transact(backend, [&] { ack = answer(request, call, backend); });
            return SuccessReply(ToJson(ack));
        });
    }

    /// Gives the whole reply text. It reads the request first, and carries it out in a transaction of its own, so
    /// that what needs no accounts holds nobody up.
    using Handler = std::function<std::string(WebCall&, Backend&)>;

    /// The names of the requests that have this effect, in order.
    static std::vector<std::string_view> Named(Effect effect);

private:
    template <class Request>
    static Request Read(const std::string& body) {
        try {
            return FromJson<Request>(body);
        } catch (const JsonError& error) {
            throw Refusal(ReturnCode::BadRequest, error.what());
        }
    }

    /// `Backend::Transact`, for the templates above.
    static void Transact(Backend& backend, const std::function<void()>& work);
    static void Add(std::string_view name, Effect effect, Handler handler);
    static void AddUnkept(std::string_view name, Effect effect, Handler handler);
    /// Finds the account as the request names it, checks the caller's session, and answers; a request that spends
    /// and names a key is answered once for that account and key, and its reply is kept in the same transaction.
    static std::string AnswerSender(const PlayerReq& request, Effect effect, WebCall& call, Backend& backend,
                                    const std::function<std::string(Account&)>& answer);
};

inline constexpr WebRoute::Effect kReads = WebRoute::Effect::Reads;
inline constexpr WebRoute::Effect kSpends = WebRoute::Effect::Spends;
