#include "devtools/sign_in/login_test_sample.h"

#include "devtools/sign_in/login_test_log.h"
#include "platform/app/device.h"
#include "platform/core/text.h"
#include "platform/scene/game_time.h"
#include "platform/scene/registry.h"
#include "platform/ui/input_field.h"

REGISTER_COMPONENT(uLoginTestSample);

namespace {

constexpr size_t kShownOfToken = 4;

const std::map<AuthError, const char*> kErrorTexts = {
    {AuthError::AccountExistsWithDifferentCredentials, "Ya existe la cuenta con credenciales diferentes"},
    {AuthError::EmailAlreadyInUse, "Ya existe la cuenta con ese correo electrónico"},
    {AuthError::InvalidEmail, "Correo electronico invalido"},
    {AuthError::WrongPassword, "El password es Incorrecto"},
    {AuthError::WeakPassword, "El password es debil"},
    {AuthError::MissingEmail, "Hace falta el correo electrónico"},
    {AuthError::MissingPassword, "Hace falta el Password"},
};

}  // namespace

void uLoginTestSample::AddLog(std::string aLog) {
    _mGrid->Add(std::make_shared<LoginTestLogContent>(std::move(aLog)));
    _mGrid->ScrollTo(_mGrid->Count() - 1);
}

std::string uLoginTestSample::GetErrorMessage(const ServiceException& aException) {
    for (const ServiceException& cause : aException.causes) {
        if (cause.code) return GetErrorMessage(*cause.code);
    }
    return aException.what();
}

std::string uLoginTestSample::GetErrorMessage(AuthError aCode) {
    const auto text = kErrorTexts.find(aCode);
    return Format("{0} : {1}", aCode, text == kErrorTexts.end() ? "Ocurrió un error" : text->second);
}

std::string uLoginTestSample::Masked(std::string_view aToken) {
    const size_t hidden = aToken.size() > kShownOfToken ? aToken.size() - kShownOfToken : aToken.size();
    return std::string(hidden, '*').append(aToken.substr(hidden));
}

void uLoginTestSample::OnCreate() {
    if (mFacebook.IsInitialized()) return ResumeFacebookLogin();
    StartRoutine(CoInitializeFacebook());
}

void uLoginTestSample::OnStart() {
    _mInputDeviceID->SetText(Device::Id());
    AddLog("Device ID : " + Device::Id());
    StartRoutine(
        Push::Register({this, &uLoginTestSample::OnTokenReceived}, {this, &uLoginTestSample::OnMessageReceived}));
    InitializeFirebase();
}

void uLoginTestSample::OnDestroy() {
    if (auth) auth->onStateChanged.Remove({this, &uLoginTestSample::AuthStateChanged});
    auth.reset();
}

void uLoginTestSample::InitializeFirebase() {
    AddLog("Setting up Firebase Auth");
    auth = std::make_unique<Identity>();
    auth->onStateChanged.Add({this, &uLoginTestSample::AuthStateChanged});
    AuthStateChanged();
}

void uLoginTestSample::AuthStateChanged() {
    const std::optional<AuthUser> current = auth->CurrentUser();
    if (current) {
        for (const auto& provider : current->providers)
            AddLog(Format("IUserInfo.ProviderId : {0}", provider.providerId));
        AddLog(Format("auth.CurrentUser.ProviderId : {0}", current->ProviderId()));
    }
    if ((current ? current->id : "") == (user ? user->id : "")) return;
    if (!current) AddLog("Signed out " + user->id);
    user = current;
    if (!user) return;
    AddLog("Signed in " + user->id);
    StartRoutine(CoLogIdToken(user->id));
}

Routine uLoginTestSample::CoLogIdToken(std::string aUserId) {
    const auto token = co_await auth->RequestIdToken(aUserId);
    if (token.value) AddLog(Format("FireBase Token : {0}", Masked(*token.value)));
}

void uLoginTestSample::OnTokenReceived(const std::string& aToken) {
    AddLog("Received Registration Token: " + Masked(aToken));
}

void uLoginTestSample::OnMessageReceived(const PushMessage& aMessage) {
    AddLog("Received a new message from: " + aMessage.from);
}

void uLoginTestSample::OnClick_FireBase_Google_Login() {
    AddLog("OnClick_FireBase_Google_Login");
    InitGooglePlayService();
    StartRoutine(CoAuthenticateGoogle(false));
}

void uLoginTestSample::OnClick_FireBase_Google_Logout() {
    AddLog("OnClick_FireBase_Google_Logout");
    auth->SignOut();
    if (mPlayGames.IsAuthenticated()) mPlayGames.SignOut();
}

void uLoginTestSample::Toggle_Link_Google() {
    bLink_Google = !bLink_Google;
    InitGooglePlayService();
    StartRoutine(bLink_Google ? CoAuthenticateGoogle(true) : CoUnlink(Credential::Google("").providerId));
}

void uLoginTestSample::InitGooglePlayService() {
    mPlayGames.Activate({.requestIdToken = true, .requestServerAuthCode = true, .debugLog = true});
    AddLog("PlayGamesPlatform.Activate()");
}

Routine uLoginTestSample::CoAuthenticateGoogle(bool abLink) {
    if (!co_await mPlayGames.Authenticate()) co_return AddLog("Google_Login Login fail : PlayGames");
    AddLog("GooglePlay ID : " + mPlayGames.UserId());
    AddLog("GooglePlay userName : " + mPlayGames.UserName());
    StartRoutine(coGoogleLogin(abLink));
}

