/*
 * Signs the player in as a guest or through Google or Facebook, links a guest to one of those two,
 * and shares screenshots. OnCreate starts one routine for Facebook and one for the identity
 * service, and the sign-in and link roads run inside CoReport, which waits for the second. A
 * provider road gets a token, wraps it in a credential and passes that to SyncFireBase or
 * LinkFireBase. A road that succeeds ends in CoRefreshToken, which fills mSignInToken for the user
 * set just before. FirebaseStateChange keeps mLoginType and mIsSignIn in step with the identity
 * service.
 */
#include "account/auth/auth_manager.h"

#include "account/analytics.h"
#include "frame/popup/message_popup_util.h"
#include "frame/sound/game_sound.h"
#include "platform/app/device.h"
#include "platform/app/settings.h"
#include "platform/core/files.h"
#include "platform/render/screen.h"
#include "platform/scene/game_time.h"
#include "platform/services/browser.h"
#include "platform/services/event_reports.h"
#include "platform/services/push.h"
#include "platform/services/share.h"

namespace {

constexpr const char* kPushTopic = "VLM_General";
constexpr const char* kFacebookPackage = "com.facebook.katana";

// The first provider in list order that matches decides, and entries that match neither name are
// passed over. A list of "firebase" and "facebook.com" gives FaceBook; an empty list gives Guest.
LoginTypes LoginTypeOf(const AuthUser& user) {
    for (const AuthUser::Provider& provider : user.providers) {
        Debug::Log("ProviderId : " + provider.providerId);
        if (Contains(provider.providerId, "google")) return LoginTypes::Google;
        if (Contains(provider.providerId, "facebook")) return LoginTypes::FaceBook;
    }
    return LoginTypes::Guest;
}

// Hands the code straight back, so that a road can log and end in one statement.
AuthError Fail(AuthError code, std::string_view logLine) {
    Debug::Log(logLine);
    return code;
}

AuthError Fail(const std::optional<ServiceException>& exception, const std::string& logPrefix) {
    const AuthError code = uAuthManager::GetErrorCode(exception);
    return Fail(code, logPrefix + uAuthManager::GetErrorMessage(code));
}

void OpenServicesStorePage(E_POPUP_RESULT result) {
    if (result == E_POPUP_RESULT::ePR_OK) Browser::Open(Settings::Get("ServicesStorePageUrl"));
}

void LogPushMessage(const PushMessage& message) {
    Debug::Log("From : " + message.from);
    Debug::Log("Message ID : " + message.id);
}

}  // namespace

void uAuthManager::OnCreate() {
    InitFacebookAuth();
    mCoInitFirebase = StartRoutine(InitFirebase());
}

// Coming back to the game is also the chance to retry a Facebook start that failed earlier.
void uAuthManager::OnPause(bool paused) {
    if (paused) return;
    if (mFacebook.IsInitialized()) AppEvents::ActivateApp();
    InitFacebookAuth();
}

void uAuthManager::OnDestroy() {
    auth.reset();
}

void uAuthManager::InitFacebookAuth() {
    // Both tests are needed: the first keeps a finished start from being repeated, the second
    // keeps a resume from starting another while one is still running.
    if (!mFacebook.IsInitialized() && !mCoInitFacebook.IsRunning()) mCoInitFacebook = StartRoutine(CoStartFacebook());
}

Routine uAuthManager::CoStartFacebook() {
    // Game time stands still while Facebook covers the game.
    co_await mFacebook.Initialize([](bool isGameShown) { Time::SetScale(isGameShown ? 1 : 0); });
    if (mFacebook.IsInitialized()) {
        AppEvents::ActivateApp();
    } else {
        Debug::Log("Facebook Login fail");
    }
}

