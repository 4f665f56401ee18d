// Login and account linking.
#include "net/records/account_records.h"
#include "standin/accounts/holdings.h"
#include "standin/accounts/starter_kit.h"
#include "standin/backend.h"
#include "standin/web/web_api.h"

namespace {

/// An ID token of the local sign-in service reads "local.<user id>.<random>".
std::string IdentityOfToken(const std::string& token) {
    constexpr std::string_view kIssuer = "local.";
    const size_t end = token.rfind('.');
    Require(token.starts_with(kIssuer) && end > kIssuer.size() && end + 1 < token.size(), ReturnCode::SignInRefused,
            "not an ID token");
    return token.substr(0, end);
}

std::string IdentityOf(const LoginReq& request) {
    if (!OrEmpty(request.idToken).empty()) return IdentityOfToken(*request.idToken);
    Require(!OrEmpty(request.deviceId).empty(), ReturnCode::SignInRefused, "neither an ID token nor a device id");
    return "device." + *request.deviceId;
}

Account& FindOrOpenAccount(const LoginReq& request, Backend& backend) {
    const std::string identity = IdentityOf(request);
    if (Account* known = backend.accounts.FindByIdentity(identity)) return *known;
    Account& account = OpenAccount(backend, OrEmpty(request.nickName));
    backend.accounts.Link(identity, account);
    return account;
}

LoginAck Login(const LoginReq& request, WebCall& call, Backend& backend) {
    const Account& account = FindOrOpenAccount(request, backend);
    backend.lastLoginVid = account.vid;
    call.openedSession = backend.sessions.Open(account.vid);

    LoginAck ack;
    ack.vid = account.vid;
    ack.nick = account.nick;
    ack.nickChanged = account.nickChanges;
    ack.cs_code = "VM-" + account.vid;
    const int blockedSeconds = backend.clock.SecondsUntil(account.blockedUntil);
    ack.block_leftmin = blockedSeconds > 0 ? (blockedSeconds - 1) / 60 + 1 : 0;
    TellBalances(ack, account);
    return ack;
}

OAuthSignAck OAuthSign(const OAuthSignReq& request, Account& account, Backend& backend) {
    const std::string identity = IdentityOfToken(OrEmpty(request.idToken));
    const Account* holder = backend.accounts.FindByIdentity(identity);
    Require(!holder || holder == &account, ReturnCode::NotAvailable, "linked to another account");
    if (!holder) backend.accounts.Link(identity, account);
    return {};
}

const WebRoute kRoutes[] = {{Login, kReads}, {OAuthSign, kReads}};

}  // namespace
