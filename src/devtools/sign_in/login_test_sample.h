// Tries the sign-in services directly, apart from the game's account code, and writes each step into a log on screen.
#pragma once

#include "platform/scene/component.h"
#include "platform/services/identity.h"
#include "platform/services/push.h"
#include "platform/services/sign_in_providers.h"

class InputField;
class RecyclingGrid;

class uLoginTestSample : public Component {
public:
    void AddLog(std::string aLog);
    static std::string GetErrorMessage(const ServiceException& aException);
    static std::string GetErrorMessage(AuthError aCode);
    /// Asterisks and the last four characters.
    static std::string Masked(std::string_view aToken);

    void OnClick_FireBase_Google_Login();
    void OnClick_FireBase_Google_Logout();
    void OnClick_FireBase_FaceBook_Login();
    void OnClick_FireBase_FaceBook_Logout();
    void OnClick_GuestLogin();
    void OnClick_GuestLogout();
    /// The first press links and the next unlinks, whatever the account's real state.
    void Toggle_Link_Google();
    void Toggle_Link_FaceBook();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void InitializeFirebase();
    void AuthStateChanged();
    Routine CoLogIdToken(std::string aUserId);
    void OnTokenReceived(const std::string& aToken);
    void OnMessageReceived(const PushMessage& aMessage);

    void InitGooglePlayService();
    Routine CoAuthenticateGoogle(bool abLink);
    Routine coGoogleLogin(bool abLink);

    Routine CoInitializeFacebook();
    void InitializeFacebookCallBack();
    void ResumeFacebookLogin();
    Routine CoAuthenticateFacebook(bool abLink);
    void UseFacebookToken(bool abLink);
    Routine coFacebookLogin(bool abLink, std::string aToken);

    Routine CoGuestLogin();
    Routine CoSignIn(Credential aCredential);
    Routine CoLink(Credential aCredential, bool abExplainErrors);
    Routine CoUnlink(std::string aProviderId);
    /// Logs an operation that was cancelled or has failed.
    bool Succeeded(std::string_view aOperation, const AuthResult<AuthUser>& aResult, bool abExplainErrors = false);

    Ref<InputField> _mInputDeviceID;
    Ref<RecyclingGrid> _mGrid;
    Ref<SceneObject> _mLinkGoogle, _mUnLinkGoogle, _mLinkFacebook, _mUnLinkFacebook;

    std::unique_ptr<Identity> auth;
    std::optional<AuthUser> user;
    PlayGames mPlayGames;
    FacebookLogin mFacebook;
    bool bLink_Google = false;
    bool bLink_FaceBook = false;

    FIELDS(_mInputDeviceID, _mGrid, _mLinkGoogle, _mUnLinkGoogle, _mLinkFacebook, _mUnLinkFacebook);
    HANDLERS(OnClick_FireBase_Google_Login, OnClick_FireBase_Google_Logout, OnClick_FireBase_FaceBook_Login,
             OnClick_FireBase_FaceBook_Logout, OnClick_GuestLogin, OnClick_GuestLogout, Toggle_Link_Google,
             Toggle_Link_FaceBook);
};