Routine uAuthManager::InitFirebase() {
    // An empty string means that the dependencies are usable. Otherwise auth stays null, and
    // CoReport answers each request with Unknown.
    if (const std::string problem = co_await Identity::CheckDependencies(); !problem.empty()) {
        _MessagePopupUtil::Show("Update GooglePlay Service", &OpenServicesStorePage);
        Debug::LogError(Format("Could not resolve all Firebase dependenc ies: {0}", problem));
    } else {
        auth = std::make_unique<Identity>();
        if (auth->WasLost()) Debug::LogError("@@ Error : the stored sign-in cannot be read; the player starts anew");
        mbIdentityLost = auth->WasLost();
        auth->onStateChanged.Add({this, &uAuthManager::FirebaseStateChange});
        // Called once by hand, so that a user remembered from an earlier run is taken up without
        // waiting for a change.
        FirebaseStateChange();
        const auto keepToken = [this](const std::string& token) {
            mMessageToken = token;
            Debug::Log("Received a registration token");
        };
        StartRoutine(Push::Register({this, keepToken}, &LogPushMessage));
        Push::Subscribe(kPushTopic);
    }
    // Reached on both branches, so reports are collected even when sign-in cannot be used.
    UsageReports::SetCollectionEnabled(true);
    sAnalytics::LogEvent("FB_AnlyticsReady_and");
}

void uAuthManager::InitGoogleAuth() {
    // The ID token has to be requested here, since coLoadGoogleToken waits for it and the
    // credential is built from it.
    mPlayGames.Activate(
        {.requestIdToken = true, .requestEmail = true, .requestServerAuthCode = true, .debugLog = true});
    Debug::Log("InitGoogleAuth Activate");
}

void uAuthManager::FirebaseStateChange() {
    const std::optional<AuthUser> current = auth->CurrentUser();
    // Read before the id comparison below, because linking adds a provider but keeps the user id.
    // A guest who links Google leaves at that comparison, yet mLoginType has already gone from
    // Guest to Google.
    if (current) mLoginType = LoginTypeOf(*current);
    Debug::Log(Format("LoginType : {0}", mLoginType));
    // No user counts as an empty id, which is also what UserID gives without one, so a start with
    // nobody signed in ends here.
    if ((current ? current->id : "") == UserID()) return;

    mIsSignIn = current.has_value();
    user = current;
    if (!mIsSignIn) return Debug::Log("FireBase Logout");
    Debug::Log("FireBase LogIn " + UserID());
    // Needs the user assigned above, whose id it sends. Nobody waits for the result; a failure is
    // only logged.
    StartRoutine(CoRefreshToken());
}

void uAuthManager::SignInGuest(ResultCallback aCallback) {
    StartRoutine(CoReport(CoGuest(), std::move(aCallback)));
}

void uAuthManager::SignInGoogle(ResultCallback aCallback) {
    StartRoutine(CoReport(CoGoogle(Purpose::SignIn), std::move(aCallback)));
}

void uAuthManager::SignInFacebook(ResultCallback aCallback) {
    Debug::Log(Format("Facebook IsLoggedIn : {0}", mFacebook.IsLoggedIn()));
    StartRoutine(CoReport(CoFacebook(Purpose::SignIn), std::move(aCallback)));
}

void uAuthManager::LinkGoogle(ResultCallback aCallback) {
    if (MayLink()) StartRoutine(CoReport(CoGoogle(Purpose::Link), std::move(aCallback)));
}

void uAuthManager::LinkFacebook(ResultCallback aCallback) {
    if (MayLink()) StartRoutine(CoReport(CoFacebook(Purpose::Link), std::move(aCallback)));
}

bool uAuthManager::MayLink() const {
    if (IsLinked()) Debug::Log("이미 인증 되어있어 있습니다.");
    return !IsLinked();
}

// The roads use auth without a test of their own, so they must be run through here. The callback
// is called on either path, with Unknown when start-up left no identity service.
Routine uAuthManager::CoReport(RoutineOf<AuthError> aRoad, ResultCallback aCallback) {
    co_await mCoInitFirebase;
    if (!auth) co_return aCallback(Fail(AuthError::Unknown, "Firebase is not ready"));
    aCallback(co_await aRoad);
}

RoutineOf<AuthError> uAuthManager::CoGuest() {
    const auto result = co_await auth->SignInAnonymously();
    if (!result.value) co_return Fail(result.exception, "Faile Sign Guest: ");
    user = result.value;
    co_return co_await CoRefreshToken();
}

