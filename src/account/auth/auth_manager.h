// Signs the player in, links a guest to a provider, and shares screenshots. It sits on the system object.
#pragma once

#include "platform/scene/component.h"
#include "platform/services/identity.h"
#include "platform/services/sign_in_providers.h"

NAMED_ENUM(LoginTypes, Google, FaceBook, Guest, None);

class uAuthManager : public Component {
public:
    /// Called exactly once. With `AuthError::None` the ID token is in `SignInToken`.
    using ResultCallback = Callback<void(AuthError)>;

    static constexpr float fReqTokenTime = 10;

    bool IsSignIn() const { return mIsSignIn; }
    /// The provider of the signed-in user, who may be remembered from an earlier run.
    LoginTypes LoginType() const { return mLoginType; }
    const std::string& SignInToken() const { return mSignInToken; }
    const std::string& MessageToken() const { return mMessageToken; }
    std::string UserID() const { return user ? user->id : ""; }
    /// To Google or Facebook.
    bool IsLinked() const { return mLoginType == LoginTypes::Google || mLoginType == LoginTypes::FaceBook; }
    /// True once after the stored sign-in was found damaged beyond its last good copy, so that the player is told.
    bool TakeIdentityLoss() { return std::exchange(mbIdentityLost, false); }

    void SignInGuest(ResultCallback aCallback);
    void SignInGoogle(ResultCallback aCallback);
    void SignInFacebook(ResultCallback aCallback);
    /// For guests: a linked player gets no call back. After a success the caller sends `OAuthSignReq`.
    void LinkGoogle(ResultCallback aCallback);
    void LinkFacebook(ResultCallback aCallback);
    /// Out of both providers. The user stays signed in.
    void SignOutPlatform();
    void SignOut();

    static AuthError GetErrorCode(const std::optional<ServiceException>& aException);
    static std::string GetErrorMessage(AuthError aCode);
    static std::string GetErrorMessage(const std::optional<ServiceException>& aException);

    /// Shares a screenshot; the texts are not used. The callback hears whether the Facebook app is there to take it.
    void ShareFacebook(std::string_view aTitle, std::string_view aDescription, Callback<void(bool)> aCallback);

    void OnCreate() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;

private:
    /// What a provider's credential is used for.
    enum class Purpose { SignIn, Link };

    void InitFacebookAuth();
    Routine CoStartFacebook();
    Routine InitFirebase();
    void InitGoogleAuth();
    void FirebaseStateChange();

    /// Runs one road to its result.
    Routine CoReport(RoutineOf<AuthError> aRoad, ResultCallback aCallback);
    bool MayLink() const;
    RoutineOf<AuthError> CoGuest();
    RoutineOf<AuthError> CoGoogle(Purpose aPurpose);
    RoutineOf<AuthError> CoFacebook(Purpose aPurpose);
    RoutineOf<std::string> coLoadGoogleToken();
    RoutineOf<bool> coInitFacebook();
    RoutineOf<AuthError> SyncFireBase(Credential aCredential);
    RoutineOf<AuthError> LinkFireBase(Credential aCredential);
    RoutineOf<AuthError> CoRefreshToken();
    Routine CoShareScreenshot(Callback<void(bool)> aCallback);

    /// Null until the service is ready, and for good when it cannot be used.
    std::unique_ptr<Identity> auth;
    std::optional<AuthUser> user;
    PlayGames mPlayGames;
    FacebookLogin mFacebook;
    RoutineHandle mCoInitFirebase, mCoInitFacebook;

    bool mIsSignIn = false;
    bool mbIdentityLost = false;
    LoginTypes mLoginType = LoginTypes::None;
    std::string mSignInToken;
    std::string mMessageToken;
};
