/*
 * Animates a popup in and out and passes on its answer. `Open` grows it from a fifth of its size
 * with an overshoot, while `Close` shrinks and fades it and leaves the hiding to `EndCloseAni`,
 * when the scale tween completes. `Callback` first has the manager remove the popup, then runs
 * `mCallback`, then `Clear`.
 */
#include "frame/popup/base_popup.h"

#include "frame/log/debug.h"
#include "platform/anim/widget_tween.h"
#include "platform/scene/registry.h"

REGISTER_COMPONENT(uBasePopup);

namespace {

constexpr float kOpeningScale = 0.2f;
constexpr float kClosedScale = 0.9f;

}  // namespace

void uBasePopup::Open() {
    mbActivePopup = true;
    uDummyBaseUI::Open();
    UpdateBadge();
    if (_mManager && UseBlur()) _mManager->OpenPopup();

    SetActive(true);
    Object()->SetLocalScale(Vector3(kOpeningScale));
    // Stops a close still in progress; its completion would otherwise run `EndCloseAni` and hide
    // the popup just opened.
    mScaleTweener.Kill();
    mScaleTweener = Tween::Scale(Object(), 1, mfOpenAniDuringTime)
                        .Eased(Ease::OutBack)
                        .OnComplete({this, &uBasePopup::OpenComplete});

    // Opaque at once, and in place of the fade of a close that may still be running.
    mAlphaTween = AlphaTween::Begin(Object(), mfOpenAniDuringTime / 2, 1);
    mAlphaTween->from = 1;
    mAlphaTween->SetValue(1);
}

void uBasePopup::Close() {
    mbActivePopup = false;
    mAlphaTween = AlphaTween::Begin(Object(), mfCloseAniDuringTime / 2, 0);
    mScaleTweener.Kill();
    mScaleTweener =
        Tween::Scale(Object(), kClosedScale, mfCloseAniDuringTime).OnComplete({this, &uBasePopup::EndCloseAni});
    uDummyBaseUI::Close();
    if (_mManager && UseBlur()) _mManager->ClosePopup();
}

void uBasePopup::EndCloseAni() {
    SetActive(false);
    Debug::Log("EndAni");
}

void uBasePopup::Callback(E_POPUP_RESULT aResult) {
    if (_mManager) _mManager->RemovePopup(this);
    mCallback(aResult);
    Clear();
}

void uBasePopup::OnClick_Cancel() {
    Callback(E_POPUP_RESULT::ePR_CANCEL);
}