RoutineOf<AuthError> uAuthManager::CoGoogle(Purpose aPurpose) {
    const bool isLink = aPurpose == Purpose::Link;
    InitGoogleAuth();
    // A link goes through Authenticate even with a session open. A sign-in does so only without
    // one.
    if (isLink || !mPlayGames.IsAuthenticated()) {
        if (!co_await mPlayGames.Authenticate())
            co_return Fail(AuthError::Cancelled, isLink ? "Google Login fail" : "Google_Login Login fail");
        Debug::Log("Google_Login Login Success");
    } else if (mIsSignIn) {
        // With both the Google session and the user still there, a new ID token is all that is
        // needed.
        co_return co_await CoRefreshToken();
    }

    const std::string token = co_await coLoadGoogleToken();
    if (token.empty()) co_return Fail(AuthError::MissingAppToken, "Google_Token Recv fail");
    const Credential credential = Credential::Google(token);
    co_return co_await (isLink ? LinkFireBase(credential) : SyncFireBase(credential));
}

// Asks once a frame until the token is there or the wait exceeds fReqTokenTime, and gives an empty
// string if it never came. With frames of 0.5 seconds, the 20th pass brings the wait to 10, which
// is not yet over the limit, and the 21st gives up at 10.5. The token is read before the time is
// tested, so one that arrives on that last pass is still returned.
RoutineOf<std::string> uAuthManager::coLoadGoogleToken() {
    std::string token = mPlayGames.IdToken();
    Debug::Log(Format("googleToken is empty : {0}", token.empty()));
    co_await NextFrame();
    for (float waited = 0; token.empty(); co_await NextFrame()) {
        token = mPlayGames.IdToken();
        waited += Time::Delta();
        if (waited > fReqTokenTime) {
            Debug::Log("TimeOut Req googleToken : ");
            break;
        }
    }
    co_await NextFrame();
    Debug::Log("googleToken is handed on");
    co_return token;
}

// Waits for a start made by OnCreate or OnPause and begins none itself, so after a failed one it
// gives false until a later resume succeeds.
RoutineOf<bool> uAuthManager::coInitFacebook() {
    co_await mCoInitFacebook;
    co_return mFacebook.IsInitialized();
}

RoutineOf<AuthError> uAuthManager::CoFacebook(Purpose aPurpose) {
    const bool isLink = aPurpose == Purpose::Link;
    if (!co_await coInitFacebook()) co_return Fail(AuthError::Unknown, "Facebook is not initialised");
    if (isLink || !mFacebook.IsLoggedIn()) {
        std::vector<std::string> permissions = {"public_profile", "email"};
        // The friends permission is asked for only when linking; a plain sign-in does without it.
        if (isLink) permissions.push_back("user_friends");
        const std::string error = co_await mFacebook.LogIn(permissions);
        if (!error.empty()) co_return Fail(AuthError::Unknown, "Error Facebook Auth : " + error);
        // No error and still no login means that the player backed out, which is told apart from a
        // failure.
        if (!mFacebook.IsLoggedIn()) co_return AuthError::Cancelled;
    } else if (mIsSignIn) {
        co_return co_await CoRefreshToken();
    }

    // The next line dereferences the token, so its absence has to end the road here.
    if (!mFacebook.AccessToken()) co_return Fail(AuthError::Unknown, "Facebook gave no access token");
    const Credential credential = Credential::Facebook(*mFacebook.AccessToken());
    co_return co_await (isLink ? LinkFireBase(credential) : SyncFireBase(credential));
}

RoutineOf<AuthError> uAuthManager::SyncFireBase(Credential aCredential) {
    const auto result = co_await auth->SignIn(aCredential);
    // Tested before the missing value, so that a cancellation is reported as such and not looked
    // up as an exception.
    if (result.IsCancelled()) co_return Fail(AuthError::Cancelled, "Cancel Sync Credential.");
    if (!result.value) co_return Fail(result.exception, "Fail Sync Credential: ");
    user = result.value;
    co_return co_await CoRefreshToken();
}

