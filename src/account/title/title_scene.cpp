/*
 * Drives the title from its fade-in to a battle or the next scene, as a chain in which each
 * TitleOrder step starts the following one directly or from a callback. The chain runs through
 * server info, ban notice, web set-up, conditions and bundles to the login. Signing in leads to
 * request_LOGIN, whose Ack_LOGIN asks for the player's status; Ack_MY_STATUS then either rejoins a
 * running match or calls ChangeScene. The web handlers these answers need are added in
 * OnInitialize and must be removed in CoFinalize. mbEnableLogin holds back every sign-in while a
 * ban notice is up.
 */
#include "account/title/title_scene.h"

#include "account/analytics.h"
#include "account/auth/auth_error_box.h"
#include "account/auth/auth_manager.h"
#include "account/player_manager.h"
#include "account/title/login_steps.h"
#include "data/json_parser.h"
#include "devtools/dev_login.h"
#include "events/banners/notice_banner_manager.h"
#include "events/banners/web_view_popup.h"
#include "frame/define.h"
#include "frame/loading/loading_img_info.h"
#include "frame/popup/message_popup_util.h"
#include "frame/sound/instant_sound.h"
#include "frame/strings/local_text.h"
#include "frame/system_manager.h"
#include "net/cdn/asset_bundle_manager.h"
#include "net/records/match_records.h"
#include "net/socket/event_hub.h"
#include "net/web/web_manager.h"
#include "platform/app/app.h"
#include "platform/app/device.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"
#include "tutorial/tutorial_manager.h"

REGISTER_COMPONENT(uTitleScene);

namespace {

using Event = sAnalytics::FB_EVENT_TYPE;

constexpr int kStartingMessage = 0, kCheckingMessage = 1;
// The first four presses do nothing. The fifth and each later one switch the log view.
constexpr int kPressesBeforeLogView = 4;
constexpr int kStatusInMatch = 1;

// Pairs a sign-in method with the event logged for it, so LoginProcess needs no case for each
// type.
struct SignInRoad {
    void (uAuthManager::*signIn)(uAuthManager::ResultCallback);
    const char* event;
};

/// By `LoginTypes`.
constexpr SignInRoad kSignInRoads[] = {{&uAuthManager::SignInGoogle, Event::LOGIN_GOOGLE},
                                       {&uAuthManager::SignInFacebook, Event::LOGIN_FACEBOOK},
                                       {&uAuthManager::SignInGuest, Event::LOGIN_GUEST}};

Ref<uAuthManager> Auth() {
    return sMGRSystem::Instance()->_sAuthManger();
}

}  // namespace

Routine uTitleScene::CoLoading() {
    mLoginUI->SetActive(false);
    co_await NextFrame();
}

void uTitleScene::OnInitialize() {
    sAnalytics::LogEvent(Event::GAME_START);
    // The callback given here is what starts the CONDITIONS step later on.
    sMGRSystem::Instance()->InitStep({this, &uTitleScene::Callback_CompleteStaticTablePatch});
    // Only now are there texts to show.
    sMGRSystem::Instance()->SetInitMsg(kStartingMessage);
    // CoFinalize has to delete these with the same request and method, or the answers would still
    // be sent to a scene that has ended.
    sMGR_Web::Instance()->AddHandler(E_REQUEST::eRT_LOGIN, {this, &uTitleScene::Ack_LOGIN});
    sMGR_Web::Instance()->AddHandler(E_REQUEST::eRT_MY_STATUS, {this, &uTitleScene::Ack_MY_STATUS});
    mLoginUI->SetManager(this);
}

// Starts the chain only after the fade-in has finished.
Routine uTitleScene::CoOpenAction() {
    sMGRSystem::Instance()->SetInitMsg(kCheckingMessage);
    sInstantSound::Instance()->Init();
    sInstantSound::Instance()->PlayInstant(sMGRPlayer::GetBGMVolume());
    co_await sMGRSystem::Instance()->CoFadeIn(_DEFINE::sfSceneFadeInOutTime);
    TitleOrder(E_TITLE_ORDER::SERVER_INFO);
}

Routine uTitleScene::CoCloseAction() {
    co_await sMGRSystem::Instance()->CoFadeOut(_DEFINE::sfSceneFadeInOutTime);
}

Routine uTitleScene::CoFinalize() {
    sMGR_Web::Instance()->DeleteHandler(E_REQUEST::eRT_LOGIN, {this, &uTitleScene::Ack_LOGIN});
    sMGR_Web::Instance()->DeleteHandler(E_REQUEST::eRT_MY_STATUS, {this, &uTitleScene::Ack_MY_STATUS});
    // Undoes the AddContainer of Ack_MY_STATUS, provided there is a dispatcher.
    if (const auto dispatcher = sMGR_aEventHub::Dispatcher()) dispatcher->RemoveContainer(this);
    // Makes this function a coroutine. With no co_return or co_await in it, it would be an
    // ordinary function that returns no Routine.
    co_return;
}

