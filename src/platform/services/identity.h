// The account service. It knows users by their providers' accounts, remembers who is signed in, and issues ID tokens.
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/callback.h"
#include "platform/core/enum_names.h"
#include "platform/core/fields.h"
#include "platform/scene/routine.h"

NAMED_ENUM(AuthError, Unknown = -1, None = 0, Failure = 1, AccountExistsWithDifferentCredentials = 6,
           EmailAlreadyInUse = 8, CredentialAlreadyInUse = 10, InvalidEmail = 11, WrongPassword = 12,
           NetworkRequestFailed = 19, WeakPassword = 23, MissingEmail = 37, MissingPassword = 38, NoSuchProvider = 43,
           MissingAppToken = 51, Cancelled = 58);

/// Why an operation failed. The service's own code is with one of the causes.
struct ServiceException : std::runtime_error {
    using std::runtime_error::runtime_error;

    std::optional<AuthError> code;
    std::vector<ServiceException> causes;
};

template <class T>
struct AuthResult {
    /// Absent when the operation was cancelled or has failed.
    std::optional<T> value = {};
    std::optional<ServiceException> exception = {};

    bool IsCancelled() const { return !value && !exception; }
};

/// A provider's word that the player holds one of its accounts.
struct Credential {
    std::string providerId;
    std::string token;

    static Credential Google(std::string idToken) { return {"google.com", std::move(idToken)}; }
    static Credential Facebook(std::string accessToken) { return {"facebook.com", std::move(accessToken)}; }
};

struct AuthUser {
    struct Provider {
        std::string providerId;
        std::string account;

        bool operator==(const Provider&) const = default;
        FIELDS(providerId, account);
    };

    std::string id;
    /// None for an anonymous user.
    std::vector<Provider> providers;

    /// These are of the first provider. An anonymous user's is the service itself, and has no name or address.
    std::string ProviderId() const { return providers.empty() ? "firebase" : providers.front().providerId; }
    std::string DisplayName() const { return providers.empty() ? "" : providers.front().account; }
    std::string Email() const { return providers.empty() ? "" : DisplayName() + "@mail.example"; }

    FIELDS(id, providers);
};

/// Each operation takes a frame. The settings "SignInOutcome", "LinkOutcome", "UnlinkOutcome" and "IdTokenOutcome"
/// make it end in "cancel", in an error code, or in any other word as a failure without a code.
class Identity : public Tracked {
public:
    /// Empty when the service can be used; else what the setting "IdentityDependencies" says is wrong.
    static RoutineOf<std::string> CheckDependencies();

    Identity();

    std::optional<AuthUser> CurrentUser() const;
    /// The users were stored, but neither their file nor its last good copy could be read: whoever signs in now is
    /// somebody new.
    bool WasLost() const { return mbLost; }
    /// An anonymous user who is signed in stays so.
    RoutineOf<AuthResult<AuthUser>> SignInAnonymously();
    RoutineOf<AuthResult<AuthUser>> SignIn(Credential credential);
    RoutineOf<AuthResult<AuthUser>> Link(std::string userId, Credential credential);
    RoutineOf<AuthResult<AuthUser>> Unlink(std::string userId, std::string providerId);
    /// "local.<user id>.<secret>": the secret is the user's own, random and kept with the users, so that whoever reads
    /// only the user id cannot sign in as them.
    RoutineOf<AuthResult<std::string>> RequestIdToken(std::string userId);
    void SignOut();

    /// Another user, or none, is signed in.
    CallbackList<> onStateChanged;

private:
    struct State {
        std::vector<AuthUser> users;
        std::string currentUserId;
        /// By user id.
        std::map<std::string, std::string> secrets;

        FIELDS(users, currentUserId, secrets);
    };

    const AuthUser* FindUser(const std::string& id) const;
    const AuthUser* FindHolder(const AuthUser::Provider& provider) const;
    /// Stores the user as the one who is signed in.
    AuthResult<AuthUser> Admit(const AuthUser& user);
    /// Makes and stores one for a user who has none, as those stored by an earlier version. None when it cannot be
    /// stored.
    std::optional<std::string> SecretOf(const std::string& userId);

    State mState;
    bool mbLost = false;
};