Routine uLoginTestSample::coGoogleLogin(bool abLink) {
    co_await Until([this] { return !mPlayGames.IdToken().empty(); });
    AddLog("Google IDToken : " + Masked(mPlayGames.IdToken()));
    const Credential credential = Credential::Google(mPlayGames.IdToken());
    StartRoutine(abLink ? CoLink(credential, true) : CoSignIn(credential));
}

void uLoginTestSample::OnClick_FireBase_FaceBook_Login() {
    AddLog("OnClick_FireBase_FaceBook_Login");
    StartRoutine(CoAuthenticateFacebook(false));
}

void uLoginTestSample::OnClick_FireBase_FaceBook_Logout() {
    AddLog("OnClick_FireBase_FaceBook_Logout");
    mFacebook.LogOut();
    auth->SignOut();
}

void uLoginTestSample::Toggle_Link_FaceBook() {
    bLink_FaceBook = !bLink_FaceBook;
    StartRoutine(bLink_FaceBook ? CoAuthenticateFacebook(true) : CoUnlink(Credential::Facebook("").providerId));
}

Routine uLoginTestSample::CoInitializeFacebook() {
    co_await mFacebook.Initialize([](bool isGameShown) { Time::SetScale(isGameShown ? 1 : 0); });
    InitializeFacebookCallBack();
}

void uLoginTestSample::InitializeFacebookCallBack() {
    if (!mFacebook.IsInitialized()) return AddLog("Failed to Initialize the Facebook SDK");
    ResumeFacebookLogin();
}

void uLoginTestSample::ResumeFacebookLogin() {
    FacebookLogin::ActivateApp();
    if (mFacebook.IsLoggedIn()) UseFacebookToken(false);
}

Routine uLoginTestSample::CoAuthenticateFacebook(bool abLink) {
    const std::string error = co_await mFacebook.LogIn({"public_profile", "email", "user_friends"});
    if (!error.empty()) co_return AddLog("Error Facebook Auth : " + error);
    if (!mFacebook.IsLoggedIn()) co_return AddLog("Cancel Login");
    UseFacebookToken(abLink);
}

void uLoginTestSample::UseFacebookToken(bool abLink) {
    const std::string token = mFacebook.AccessToken().value_or("");
    AddLog("Facebook ID : " + mFacebook.UserId());
    AddLog("Facebook AccessToken : " + Masked(token));
    for (const std::string& permission : mFacebook.Permissions()) AddLog("permissions : " + permission);
    StartRoutine(coFacebookLogin(abLink, token));
}

Routine uLoginTestSample::coFacebookLogin(bool abLink, std::string aToken) {
    while (aToken.empty()) {
        co_await NextFrame();
        aToken = mFacebook.AccessToken().value_or("");
    }
    AddLog("Facebook UserID : " + mFacebook.UserId());
    AddLog("Facebook IDToken : " + Masked(aToken));
    const Credential credential = Credential::Facebook(aToken);
    StartRoutine(abLink ? CoLink(credential, false) : CoSignIn(credential));
}

void uLoginTestSample::OnClick_GuestLogin() {
    AddLog("OnClick_GuestLogin");
    StartRoutine(CoGuestLogin());
}

void uLoginTestSample::OnClick_GuestLogout() {
    AddLog("OnClick_GuestLogout");
    auth->SignOut();
}

Routine uLoginTestSample::CoGuestLogin() {
    const auto guest = (co_await auth->SignInAnonymously()).value;
    AddLog(guest ? Format("FirebaseUser : {0} , Email : {1}", guest->id, guest->Email())
                 : "Failed...................!!");
}

Routine uLoginTestSample::CoSignIn(Credential aCredential) {
    if (!auth) co_return;
    const auto result = co_await auth->SignIn(aCredential);
    if (!Succeeded("SignInWithCredentialAsync", result)) co_return;
    const AuthUser& signedIn = *result.value;
    AddLog(Format("User signed in successfully: {0} ({1}) ,({2}) ", signedIn.DisplayName(), signedIn.id,
                  signedIn.Email()));
}

Routine uLoginTestSample::CoLink(Credential aCredential, bool abExplainErrors) {
    if (!user) co_return;
    const auto result = co_await auth->Link(user->id, aCredential);
    if (!Succeeded("LinkWithCredentialAsync", result, abExplainErrors)) co_return;
    AddLog(Format("Credentials successfully linked to Firebase user: {0} ({1})", result.value->DisplayName(),
                  result.value->id));
}

Routine uLoginTestSample::CoUnlink(std::string aProviderId) {
    if (!user) co_return;
    const auto result = co_await auth->Unlink(user->id, aProviderId);
    if (!Succeeded("UnlinkAsync", result)) co_return;
    AddLog(Format("Credentials successfully unlinked from user: {0} ({1})", result.value->DisplayName(),
                  result.value->id));
}

bool uLoginTestSample::Succeeded(std::string_view aOperation, const AuthResult<AuthUser>& aResult,
                                 bool abExplainErrors) {
    if (aResult.IsCancelled()) AddLog(Format("{0} was canceled.", aOperation));
    if (const auto& error = aResult.exception)
        AddLog(Format("{0} encountered an error: {1}", aOperation,
                      abExplainErrors ? GetErrorMessage(*error) : error->what()));
    return aResult.value.has_value();
}