RoutineOf<AuthError> uAuthManager::LinkFireBase(Credential aCredential) {
    const auto result = co_await auth->Link(UserID(), aCredential);
    if (result.IsCancelled()) co_return Fail(AuthError::Cancelled, "Cancel Link Credential.");
    if (!result.value) co_return Fail(result.exception, "Faile Link Credential: ");
    user = result.value;
    // Reads the providers anew, so that mLoginType names the linked one and IsLinked holds before
    // the caller hears of the success.
    FirebaseStateChange();
    co_return co_await CoRefreshToken();
}

// Asks for the token of the user held in user, so callers assign that first. On failure
// mSignInToken keeps its former value.
RoutineOf<AuthError> uAuthManager::CoRefreshToken() {
    const auto result = co_await auth->RequestIdToken(UserID());
    if (!result.value) co_return Fail(result.exception, "Fail ID token: ");
    mSignInToken = *result.value;
    Debug::Log("Received the ID token");
    co_return AuthError::None;
}

// Ends the provider sessions only, so that the next sign-in can go to another account. Each is
// asked first whether there is a session to end.
void uAuthManager::SignOutPlatform() {
    if (mPlayGames.IsAuthenticated()) mPlayGames.SignOut();
    if (mFacebook.IsInitialized() && mFacebook.IsLoggedIn()) mFacebook.LogOut();
}

void uAuthManager::SignOut() {
    SignOutPlatform();
    if (auth) auth->SignOut();
    // FirebaseStateChange sets the type only while there is a user, so it has to be reset here.
    mLoginType = LoginTypes::None;
}

// The first cause that carries a code decides; the code of the outer exception is not consulted.
// With causes of no code, NetworkRequestFailed and a third one, the result is
// NetworkRequestFailed. No exception, no causes or no codes give Unknown.
AuthError uAuthManager::GetErrorCode(const std::optional<ServiceException>& aException) {
    Debug::Log(Format("GetErrorCode Exception : {0}", aException ? aException->what() : ""));
    AuthError code = AuthError::Unknown;
    for (const ServiceException& cause : aException ? aException->causes : std::vector<ServiceException>()) {
        Debug::Log(Format("Exception e: {0}", cause.what()));
        if (!cause.code) continue;
        code = *cause.code;
        break;
    }
    Debug::Log(Format("ErrorCode : {0}", static_cast<int>(code)));
    return code;
}

// Three codes have a text of their own, two of them the same one; the rest share the general text.
// The code goes in front, so that they can still be told apart.
std::string uAuthManager::GetErrorMessage(AuthError aCode) {
    const char* description = "인증 에러";
    if (aCode == AuthError::AccountExistsWithDifferentCredentials || aCode == AuthError::CredentialAlreadyInUse)
        description = "이미 다른 Firebase 계정으로 링크된 계정";
    if (aCode == AuthError::NetworkRequestFailed) description = "네트워크 오류(시간 초과, 연결 불가)";
    return Format("{0} : {1}", aCode, description);
}

std::string uAuthManager::GetErrorMessage(const std::optional<ServiceException>& aException) {
    return GetErrorMessage(GetErrorCode(aException));
}

void uAuthManager::ShareFacebook(std::string_view, std::string_view, Callback<void(bool)> aCallback) {
    sMGRGameSound::Instance()->PlayUISnd("Ui_Common_1001");
    StartRoutine(CoShareScreenshot(std::move(aCallback)));
}

Routine uAuthManager::CoShareScreenshot(Callback<void(bool)> aCallback) {
    // The picture is taken once the frame has been fully drawn.
    co_await EndOfFrame();
    // The name is fixed, so each share replaces the picture of the one before.
    const std::string file = Device::PersistentFolder() + "/shared_img.png";
    if (!Files::Write(file, Screen::CapturePng())) {
        Debug::LogError("@@ Error : cannot write " + file);
        co_return aCallback(false);
    }

    const bool isInstalled = Share::IsInstalled(kFacebookPackage);
    Debug::Log(Format("Share target {0} : {1}", kFacebookPackage, isInstalled));
    // Called before the share is sent: true means that the app is installed, not that anything was
    // posted.
    aCallback(isInstalled);
    if (isInstalled) Share{file, "Vellomar", kFacebookPackage, Settings::Get("FacebookShareActivity")}.Send();
}
