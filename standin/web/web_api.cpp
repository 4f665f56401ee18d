#include "standin/web/web_api.h"

#include <fmt/format.h>

#include <map>

#include "platform/core/engine_log.h"
#include "standin/accounts/account.h"
#include "standin/accounts/daily_reset.h"
#include "standin/backend.h"

namespace {

struct Route {
    WebRoute::Effect effect;
    WebRoute::Handler handler;
};

std::map<std::string_view, Route>& Routes() {
    static std::map<std::string_view, Route> routes;
    return routes;
}

std::string Success(const std::string& data) {
    return fmt::format(R"({{"retCode":0,"data":{},"errMsg":null}})", data);
}

/// A refusal changed nothing, so it is kept on its own, and only for an account that exists.
void KeepRefusal(Backend& backend, const KeptReplies::Request& request, const std::string& reply) {
    try {
        backend.Transact([&] {
            if (backend.accounts.Find(request.vid)) backend.replies.Keep(request, reply);
        });
    } catch (const std::exception& error) {
        EngineLog::Error(fmt::format("a refusal was not kept: {}", error.what()));
    }
}

}  // namespace

void WebRoute::Add(std::string_view name, Effect effect, Handler handler) {
    if (!Routes().emplace(name, Route{effect, std::move(handler)}).second) {
        throw std::logic_error(fmt::format("{} has two answers", name));
    }
}

Account& WebRoute::Sender(const PlayerReq& request, const WebCall& call, Backend& backend) {
    Account* account = backend.accounts.Find(OrEmpty(request.vid));
    Require(account, ReturnCode::NotLoggedIn, "no such account");
    // The VIDs are counted up, so the record's alone would let anybody act for anybody.
    Require(backend.sessions.Holder(call.session) == account->vid, ReturnCode::NotLoggedIn,
            "no session of this account");
    Require(backend.clock.SecondsUntil(account->blockedUntil) == 0, ReturnCode::NotLoggedIn, "the account is blocked");
    StartDayIfNew(*account, backend);
    return *account;
}

std::string AnswerWebRequest(Backend& backend, WebCall& call) {
    const std::string& name = call.name;
    std::optional<KeptReplies::Request> once;
    try {
        const auto route = Routes().find(name);
        Require(route != Routes().end(), ReturnCode::BadRequest, "unknown request");
        if (route->second.effect == WebRoute::Effect::Spends) {
            once = KeptReplies::Identify(name, call.body, call.repeatKey);
        }
        std::string reply;
        backend.Transact([&] {
            // Only the account's own session may hear a kept reply or leave one; anybody else is refused below.
            if (once && backend.sessions.Holder(call.session) != once->vid) once.reset();
            if (const auto kept = once ? backend.replies.Recall(*once) : std::nullopt) {
                if (kept->digest != once->digest) {
                    once.reset();
                    throw Refusal(ReturnCode::BadRequest, "the idempotency key belongs to another request");
                }
                EngineLog::Info(fmt::format("{} answered again from its first reply", name));
                reply = kept->reply;
                return;
            }
            reply = Success(route->second.handler(call, backend));
            if (once) backend.replies.Keep(*once, reply);
        });
        return reply;
    } catch (const Refusal& refusal) {
        call.openedSession.clear();
        EngineLog::Warning(fmt::format("{} refused: {}", name, refusal.what()));
        std::string reply = ErrorReply(static_cast<int>(refusal.code), refusal.what());
        if (once) KeepRefusal(backend, *once, reply);
        return reply;
    } catch (const std::exception& error) {
        call.openedSession.clear();
        EngineLog::Error(fmt::format("{} failed: {}", name, error.what()));
        return ErrorReply(static_cast<int>(ReturnCode::ServerFault), error.what());
    }
}

std::string ErrorReply(int retCode, std::string_view message) {
    return fmt::format(R"({{"retCode":{},"data":null,"errMsg":{}}})", retCode, ToJson(std::string(message)));
}
