// The title's bundle step: the offer, the download and the dice game that passes the time.
#include "account/analytics.h"
#include "account/title/cdn_game_popup.h"
#include "account/title/login_steps.h"
#include "account/title/title_scene.h"
#include "frame/system_manager.h"
#include "net/cdn/asset_bundle_manager.h"
#include "platform/core/scope_exit.h"

namespace {

constexpr int64_t kMegabyte = 1 << 20;
constexpr int kNoMessage = -1;

// Writes a log line on failure, so it suits the points where a failure ends the download, not
// frequent polling.
bool HasDownloadFailed() {
    if (AssetBundleManager::IsDownloadError()) Debug::Log("AssetBundles.AssetBundleManager.IsDownloadError");
    return AssetBundleManager::IsDownloadError();
}

}  // namespace

int uTitleScene::ToMegabytes(int64_t aBytes) {
    if (aBytes <= 0) return 0;
    return static_cast<int>(std::clamp<int64_t>(aBytes / kMegabyte, 1, std::numeric_limits<int>::max()));
}

// Finds out how much is missing and then either offers the download or, at 0 megabytes, goes
// straight to the login.
void uTitleScene::CheckAssetBundle() {
    sMGRSystem::Instance()->SetInitMsg(kNoMessage);
    const auto offerOrGoOn = [this](int megabytes) {
        if (megabytes <= 0) return TitleOrder(E_TITLE_ORDER::LOGIN);
        mLoginUI->ShowDownLoadPopup(megabytes);
    };
    StartRoutine(CoAssetBundleCheck(offerOrGoOn, {this, &uTitleScene::AssetBundleDownLoadError}));
}

// Calls exactly one of the two callbacks when it runs to its end. An empty bundle list is a
// success with size 0, while a missing list counts as an error.
Routine uTitleScene::CoAssetBundleCheck(Callback<void(int)> aSizeCallback, Action aErrorCallback) {
    co_await AssetBundleManager::CoLoadAssetBundleManifestToDownload();
    const auto bundles = AssetBundleManager::GetDownloadAssetBundleList();
    if (AssetBundleManager::IsDownloadError() || !bundles) co_return aErrorCallback();

    // Stays 0 if no size is reported. With bundles in the list the offer then still says 1
    // megabyte.
    int64_t total = 0;
    {
        // The sizes may take a while to come, and the title shows nothing else meanwhile.
        sMGRSystem::Instance()->SetConnecting(true);
        // Takes the connecting sign down when the block ends, and also if the routine is destroyed
        // while it waits. The check covers a system manager that is already gone by then.
        const ScopeExit hide([] {
            if (sMGRSystem::Check()) sMGRSystem::Instance()->SetConnecting(false);
        });
        co_await AssetBundleManager::CoGetDownloadAssetBundleSize(*bundles, [&total](int64_t bytes) { total = bytes; });
    }
    // A server that tells no sizes still has bundles to give.
    aSizeCallback(bundles->empty() ? 0 : std::max(1, ToMegabytes(total)));
}

void uTitleScene::PushedDownLoadData() {
    sAnalytics::LogEvent(sAnalytics::FB_EVENT_TYPE::CDN_START);
    mLoginUI->ShowDownLoading();
    // The wait comes first, so that a download which fails at once can stop it.
    mCoCDNGameWait = StartRoutine(CoCDNGameWait(sfCDNGameWaitTime));
    StartRoutine(CoAssetBundleCheckDown({this, &uTitleScene::Callback_AssetBundleDownload},
                                        {this, &uTitleScene::AssetBundleDownLoadError}));
}

// Fetches the manifest and the list anew, as the earlier check keeps neither. The bundles are then
// loaded one after another, and the first failure ends the run.
Routine uTitleScene::CoAssetBundleCheckDown(Action aCallback, Action aErrorCallback) {
    co_await AssetBundleManager::CoLoadAssetBundleManifestToDownload();
    const auto bundles = AssetBundleManager::GetDownloadAssetBundleList();
    if (HasDownloadFailed() || !bundles) co_return aErrorCallback();

    const int count = static_cast<int>(bundles->size());
    int done = 0;
    // Shows "0 / 12", say, before the first of 12 bundles arrives, so the label never starts with
    // old text.
    mLoginUI->SetFileCnt(done, count);
    for (const std::string& bundle : *bundles) {
        co_await AssetBundleManager::CoDownloadAssetBundle(bundle, {mLoginUI, &uLoginUI::SetDownLoadGauge});
        mLoginUI->SetFileCnt(++done, count);
        if (HasDownloadFailed()) co_return aErrorCallback();
    }
    co_await NextFrame();
    aCallback();
}

// Runs beside the download. If the download ends or fails within the wait, this routine is stopped
// and the game does not appear.
Routine uTitleScene::CoCDNGameWait(float afSeconds) {
    co_await Seconds(afSeconds);
    msCDNGamePopup = sMGRSystem::Instance()->CreatePopup<uCDNGamePopup>("prefabUI/Popup/prPopup_CDNGame", 0);
    if (msCDNGamePopup) msCDNGamePopup->Initialize();
}

void uTitleScene::Callback_AssetBundleDownload() {
    // Stops the wait first, so the game cannot pop up after the download is done.
    std::exchange(mCoCDNGameWait, nullptr).Stop();
    // A player who has begun the game is not thrown out of it: the completion step opens, and its
    // button leads to PushedAssetBundleComplete. With no game, or one still in its first state,
    // the title goes on by itself.
    if (msCDNGamePopup && msCDNGamePopup->GameState() != uCDNGamePopup::E_GAME_STATE::eGS_FIRST) {
        msCDNGamePopup->StopRestart();
        return mLoginUI->SetDownloadComplete();
    }
    PushedAssetBundleComplete();
}

void uTitleScene::PushedAssetBundleComplete() {
    CloseCDNGame();
    // A remembered sign-in shows no step of its own, and the button must not start a second one.
    mLoginUI->AllClose();
    TitleOrder(E_TITLE_ORDER::LOGIN);
}

// Serves the first check as well as the download. After the check there is no game popup yet, and
// CloseCDNGame then does nothing.
void uTitleScene::AssetBundleDownLoadError() {
    Debug::Log("ErrorDownLoad");
    std::exchange(mCoCDNGameWait, nullptr).Stop();
    CloseCDNGame();
    ShowQuitBox("guide_client_error_06");
}

void uTitleScene::CloseCDNGame() {
    // Empties the member before closing, so a second call finds nothing to close.
    if (const auto popup = std::exchange(msCDNGamePopup, nullptr)) popup->Close();
}
