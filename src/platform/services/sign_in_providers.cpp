/*
 * Plays two sign-in services whose outcomes come from LocalService::NextFault. PlayGames keeps its
 * sign-in in memory alone. FacebookLogin sets the account through Adopt, which brings permissions
 * and token into line with it, and Remember adds the storing. The token is not stored but made
 * anew, and LogIn needs an Initialize that succeeded.
 */
#include "platform/services/sign_in_providers.h"

#include "platform/app/settings.h"
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "platform/services/local_service.h"

namespace {

constexpr const char* kFacebookFile = "facebook.json";

struct FacebookState {
    std::string account;
    std::vector<std::string> permissions;

    FIELDS(account, permissions);
};

std::string NewToken(const std::string& account) {
    // Identity reads the account back by cutting at the last dot, so what follows that dot must
    // hold none.
    return account + "." + NewGuid();
}

}  // namespace

RoutineOf<bool> PlayGames::Authenticate() {
    co_await NextFrame();
    const std::string fault = LocalService::NextFault("GoogleOutcome");
    // The outcome has been taken by now, so an attempt without a configuration uses one up too.
    // "notoken" still counts as authenticated.
    if (!mConfiguration || (!fault.empty() && fault != "notoken")) co_return false;
    mAuthenticated = true;
    mIdToken = mConfiguration->requestIdToken && fault.empty() ? NewToken(Settings::Get("GoogleAccount")) : "";
    if (mConfiguration->debugLog) EngineLog::Info("PlayGames: authenticated");
    co_return true;
}

std::string PlayGames::UserId() const {
    return mAuthenticated ? Settings::Get("GoogleAccount") : "";
}

void PlayGames::SignOut() {
    mAuthenticated = false;
    mIdToken.clear();
}

Routine FacebookLogin::Initialize(Callback<void(bool)> onGameShown) {
    mOnGameShown = std::move(onGameShown);
    co_await NextFrame();
    mInitialized = LocalService::NextFault("FacebookInitOutcome").empty();
    if (!mInitialized) co_return;
    FacebookState state = LocalService::Load<FacebookState>(kFacebookFile);
    // Permissions go in before Adopt, which clears them if the stored account is empty.
    mPermissions = std::move(state.permissions);
    Adopt(std::move(state.account));
}

void FacebookLogin::ActivateApp() {
    LocalService::Record("facebook.log", "activate");
}

RoutineOf<std::string> FacebookLogin::LogIn(std::vector<std::string> readPermissions) {
    // Returning here also keeps `mOnGameShown` from being called before Initialize has set it.
    if (!mInitialized) co_return "The service is not initialised.";
    EngineLog::Info("Facebook: asking for " + Join(readPermissions, ", "));
    mOnGameShown(false);
    co_await NextFrame();
    mOnGameShown(true);

    const std::string fault = LocalService::NextFault("FacebookOutcome");
    const bool isLoggedIn = fault.empty() || fault == "notoken";
    // Remember stores these with the account, so they must be set first. A cancelled or failed
    // attempt passes an empty account, which ends an earlier login as well.
    mPermissions = std::move(readPermissions);
    Remember(isLoggedIn ? Settings::Get("FacebookAccount") : "");
    // This has to follow Remember, which makes a token. The player stays logged in without one,
    // and the next successful Initialize makes one.
    if (fault == "notoken") mAccessToken.reset();
    co_return isLoggedIn || fault == "cancel" ? "" : "FacebookOutcome is " + fault;
}

void FacebookLogin::Adopt(std::string account) {
    // IsLoggedIn looks at `mAccount`, so the account must be in place before the two lines below.
    mAccount = std::move(account);
    if (!IsLoggedIn()) mPermissions.clear();
    mAccessToken = IsLoggedIn() ? std::optional(NewToken(mAccount)) : std::nullopt;
}

void FacebookLogin::Remember(std::string account) {
    Adopt(std::move(account));
    if (!LocalService::Save(kFacebookFile, FacebookState{mAccount, mPermissions}))
        EngineLog::Warning("Facebook: cannot store the login");
}
