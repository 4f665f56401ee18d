// Login and account linking.

#include <algorithm>

#include "net/records/account_records.h"
#include "net/records/nick_name_rule.h"
#include "platform/core/json.h"
#include "standin/accounts/holdings.h"
#include "standin/accounts/starter_kit.h"
#include "standin/admin/admin.h"
#include "standin/admin/orders.h"
#include "standin/backend.h"
#include "standin/guard/secrets.h"
#include "standin/web/nick_names.h"
#include "standin/web/web_api.h"

namespace {

/// Who signs in, and what shows that it is them.
struct SignIn {
    std::string identity;
    /// Empty for a device id, which is all that a guest without the sign-in service has.
    std::string secret;
};

/// An ID token of the local sign-in service reads "local.<user id>.<secret>".
SignIn SignInOfToken(const std::string& token) {
    constexpr std::string_view kIssuer = "local.";
    const size_t end = token.rfind('.');
    Require(token.starts_with(kIssuer) && end > kIssuer.size() && end + 1 < token.size(), ReturnCode::SignInRefused,
            "not an ID token");
    return {token.substr(0, end), token.substr(end + 1)};
}

SignIn SignInOf(const LoginReq& request) {
    if (!OrEmpty(request.idToken).empty()) return SignInOfToken(*request.idToken);
    Require(!OrEmpty(request.deviceId).empty(), ReturnCode::SignInRefused, "neither an ID token nor a device id");
    return {"device." + *request.deviceId, ""};
}

/// Far longer than the user ids of the sign-in service and the device ids of a phone, with their prefixes.
constexpr size_t kLongestIdentity = 128;
/// One for each way in of the game: a guest's, Google's and Facebook's.
constexpr int kMostIdentities = 3;

/// Whether the identity may be stored for the account, which already has these many.
void RequireRoomFor(const SignIn& signIn, int identities, const Backend& backend) {
    Require(signIn.identity.size() <= kLongestIdentity, ReturnCode::SignInRefused, "the identity is too long");
    Require(identities < kMostIdentities, ReturnCode::LimitReached, "the account has all the identities it may have");
    backend.disk.RequireRoom();
}

/// As the sign-in provider would check a token: an identity keeps the digest of the secret that it first showed, and
/// then takes no other. One linked before identities kept it is taken with its next secret.
void CheckSecret(const SignIn& signIn, Backend& backend) {
    if (signIn.secret.empty()) return;
    const std::string shown = SecretDigest(signIn.secret), kept = backend.accounts.SecretDigestOf(signIn.identity);
    if (kept.empty()) return backend.accounts.KeepSecretDigest(signIn.identity, shown);
    Require(SameSecret(shown, kept), ReturnCode::SignInRefused, "not the identity's secret");
}

void Link(const SignIn& signIn, const Account& account, Backend& backend) {
    backend.accounts.Link(signIn.identity, account, signIn.secret.empty() ? "" : SecretDigest(signIn.secret));
}

/// The longest of the names that the stand-in and the developer login give, as "Wanderer12345678" or "FIX_a1b2_1234".
constexpr size_t kMostGivenNameLetters = 16;

/// The game signs in with the name that it keeps from its last sign-in: one that its name field took, or one that the
/// stand-in or the developer login gave, of ASCII letters, digits and '_'. Any other, such as one with a control
/// character, a direction mark, a banned word or a great length, which the game could not have kept, leaves a new
/// account with a numbered name, as other players see it in their matches and in the rankings.
std::string NameToStartWith(const LoginReq& request, Backend& backend) {
    const std::string nick = OrEmpty(request.nickName);
    const bool given =
        nick.size() <= kMostGivenNameLetters && std::ranges::all_of(nick, [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        });
    if (!given && !MayBeNickName(nick, OfferedLanguages(backend.tables))) return "";
    // One that another player goes by, as a rename took it, is not given again.
    if (HoldsBannedWord(backend.tables, nick) || backend.accounts.IsNickTaken(nick, Account{})) return "";
    return nick;
}

/// Whether a sign-in that is not known yet counts against the bound on new accounts.
enum class Bound { Kept, Lifted };

Account& FindOrOpenAccount(const LoginReq& request, Backend& backend, Bound bound) {
    const SignIn signIn = SignInOf(request);
    if (Account* known = backend.accounts.FindByIdentity(signIn.identity)) {
        CheckSecret(signIn, backend);
        return *known;
    }
    RequireRoomFor(signIn, 0, backend);
    const int64_t now = backend.clock.Now();
    if (bound == Bound::Kept) {
        Require(backend.newAccounts.MayOpen(now), ReturnCode::TryAgainSoon, "too many new accounts for now");
        backend.newAccounts.Opened(now);
    }
    Account& account = OpenAccount(backend, NameToStartWith(request, backend));
    Link(signIn, account, backend);
    return account;
}

LoginAck Login(const LoginReq& request, WebCall& call, Backend& backend) {
    const Account& account = FindOrOpenAccount(request, backend, Bound::Kept);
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
    const SignIn signIn = SignInOfToken(OrEmpty(request.idToken));
    const Account* holder = backend.accounts.FindByIdentity(signIn.identity);
    Require(!holder || holder == &account, ReturnCode::NotAvailable, "linked to another account");
    if (holder) {
        CheckSecret(signIn, backend);
    } else {
        RequireRoomFor(signIn, backend.accounts.IdentitiesOf(account), backend);
        Link(signIn, account, backend);
    }
    return {};
}

/// Admin command `sign-in`: signs in with the fields of a `LoginReq`, as the web API would but outside the bound on
/// new accounts, for a test that needs many. Answers the VID and a new session.
std::string SignInUnbounded(const std::string& order, Backend& backend) {
    const Account& account = FindOrOpenAccount(FromJson<LoginReq>(order), backend, Bound::Lifted);
    backend.lastLoginVid = account.vid;
    return ToJson(SessionOrder{.vid = account.vid, .session = backend.sessions.Open(account.vid)});
}

const WebRoute kRoutes[] = {{Login, kReads}, {OAuthSign, kReads}};
const AdminRoute kSignIn("sign-in", SignInUnbounded);

}  // namespace