void uTitleScene::OnClick_Escape() {
    CancelPopupOrAskToQuit();
}

void uTitleScene::OnClick_ViewLog() {
    if (mHiddenBtScrn++ < kPressesBeforeLogView) return;
    ScreenLogger->SetActive(!ScreenLogger->IsActiveSelf());
    Debug::Log("Screen Logger On");
}

void uTitleScene::ShowInitMsg(bool abShow) {
    LoadingDesc->SetActive(abShow);
}

void uTitleScene::SetInitMsg(std::string_view astrText) {
    LoadingDesc->SetText(astrText);
}

void uTitleScene::PushedQuit() {
    App::Quit();
}

// CONDITIONS is the one step that no other step here starts: it waits for the callback given to
// InitStep. To add a step, both its case and the call that leads to it are needed.
void uTitleScene::TitleOrder(E_TITLE_ORDER aOrder) {
    using enum E_TITLE_ORDER;
    switch (aOrder) {
        case NONE: break;
        case SERVER_INFO:
            StartRoutine(CoCoroutineCheckEnd(sMGRSystem::Instance()->CoOpenStep(), [this] { TitleOrder(WEB_BANNER); }));
            break;
        case WEB_BANNER:
            _refresh_server_label();
            _notice_banner();
            break;
        case WEB_CONNECT:
            sMGR_aEventHub::SetWebProcessorType();
            sMGR_Web::Instance()->Init_Web({this, &uTitleScene::Callback_WebInit});
            break;
        case CONDITIONS:
            // Both required answers are already stored, so the popup is skipped.
            if (sMGRPlayer::GetConditions_Agree(0) && sMGRPlayer::GetConditions_Agree(1))
                return TitleOrder(ASSET_BUNDLE);
            mLoginUI->ShowConditionsPopup();
            break;
        case ASSET_BUNDLE:
            // Logged for players who have just agreed and for those who agreed earlier, since both
            // come through this step.
            sAnalytics::LogEvent(Event::TERM_OF_USE);
            CheckAssetBundle();
            break;
        case LOGIN: StartRoutine(PrepareLogin()); break;
    }
}

// Joins a routine to a plain callback, which runs only once the routine has finished.
Routine uTitleScene::CoCoroutineCheckEnd(Routine aRoutine, Action aCallback) {
    co_await aRoutine;
    aCallback();
}

void uTitleScene::_refresh_server_label() {
    mLoginUI->UpdateLabel(sMGR_Web::Instance()->mServerType);
}

// An empty list, or a first entry without an address, lets the start-up go on. Otherwise it halts
// here: no next step is started, and only EditorEndBanner picks the chain up again.
void uTitleScene::_notice_banner() {
    const BannerList bans = sNoticeBannerMgr::Instance()->GetBanBannerList();
    if (!bans || bans->empty() || bans->front().url.empty()) return TitleOrder(E_TITLE_ORDER::WEB_CONNECT);
    mbEnableLogin = false;
    if (const auto notice = sMGRSystem::Instance()->CreatePopup<uWebViewPopup>(uWebViewPopup::kTemplate, 1))
        notice->Init_Notice(*bans, {});
}

void uTitleScene::EditorEndBanner(int) {
    mbEnableLogin = true;
    TitleOrder(E_TITLE_ORDER::WEB_CONNECT);
}

void uTitleScene::Callback_WebInit() {
    sMGRSystem::Instance()->RequestCoreHash();
}

// Loads the loading pictures first, as the scene changes after the login come later. It then takes
// one of three ways: the development panel, a notice that the identity was lost, or the normal
// login with the remembered type.
Routine uTitleScene::PrepareLogin() {
    co_await AssetBundleManager::CoLoadAssetBundleToDownloadAssets(sLoadingImgInfo::kBundle);
    co_await sLoadingImgInfo::Instance()->Init();
    sAnalytics::LogEvent(Event::CDN_SUCCESS);
    if (sStartSetting::isDevLogin()) co_return LoginProcess_Dev();
    if (Auth()->TakeIdentityLoss())
        co_return void(
            _MessagePopupUtil::Show(LocalText("login_identity_lost"), {this, &uTitleScene::ConfirmNewPlayer}));
    LoginProcess(Auth()->LoginType());
}

// The answer to the notice makes no difference; the login goes on with the type known at that
// moment.
void uTitleScene::ConfirmNewPlayer(E_POPUP_RESULT) {
    LoginProcess(Auth()->LoginType());
}

void uTitleScene::LoginProcess_Dev() {
    mLoginUI->AllClose();
    if (const auto panel = InstantiateUnder<uDevLogin>("prefab/prDevLogin", _TransPopup)) panel->Initialize();
}

