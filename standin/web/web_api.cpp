#include "standin/web/web_api.h"

#include <fmt/format.h>

#include <map>

#include "platform/core/engine_log.h"
#include "standin/accounts/account.h"
#include "standin/accounts/daily_reset.h"
#include "standin/backend.h"
#include "standin/guard/secrets.h"

namespace {

struct Route {
    WebRoute::Effect effect;
    WebRoute::Handler handler;
};

std::map<std::string_view, Route>& Routes() {
    static std::map<std::string_view, Route> routes;
    return routes;
}

/// The reply that tells of a refusal. Undoing what the request did is the caller's part.
std::string Refused(WebCall& call, const Refusal& refusal) {
    call.openedSession.clear();
    EngineLog::Warning(fmt::format("{} refused: {}", call.name, refusal.what()));
    return ErrorReply(static_cast<int>(refusal.code), refusal.what());
}

}  // namespace

void WebRoute::Add(std::string_view name, Effect effect, Handler handler) {
    if (!Routes().emplace(name, Route{effect, std::move(handler)}).second) {
        throw std::logic_error(fmt::format("{} has two answers", name));
    }
}

void WebRoute::AddUnkept(std::string_view name, Effect effect, Handler handler) {
    if (effect == Effect::Spends) {
        throw std::logic_error(fmt::format("{} names no account to keep its reply for", name));
    }
    Add(name, effect, std::move(handler));
}

std::vector<std::string_view> WebRoute::Named(Effect effect) {
    std::vector<std::string_view> names;
    for (const auto& [name, route] : Routes()) {
        if (route.effect == effect) names.push_back(name);
    }
    return names;
}

void WebRoute::Transact(Backend& backend, const std::function<void()>& work) {
    backend.Transact(work);
}

std::string WebRoute::AnswerSender(const PlayerReq& request, Effect effect, WebCall& call, Backend& backend,
                                   const std::function<std::string(Account&)>& answer) {
    // What needs no accounts is done before the transaction, which the requests that change one take in turn.
    const std::string session = call.session.empty() ? "" : SecretDigest(call.session);
    const bool once = effect == Effect::Spends && !call.repeatKey.empty();
    KeptReplies::Request asked;
    std::exception_ptr unfit;  // told only to the account's own session, as before it was read
    try {
        if (once) asked = KeptReplies::Identify(call.name, call.body, call.repeatKey);
    } catch (const Refusal&) {
        unfit = std::current_exception();
    }
    // Whatever spends or grants grows the account, and its kept reply: without room on the disk it is refused, and
    // that refusal, which holds only for now, is not kept, so that a resend tries again.
    if (effect == Effect::Spends) backend.disk.RequireRoom();
    std::string reply;
    backend.Transact([&] {
        Account* account = backend.accounts.Find(OrEmpty(request.vid));
        Require(account, ReturnCode::NotLoggedIn, "no such account");
        // The VIDs are counted up, so the record's alone would let anybody act for anybody. Only the account's own
        // session may hear a kept reply or leave one.
        Require(!session.empty() && backend.sessions.HolderOf(session) == account->vid, ReturnCode::NotLoggedIn,
                "no session of this account");
        const auto carryOut = [&] {
            Require(backend.clock.SecondsUntil(account->blockedUntil) == 0, ReturnCode::NotLoggedIn,
                    "the account is blocked");
            StartDayIfNew(*account, backend);
            return SuccessReply(answer(*account));
        };
        if (!once) {
            reply = carryOut();
            return;
        }

        if (unfit) std::rethrow_exception(unfit);
        // Kept for the account that was found just now, however the record names it.
        const KeptReplies::Request kept = asked.For(account->vid);
        if (const auto first = backend.replies.Find(kept)) {
            Require(first->digest == kept.digest, ReturnCode::BadRequest,
                    "the idempotency key belongs to another request");
            EngineLog::Info(fmt::format("{} answered again from its first reply", call.name));
            reply = first->reply;
            return;
        }
        try {
            reply = carryOut();
        } catch (const Refusal& refusal) {
            // A refusal of the request itself, such as a price the account cannot pay: nothing before it changed
            // anything. Unlike the disk's, it is the answer, and is kept in the transaction that found the key unused,
            // as a success is, so that no other send finds it so.
            backend.UndoWork();
            reply = Refused(call, refusal);
        }
        backend.replies.Keep(kept, reply);
    });
    return reply;
}

std::string AnswerWebRequest(Backend& backend, WebCall& call) {
    try {
        const auto route = Routes().find(call.name);
        Require(route != Routes().end(), ReturnCode::BadRequest, "unknown request");
        return route->second.handler(call, backend);
    } catch (const Refusal& refusal) {
        return Refused(call, refusal);
    } catch (const std::exception& error) {
        call.openedSession.clear();
        EngineLog::Error(fmt::format("{} failed: {}", call.name, error.what()));
        return ErrorReply(static_cast<int>(ReturnCode::ServerFault), error.what());
    }
}

std::string SuccessReply(std::string_view data) {
    return fmt::format(R"({{"retCode":0,"data":{},"errMsg":null}})", data);
}

std::string ErrorReply(int retCode, std::string_view message) {
    return fmt::format(R"({{"retCode":{},"data":null,"errMsg":{}}})", retCode, ToJson(std::string(message)));
}
