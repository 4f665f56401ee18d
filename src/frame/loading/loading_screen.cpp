/*
 * Runs the loading screen: a bar that creeps towards its target, random texts with an
 * illustration, and an optional downloaded picture. Each new target or set of contents stops the
 * routine of the one before and starts another, so at most one routine moves the bar and one
 * fetches the illustration. The labels stay hidden until `ResetContents` has filled them, which
 * first happens in `OnStart`.
 */
#include "frame/loading/loading_screen.h"

#include "frame/attach.h"
#include "frame/effects/bar_shader_fill.h"
#include "frame/loading/loading_img_info.h"
#include "frame/strings/global_string.h"
#include "lobby/spine_element.h"
#include "net/cdn/asset_bundle_manager.h"
#include "platform/io/http_request.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "platform/ui/progress_bar.h"

REGISTER_COMPONENT(sLoadingScreen);

namespace {

constexpr float kComplete = 100;
// At this step the bar needs 100 frames to creep from 0 to 50, whatever the frame rate.
constexpr float kPercentPerFrame = 0.5f;
/// The shader bar shows a stub from the start, and shares the rest among the percents.
constexpr float kBarStub = 0.025f, kBarPerPercent = 0.00975f;

/// The bundle may still be opening.
constexpr int kIllustrationAttempts = 20;
// With twenty attempts this gives the bundle about two seconds, after which the screen goes on
// without an illustration.
constexpr double kRetrySeconds = 0.1;

}  // namespace

void sLoadingScreen::OnEnable() {
    _mTexLoading->SetActive(false);
    SetLabelsActive(false);
}

void sLoadingScreen::OnStart() {
    SetLoadingProgress(0);
    ResetContents();
}

void sLoadingScreen::SetLabelsActive(bool abActive) {
    for (const auto& label : {_TitleLabel, _DescLabel, _TipLabel}) label->SetActive(abActive);
}

void sLoadingScreen::SetLoadingProgress(int aiPercent) {
    // Set before the routine starts, since `CoProgress` reads the target from the field.
    mTargetRate = static_cast<float>(aiPercent);
    mCoProgress.Stop();
    mCoProgress = StartRoutine(CoProgress());
}

Routine sLoadingScreen::CoProgress() {
    if (mTargetRate == kComplete) co_return;
    // The body runs at least once, so a target at or below the current rate is still drawn, as is
    // the 0 from `OnStart`.
    do {
        if (mCurRate < mTargetRate) {
            mCurRate += kPercentPerFrame;
            // Only a target above 100 gets this far, and the bar then keeps what it last showed.
            if (mCurRate >= kComplete) co_return;
        }
        // Trims the last step to the target, and makes the jump down: from 60 with a target of 20
        // the rate becomes 20 at once.
        mCurRate = std::min(mCurRate, mTargetRate);
        _Progress->SetValue(mCurRate / kComplete);
        // A rate of 0 gives 0.025, 40 gives 0.415 and 100 would give exactly 1.
        _LoadingBar->SetRate(mCurRate * kBarPerPercent + kBarStub);
        co_await NextFrame();
    } while (mCurRate < mTargetRate);
}

void sLoadingScreen::ResetContents() {
    const Ref<sLoadingImgInfo> info = sLoadingImgInfo::Instance();
    std::string title, description, image;
    info->GetLoadingGSKEY(title, description, image);
    _TitleLabel->SetText(LocalText(title));
    _DescLabel->SetText(LocalText(description));
    _TipLabel->SetText(sMGRGlobalString::GetLocalStringByID(info->GetTipGSKEY()));
    SetLabelsActive(true);

    if (mFreezingSpine) mFreezingSpine->Destroy();
    // An earlier routine may still be retrying; left running, it could put its own illustration
    // into `mFreezingSpine` over the new one.
    mCoIllustration.Stop();
    mCoIllustration = StartRoutine(CoShowIllustration(image));
}

Routine sLoadingScreen::CoShowIllustration(std::string astrName) {
    for (int attempt = 0; attempt < kIllustrationAttempts; ++attempt) {
        mFreezingSpine =
            AssetBundleManager::InstantiateToAssetBundle<Ref<SceneObject>>(sLoadingImgInfo::kBundle, astrName, true);
        if (mFreezingSpine) {
            AttachTo(*mFreezingSpine, _PivotSpine);
            mFreezingSpine->SetLayerWithChildren(_PivotSpine->Layer());
            mFreezingSpine->SetActive(true);
            if (const auto illustration = mFreezingSpine->GetComponent<uSpineElement>()) illustration->Pause();
            co_return;
        }
        co_await Seconds(kRetrySeconds);
    }
}

Routine sLoadingScreen::GetTexture(std::string astrUrl) {
    const HttpRequest request = HttpRequest::Get(astrUrl, {}, kPageLimit);
    co_await request;
    if (request.HasError()) {
        Debug::Log(request.Error());
        co_return;
    }
    Debug::Log("Get Texture : " + astrUrl, "#Loading#");
    // Data that cannot be decoded leaves the picture as it was.
    if (const ImagePtr texture = Image::Decode(astrUrl, request.Body())) {
        _mTexLoading->SetTexture(texture);
        _mTexLoading->SetActive(true);
    }
}