// Reached with the remembered type at start-up and with the chosen type from a button. None only
// opens the choice, which later leads back here.
void uTitleScene::LoginProcess(LoginTypes aType) {
    if (!mbEnableLogin) return;
    Debug::Log(Format("LoginType : {0}", aType));
    sAnalytics::LogEvent(Event::TRY_LOGIN);
    if (aType == LoginTypes::None) return mLoginUI->ShowLoginType();
    if (Device::Platform() != PlatformKind::Android && Device::Platform() != PlatformKind::IOS) return;

    // The type is used as an index, so the table must keep the order of LoginTypes. None has
    // already returned above and has no row.
    const SignInRoad& road = kSignInRoads[ToInt(aType)];
    (*Auth().*road.signIn)({this, &uTitleScene::OnCompleteSignInFireBase});
    sAnalytics::LogEvent(road.event);
    sAnalytics::LogCompletedRegistrationEvent(road.event);
}

void uTitleScene::OnCompleteSignInFireBase(AuthError aCode) {
    StartRoutine(ShowLinkPopup(aCode));
}

Routine uTitleScene::ShowLinkPopup(AuthError aCode) {
    // The result may come while PushLogin is still running. Waiting a frame lets it close its step
    // first; otherwise a login choice shown here could be closed again at once.
    co_await NextFrame();
    if (aCode == AuthError::None) {
        // Success arrives in Ack_LOGIN through the web handler, so only the failure is tied to the
        // request.
        sMGR_Web::Instance()->request_LOGIN().OnFailure({this, &uTitleScene::OfferLoginAgain});
    } else if (!ShowAuthErrorBox(aCode, {this, &uTitleScene::ErrorAuthCallback})) {
        // Reached when the error brought up no box. With a box, ErrorAuthCallback opens the choice
        // after the player confirms.
        mLoginUI->ShowLoginType();
    }
}

void uTitleScene::ErrorAuthCallback(E_POPUP_RESULT aResult) {
    if (aResult != E_POPUP_RESULT::ePR_OK) return;
    Auth()->SignOutPlatform();
    mLoginUI->ShowLoginType();
}

// Development login has a panel of its own, so the normal choice stays closed.
void uTitleScene::OfferLoginAgain() {
    if (!sStartSetting::isDevLogin()) mLoginUI->ShowLoginType();
}

void uTitleScene::Ack_LOGIN(const std::string& astrJson) {
    // Taken from the player manager rather than from the answer's text. A default DateTime means
    // there is no block.
    const DateTime blockTime = sMGRPlayer::Instance()->BlockTime();
    if (astrJson.empty()) {
        sMGRSystem::Instance()->SetConnecting(false);
        ShowQuitBox("popup_question_versionerror_close");
    } else if (blockTime != DateTime()) {
        sMGRSystem::Instance()->SetConnecting(false);
        mLoginUI->ShowBlockPopup(blockTime);
    } else {
        // The connecting sign is left alone here, because another request follows at once.
        // ChangeScene or the rejoin takes it down later.
        sMGR_Web::Instance()->request_MY_STATUS().OnFailure({this, &uTitleScene::OfferLoginAgain});
    }
}

void uTitleScene::ConfirmBlock() {
    Debug::Log(Format("ConfirmBlock LoginType {0}", Auth()->LoginType()));
    if (Auth()->IsLinked()) Auth()->SignOut();
    App::Quit();
}

void uTitleScene::Ack_MY_STATUS(const std::string& astrJson) {
    const auto ack = uJsonParser::Deserialize<MyStatusAck>(astrJson);
    // An answer that cannot be read is treated like a player who is in no match, so the normal way
    // onward is taken.
    if (!ack || ack->myStatus != kStatusInMatch) return void(StartRoutine(ChangeScene()));

    sMGR_aEventHub::SetSocketProcessorType(E_PROCESSOR_TYPE::ePT_RECONN_WAIT, false);
    // Must come before the connection starts, so that the rejoin answer finds its handler.
    sMGR_aEventHub::Dispatcher()->AddContainer(this);
    // The handle is kept so that Process_SNP_RECONN_INFO can stop the wait. A port that is not a
    // number is turned away by CoConnect.
    mCoConnect = StartRoutine(CoConnect(OrEmpty(ack->dcServerIp), ParseInt(OrEmpty(ack->dcServerPort)), ack->matchKey));
}

// Without a tutorial list the player returns to the login choice. A player who may skip the
// tutorial or has completed the first one goes to the loading scene; anyone else starts the first
// tutorial battle.
Routine uTitleScene::ChangeScene() {
    Debug::Log("sMGRPlayer.Instance.CoRefreshTutorialList");
    const bool hasList = co_await sMGRPlayer::Instance()->CoRefreshTutorialList();
    sMGRSystem::Instance()->SetConnecting(false);
    if (!hasList) co_return OfferLoginAgain();
    if (sMGRTutorial::Instance()->bSkipTuto || sMGRPlayer::Instance()->IsCompleteTutorial(kFirstTutorial))
        co_return sMGRSystem::Instance()->ChangeLoadingScene();

    StartFirstTutorialBattle();
    sAnalytics::LogCompletedTutorialEvent(std::to_string(kFirstTutorial), false);
}
