/*
 * Keeps the users, the current user's id and the users' secrets in one state, which is read from a
 * file at construction. Signing in, linking and unlinking wait a frame, end early on an ordered
 * fault, and otherwise work out the resulting user and hand it to Admit. Admit stores the new
 * state before it takes it over, so a failed write changes nothing in memory. SignOut goes the
 * other way round: memory changes first, and a failed write is only logged.
 */
#include "platform/services/identity.h"

#include <fmt/format.h>

#include <random>

#include "platform/core/random.h"
#include "platform/core/text.h"
#include "platform/services/local_service.h"

namespace {

constexpr const char* kStateFile = "identity.json";

// The code is put on the nested cause, while the outer exception has a general text and no code.
// Whoever wants the code has to look through `causes`.
template <class T>
AuthResult<T> Failure(std::optional<AuthError> code, const std::string& reason) {
    ServiceException cause(reason), failure("The operation has failed.");
    cause.code = code;
    failure.causes.push_back(std::move(cause));
    return {.exception = std::move(failure)};
}

// No value means that the operation goes on. "cancel" gives a result with neither value nor
// exception, which is what IsCancelled looks for; "10" gives CredentialAlreadyInUse.
template <class T>
std::optional<AuthResult<T>> OrderedFault(const std::string& setting) {
    const std::string fault = LocalService::NextFault(setting);
    if (fault.empty()) return std::nullopt;
    if (fault == "cancel") return AuthResult<T>();
    const auto code = ParseInt(fault);
    return Failure<T>(code ? std::optional(static_cast<AuthError>(*code)) : std::nullopt, setting + " is " + fault);
}

/// 256 bits from the system's entropy, in hexadecimal.
std::string NewSecret() {
    constexpr int kWords = 8;
    std::random_device entropy;
    std::string secret;
    // The padding keeps leading zeros, so 8 words of 8 digits give 64 characters.
    for (int word = 0; word < kWords; ++word) secret += fmt::format("{:08x}", entropy());
    return secret;
}

/// A provider's token reads "<account>.<random>".
AuthUser::Provider ProviderOf(const Credential& credential) {
    // The cut is at the last dot, so an account may hold dots itself: "ann.lee.4f2a" gives
    // "ann.lee". A token without a dot is taken whole.
    return {credential.providerId, credential.token.substr(0, credential.token.rfind('.'))};
}

}  // namespace

RoutineOf<std::string> Identity::CheckDependencies() {
    co_await NextFrame();
    co_return LocalService::NextFault("IdentityDependencies");
}

Identity::Identity() {
    auto kept = LocalService::LoadKept<State>(kStateFile);
    mState = std::move(kept.state);
    mbLost = kept.found == LocalService::Found::Lost;
}

// The pointer leads into `mState.users`, so it must not be used after Admit or SecretOf has
// replaced the state. Copy the user first.
const AuthUser* Identity::FindUser(const std::string& id) const {
    const auto found = std::ranges::find(mState.users, id, &AuthUser::id);
    return found == mState.users.end() ? nullptr : &*found;
}

const AuthUser* Identity::FindHolder(const AuthUser::Provider& provider) const {
    const auto found = std::ranges::find_if(
        mState.users, [&](const AuthUser& user) { return std::ranges::count(user.providers, provider) > 0; });
    return found == mState.users.end() ? nullptr : &*found;
}

std::optional<AuthUser> Identity::CurrentUser() const {
    // After a sign-out the id is empty and matches nobody, as new users get theirs from NewGuid.
    const AuthUser* user = FindUser(mState.currentUserId);
    return user ? std::optional(*user) : std::nullopt;
}

AuthResult<AuthUser> Identity::Admit(const AuthUser& user) {
    State next = mState;
    // Taking the old entry out first keeps one entry per id when a known user comes back or their
    // providers change.
    std::erase_if(next.users, [&](const AuthUser& each) { return each.id == user.id; });
    next.users.push_back(user);
    next.currentUserId = user.id;
    // A known user keeps their secret, so their ID token stays the same after linking or
    // unlinking.
    if (!next.secrets.contains(user.id)) next.secrets[user.id] = NewSecret();
    // A user whom the next start would not remember would lose their progress.
    if (!LocalService::SaveKept(kStateFile, next))
        return Failure<AuthUser>(AuthError::Failure, "The user cannot be stored.");

    const AuthResult<AuthUser> result{.value = user};
    const State previous = std::exchange(mState, std::move(next));
    // The new state is already in place, so listeners that ask for CurrentUser get the new one.
    // Link and Unlink keep the id and therefore raise nothing here.
    if (previous.currentUserId != mState.currentUserId) onStateChanged();
    return result;
}

