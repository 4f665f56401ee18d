#include "standin/web/web_api.h"

#include <fmt/format.h>

#include <map>

#include "platform/core/engine_log.h"
#include "standin/accounts/account.h"
#include "standin/accounts/daily_reset.h"
#include "standin/backend.h"

namespace {

std::map<std::string_view, WebRoute::Handler>& Handlers() {
    static std::map<std::string_view, WebRoute::Handler> handlers;
    return handlers;
}

}  // namespace

void WebRoute::Add(std::string_view name, Handler handler) {
    if (!Handlers().emplace(name, std::move(handler)).second) {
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
    try {
        const auto handler = Handlers().find(name);
        Require(handler != Handlers().end(), ReturnCode::BadRequest, "unknown request");
        std::string data;
        backend.Transact([&] { data = handler->second(call, backend); });
        return fmt::format(R"({{"retCode":0,"data":{},"errMsg":null}})", data);
    } catch (const Refusal& refusal) {
        call.openedSession.clear();
        EngineLog::Warning(fmt::format("{} refused: {}", name, refusal.what()));
        return ErrorReply(static_cast<int>(refusal.code), refusal.what());
    } catch (const std::exception& error) {
        call.openedSession.clear();
        EngineLog::Error(fmt::format("{} failed: {}", name, error.what()));
        return ErrorReply(static_cast<int>(ReturnCode::ServerFault), error.what());
    }
}

std::string ErrorReply(int retCode, std::string_view message) {
    return fmt::format(R"({{"retCode":{},"data":null,"errMsg":{}}})", retCode, ToJson(std::string(message)));
}
