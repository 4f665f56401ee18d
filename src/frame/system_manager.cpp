// Boot, keys, the fade, the connecting indicator and the power-saving screen.
#include "frame/system_manager.h"

#include "account/auth/auth_manager.h"
#include "account/player_manager.h"
#include "data/static_table.h"
#include "frame/define.h"
#include "frame/report/problem_report.h"
#include "frame/scene/base_scene.h"
#include "frame/start_setting.h"
#include "frame/time_scale_keys.h"
#include "net/web/web_manager.h"
#include "platform/scene/game_time.h"
#include "platform/scene/registry.h"
#include "platform/services/web_view.h"
#include "platform/ui/input.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_camera.h"
#include "tutorial/tutorial_manager.h"

// Boots the application frame, then polls the Escape key, the speed keys and the idle time once a
// frame. OnStart hooks up the log and calls Initialize, which wires the managers and asks for the
// first scene last. The veil and the connecting indicator do their timing in routines. The
// power-saving screen rests on one idle counter, which UpdateSavingMode raises and a press sets
// back to 0.
REGISTER_COMPONENT(sMGRSystem);

namespace {

constexpr float kFadeBlockAlpha = 0.1f;
constexpr float kSpeedUpStep = 0.5f;

void SetSceneCameraActive(bool active) {
    if (const auto scene = uScene::CurrScene()) scene->SetActiveCamera(active);
}

}  // namespace

// Sixty frames a second, running in the background and keeping the screen awake are how the engine always runs.
void sMGRSystem::OnStart() {
    // Subscribed first, so that CallbackLog is in place for exceptions logged while Initialize
    // runs.
    EngineLog::Subscribe({this, &sMGRSystem::CallbackLog});
    Initialize();
}

void sMGRSystem::CallbackLog(const LogLine& aLine) {
    if (aLine.level == LogLevel::Exception) _ProblemReport->Open("This will be placed in the description field.");
}

void sMGRSystem::Initialize() {
    Debug::LogToFilterTime("=== MGRSystem Init", "InitStep");
    Object()->MakePersistent();
    // The settings must be ready before the server type is read here and the start scene in
    // GetFirstSceneName.
    sStartSetting::InitSetting();
    sMGR_Web::Instance()->mServerType = sStartSetting::StartServerType();
    sMGRPlayer::Instance()->InitPacketkEvent();
    mUICamera = Object()->GetComponentInChildren<UiCamera>();
    sMGRTutorial::Instance()->Initialized(mUICamera);
    mAuthManager = Object()->AddComponent<uAuthManager>();
    Debug::LogToFilterTime("=== Done MGRSystem Init", "InitStep");
    ChangeScene(GetFirstSceneName());
}

std::string sMGRSystem::GetFirstSceneName() {
    switch (sStartSetting::StartSceneType()) {
        case E_SATRT_SCENE_TYPE::eST_TITLE: return DF_SCENE_NAME::TITLE;
        case E_SATRT_SCENE_TYPE::eST_START: return DF_SCENE_NAME::START;
        default: return {};
    }
}

void sMGRSystem::OnUpdate() {
    // The web view is asked last, so it is offered the key only when Escape was pressed and no
    // scene change is under way. If it takes the key, the scene does not see it.
    if (Input::KeyPressed(Key::Escape) && !mbChangeSceneLock && !WebView::TakeBackKey()) {
        if (const auto scene = uScene::CurrScene()) scene->OnClick_Escape();
    }
    FollowTimeScaleKeys(kSpeedUpStep);
    UpdateSavingMode();
}

void sMGRSystem::SetFadeBlock() {
    _SpriteFade->SetActive(true);
    _SpriteFade->SetAlpha(kFadeBlockAlpha);
}

bool sMGRSystem::IsFadeShown() const {
    return _SpriteFade->Object()->IsActiveSelf();
}

Routine sMGRSystem::CoFadeOut(float afDuration) {
    co_await CoFade(0, 1, afDuration);
    // The loop in CoFade ends without reaching its target: with a duration of 0.5 and a last frame
    // at 0.48 the alpha stops at 0.96. This sets full black.
    _SpriteFade->SetAlpha(1);
}

Routine sMGRSystem::CoFadeIn(float afDuration) {
    co_await CoFade(1, 0, afDuration);
    _SpriteFade->SetActive(false);
}

Routine sMGRSystem::CoFade(float afFrom, float afTo, float afDuration) {
    _SpriteFade->SetActive(true);
    // A duration of 0 skips the loop, so the division by it is not reached.
    for (const double start = Time::Now(); Time::Now() - start < afDuration;) {
        _SpriteFade->SetAlpha(Lerp(afFrom, afTo, static_cast<float>(Time::Now() - start) / afDuration));
        co_await NextFrame();
    }
}

void sMGRSystem::SetConnecting(bool abFlag) {
    SetConnecting(abFlag, _DEFINE::sfConnectMarkDelayTime);
}

void sMGRSystem::SetConnecting(bool abFlag, float afDelayTime) {
    if (abFlag) return SetConnectingDelay(afDelayTime);
    // A delay still running would otherwise switch the spinner on after the indicator was hidden.
    mCoConnect.Stop();
    _ObjConnect->SetActive(false);
    _ObjConnectUI->SetActive(false);
}

void sMGRSystem::SetConnectingDelay(float afDelayTime) {
    _ObjConnect->SetActive(true);
    // A repeated call starts the delay afresh: with a delay of 1 second and a second call at 0.6,
    // the spinner comes at 1.6. A spinner that already shows stays on.
    mCoConnect.Stop();
    mCoConnect = StartRoutine(CoConnectingDelay(afDelayTime));
}

Routine sMGRSystem::CoConnectingDelay(float afDelayTime) {
    co_await Seconds(afDelayTime);
    _ObjConnectUI->SetActive(true);
}

// Also the way to restart the count: OnPress and OnClick_SavingMode call it to hide the screen and
// turn the scene's camera back on.
void sMGRSystem::StartSavingMode() {
    _mSavingModeTime = static_cast<float>(GameValue("time_waitlobby"));
    _mUseSavingMode = true;
    ResetSavingScreen();
    SetSceneCameraActive(true);
    UiCamera::SetPressListener({this, &sMGRSystem::OnPress});
}

void sMGRSystem::StopSavingMode() {
    _mUseSavingMode = false;
    ResetSavingScreen();
    UiCamera::SetPressListener(nullptr);
}

void sMGRSystem::ResetSavingScreen() {
    _mDeltaTime = 0;
    _ObjSavingMode->SetActive(false);
    if (!sMGRTutorial::Check()) return;
    // While a tutorial locks the input, only its own layer can be touched.
    const bool locked = sMGRTutorial::Instance()->IsLockCamera();
    _ObjSavingMode->SetLayerWithChildren(Layers::Index(locked ? kTutorialLayer : kSystemLayer));
}

void sMGRSystem::UpdateSavingMode() {
    if (!_mUseSavingMode) return;
    _mDeltaTime += Time::Delta();
    if (_mDeltaTime < _mSavingModeTime) return;
    // Both calls repeat every frame once the time is up, so a scene that becomes current meanwhile
    // has its camera turned off too.
    _ObjSavingMode->SetActive(true);
    SetSceneCameraActive(false);
}

void sMGRSystem::OnPress(Ref<SceneObject>, bool) {
    if (_mUseSavingMode) StartSavingMode();
}