RoutineOf<AuthResult<AuthUser>> Identity::SignInAnonymously() {
    co_await NextFrame();
    if (const auto fault = OrderedFault<AuthUser>("SignInOutcome")) co_return *fault;
    const auto current = CurrentUser();
    // A current user with a provider is not anonymous: a new user takes their place, and they stay
    // in the list for a later SignIn.
    co_return Admit(current && current->providers.empty() ? *current : AuthUser{NewGuid(), {}});
}

RoutineOf<AuthResult<AuthUser>> Identity::SignIn(Credential credential) {
    co_await NextFrame();
    if (const auto fault = OrderedFault<AuthUser>("SignInOutcome")) co_return *fault;
    const AuthUser::Provider provider = ProviderOf(credential);
    const AuthUser* holder = FindHolder(provider);
    // A known account brings back its user, whoever is signed in at the moment. Nothing of the
    // current user is merged into them.
    co_return Admit(holder ? *holder : AuthUser{NewGuid(), {provider}});
}

RoutineOf<AuthResult<AuthUser>> Identity::Link(std::string userId, Credential credential) {
    co_await NextFrame();
    if (const auto fault = OrderedFault<AuthUser>("LinkOutcome")) co_return *fault;
    // This is a copy, so an early return or a failed write leaves the stored user as they were.
    std::optional<AuthUser> user = CurrentUser();
    if (!user || user->id != userId) co_return Failure<AuthUser>(AuthError::Failure, "The user is not signed in.");
    const AuthUser::Provider provider = ProviderOf(credential);
    // This also refuses an account that the same user already holds. A second account of the same
    // provider passes, since both fields are compared.
    if (FindHolder(provider)) co_return Failure<AuthUser>(AuthError::CredentialAlreadyInUse, "The account is taken.");
    user->providers.push_back(provider);
    co_return Admit(*user);
}

RoutineOf<AuthResult<AuthUser>> Identity::Unlink(std::string userId, std::string providerId) {
    co_await NextFrame();
    if (const auto fault = OrderedFault<AuthUser>("UnlinkOutcome")) co_return *fault;
    std::optional<AuthUser> user = CurrentUser();
    if (!user || user->id != userId) co_return Failure<AuthUser>(AuthError::Failure, "The user is not signed in.");
    // This removes all the user's accounts with that provider. When no other is left the user
    // becomes anonymous, but keeps the id and the secret.
    if (std::erase_if(user->providers, [&](const auto& each) { return each.providerId == providerId; }) == 0)
        co_return Failure<AuthUser>(AuthError::NoSuchProvider, "The provider is not linked.");
    co_return Admit(*user);
}

RoutineOf<AuthResult<std::string>> Identity::RequestIdToken(std::string userId) {
    co_await NextFrame();
    if (const auto fault = OrderedFault<std::string>("IdTokenOutcome")) co_return *fault;
    // Without the test for empty, an empty id would match the empty current id while nobody is
    // signed in.
    if (userId.empty() || userId != mState.currentUserId)
        co_return Failure<std::string>(AuthError::Failure, "The user is not signed in.");
    const auto secret = SecretOf(userId);
    if (!secret) co_return Failure<std::string>(AuthError::Failure, "The user's secret cannot be stored.");
    co_return AuthResult<std::string>{.value = Format("local.{0}.{1}", userId, *secret)};
}

std::optional<std::string> Identity::SecretOf(const std::string& userId) {
    if (const auto kept = mState.secrets.find(userId); kept != mState.secrets.end()) return kept->second;
    State next = mState;
    const std::string secret = next.secrets[userId] = NewSecret();
    // The secret is given out only once it is stored; otherwise a token could carry one that the
    // next start does not know.
    if (!LocalService::SaveKept(kStateFile, next)) return std::nullopt;
    mState = std::move(next);
    return secret;
}

void Identity::SignOut() {
    // The exchange clears the id and tells whether there was one, so a second sign-out neither
    // writes nor notifies.
    if (std::exchange(mState.currentUserId, {}).empty()) return;
    if (!LocalService::SaveKept(kStateFile, mState)) EngineLog::Warning("Identity: the sign-out cannot be stored");
    onStateChanged();
}
