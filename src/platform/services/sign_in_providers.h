// The two providers that vouch for a player. Locally they show no dialog: a setting names the player's account with
// each, and another says how the dialog ends.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/callback.h"
#include "platform/scene/routine.h"

/// Settings: "GoogleAccount", and "GoogleOutcome" with "cancel" or "notoken". A sign-in lasts for one run.
class PlayGames : public Tracked {
public:
    struct Configuration {
        bool requestIdToken = false;
        bool requestEmail = false;
        bool requestServerAuthCode = false;
        bool debugLog = false;
    };

    /// Makes it the platform's social service. Until then nobody can be authenticated.
    void Activate(Configuration configuration) { mConfiguration = configuration; }
    RoutineOf<bool> Authenticate();
    bool IsAuthenticated() const { return mAuthenticated; }
    /// The local user's, once authenticated.
    std::string UserId() const;
    std::string UserName() const { return UserId(); }
    /// Empty while there is none.
    const std::string& IdToken() const { return mIdToken; }
    void SignOut();

private:
    std::optional<Configuration> mConfiguration;
    bool mAuthenticated = false;
    std::string mIdToken;
};

/// Settings: "FacebookAccount", "FacebookInitOutcome" with "error", and "FacebookOutcome" with "cancel", "notoken" or
/// "error". A login is remembered across runs.
class FacebookLogin : public Tracked {
public:
    /// Ends when the attempt is over, whether or not it was good. `onGameShown` hears when a screen of the service
    /// hides the game and when it gives it back.
    Routine Initialize(Callback<void(bool)> onGameShown);
    bool IsInitialized() const { return mInitialized; }
    /// Reports a launch to the service.
    static void ActivateApp();

    /// Gives the text of an error. Without one, a player who is not logged in has closed the dialog.
    RoutineOf<std::string> LogIn(std::vector<std::string> readPermissions);
    bool IsLoggedIn() const { return !mAccount.empty(); }
    const std::optional<std::string>& AccessToken() const { return mAccessToken; }
    const std::string& UserId() const { return mAccount; }
    const std::vector<std::string>& Permissions() const { return mPermissions; }
    void LogOut() { Remember(""); }

private:
    void Adopt(std::string account);
    void Remember(std::string account);

    Callback<void(bool)> mOnGameShown;
    bool mInitialized = false;
    std::string mAccount;
    std::vector<std::string> mPermissions;
    std::optional<std::string> mAccessToken;
};
