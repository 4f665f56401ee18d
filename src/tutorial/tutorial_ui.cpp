/*
 * Shows the pieces of the tutorial overlay and converts between screen anchors and positions on
 * its panel. SetManager has to run first: it stores the owner that locks touches, clones the
 * tooltips and finds the camera. Placement by anchor goes through ShowAt, which takes the anchor's
 * pixel from the camera, converts it to panel units and adds the offset. The cursor and the
 * message box share one dim and one touch lock, so hiding either releases both. Tooltips share a
 * counter that every show raises and every hide lowers.
 */
#include "tutorial/tutorial_ui.h"

#include "frame/attach.h"
#include "frame/sound/game_sound.h"
#include "frame/strings/global_string.h"
#include "frame/widgets/anchor_notch.h"
#include "frame/widgets/extention_transform.h"
#include "frame/widgets/scale_bg_label.h"
#include "platform/anim/animator.h"
#include "platform/render/camera.h"
#include "platform/scene/registry.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "platform/ui/sprite_animation.h"
#include "tutorial/pop_great.h"

REGISTER_COMPONENT(uTutorialUI);

namespace {

using ResourceType = uResourceAction::ResourceType;
using ToolTipTypes = uToolTipAction::ToolTipTypes;

constexpr int kTooltipCount = 6;
constexpr float kFadeInSeconds = 0.35f;
constexpr float kLockFadeDelay = 0.6f, kLockFadeSeconds = 0.5f;
constexpr float kOpenVolume = 0.7f, kCloseVolume = 0.2f;

struct TooltipLook {
    const char* sprite;
    Flip flip;
    float y;
};

// A value outside the enumerators falls past the switch and gets the tailed sprite at the height
// of the flat one.
TooltipLook LookOf(ToolTipTypes aType) {
    switch (aType) {
        case ToolTipTypes::DOWN: return {"Tutorial_Tip", Flip::None, -120};
        case ToolTipTypes::UP: return {"Tutorial_Tip", Flip::Vertical, -110};
        case ToolTipTypes::FLAT: return {"Tutorial_Tip_NotTail", Flip::None, -123};
    }
    return {"Tutorial_Tip", Flip::None, -123};
}

std::string TextOrKey(std::string_view aKey) {
    const std::string text = sMGRGlobalString::GetLocalString(aKey, "");
    return text.empty() ? std::string(aKey) : text;
}

// The horizontal centre ignores the notch, while both edges add its value as it comes, so only a
// negative one moves the right edge inwards. For a rect from 0 with width 1920, Center gives 960
// and Right 1920 plus the notch.
float AnchorX(AnchorTypes aAnchor, const Rect& aRect) {
    using enum AnchorTypes;
    if (aAnchor == Center || aAnchor == Top || aAnchor == Bottom) return aRect.Centre().x;
    if (aAnchor == TopRight || aAnchor == Right || aAnchor == BottomRight)
        return aRect.x + aRect.width + static_cast<float>(UIAnchor_Notch::GetIPhoneNotch(Side::Right));
    return aRect.x + static_cast<float>(UIAnchor_Notch::GetIPhoneNotch(Side::Left));
}

// Screen y grows upwards: with y 0 and height 1080, the top anchors give 1080, the middle ones 540
// and the bottom ones 0.
float AnchorY(AnchorTypes aAnchor, const Rect& aRect) {
    using enum AnchorTypes;
    if (aAnchor == Center || aAnchor == Left || aAnchor == Right) return aRect.Centre().y;
    if (aAnchor == TopLeft || aAnchor == Top || aAnchor == TopRight) return aRect.y + aRect.height;
    return aRect.y;
}

}  // namespace

void uTutorialUI::SetManager(Ref<TutorialUIManager> aManager) {
    _mManager = std::move(aManager);
    // Counts what is already there, so a repeated call adds no further labels.
    while (std::ssize(_mTooltipList) < kTooltipCount) {
        const Ref<SceneObject> copy = _mTooltip->Object()->Clone(_mPanel->Object());
        copy->SetLocalScale(kOne);
        _mTooltipList.push_back(copy->GetComponent<uScaleBGLabel>());
    }
    if (!uiCamera) uiCamera = Camera::ForLayer(Object()->Layer());
    Init_Great();
}

void uTutorialUI::Init_Great() {
    Debug::Log("Init_Great");
    if (mPopGreat) return;
    mPopGreat = InstantiateUnder<uPopGreat>("prefabUI/Tutorial/prPopGreat", _TransGreatParent);
    mPopGreat->SetActive(false);
}

void uTutorialUI::FadeIn() {
    // Stops a fade that is still running, or two tweens would write the panel's alpha at once.
    tweenAlert.Kill();
    _mPanel->SetAlpha(0);
    tweenAlert = Tween::Alpha(_mPanel, 1, kFadeInSeconds).OnComplete({this, [this] { _mPanel->SetAlpha(1); }});
}

void uTutorialUI::HideUI() {
    for (const auto& object :
         {_CommonDim, _mMessageBox._mRoot, _mCursor, _mDim, _mMoveCursorAniCtrl->Object(), _mSkip, _mLock})
        object->SetActive(false);
    _mTooltip->Close();
    _mManager->UnLockCameraEvent();
}

void uTutorialUI::ShowCursor(AnchorTypes aAnchor, float aX, float aY) {
    ShowAt(_mCursor, aAnchor, aX, aY);
    // Has to follow the line above: the dim is made transparent only if the cursor is already
    // active.
    ShowCommonDim();
    _mManager->LockCameraEvent();
}

void uTutorialUI::HideCursor() {
    _mCursor->SetActive(false);
    _CommonDim->SetActive(false);
    _mManager->UnLockCameraEvent();
}

void uTutorialUI::ShowMessageBox(AnchorTypes aAnchor, float aX, float aY, std::string_view aKey, Action aCallback) {
    sMGRGameSound::Instance()->PlayUISnd("Ui_Lobby_3006", kOpenVolume);
    ShowCommonDim();
    ShowAt(_mMessageBox._mRoot, aAnchor, aX, aY);
    // Both objects are reset here because SetCheckMessageBox and SetActiveCollMessageBox switch
    // them while the box is up, and the next message would inherit their state.
    _mMessageBox._mAlert->SetActive(true);
    _mMessageBox._mObjClick->SetActive(false);

    const std::string text = TextOrKey(aKey);
    _mMessageBox._Label->Open({this, &uTutorialUI::callbackCloseMsgBox});
    _mMessageBox._Label->SetText(text);
    _mMessageBox._mCallBack = std::move(aCallback);
    _SFGSubject->SetText(text);
    _mManager->LockCameraEvent();
}

void uTutorialUI::HideMessageBox() {
    _CommonDim->SetActive(false);
    _mMessageBox._Label->Close();
    _mManager->UnLockCameraEvent();
}

void uTutorialUI::OnClick_MessageBox() {
    // A second tap during the closing neither closes again nor repeats the sound. The dim and the
    // touch lock stay until HideMessageBox.
    if (_mMessageBox._Label->isClosing()) return;
    _mMessageBox._Label->Close();
    sMGRGameSound::Instance()->PlayUISnd("Ui_Lobby_3005", kCloseVolume);
}

void uTutorialUI::callbackCloseMsgBox() {
    _mMessageBox._mCallBack();
}

void uTutorialUI::SetActiveCollMessageBox(bool abActive) {
    _mMessageBox._mObjClick->SetActive(abActive);
}

void uTutorialUI::SetCheckMessageBox() {
    _mMessageBox._mAlert->SetActive(false);
}

Ref<uScaleBGLabel> uTutorialUI::ShowTooltip(AnchorTypes aAnchor, Vector2 aPosition, ToolTipTypes aType,
                                            std::string_view aKey) {
    // The counter starts at -1, so the first tooltip takes label 0 and the sixth label 5. A
    // seventh call raises it to 6 and returns empty; the raise stays, to be undone by HideTooltip.
    ++TolltipUseCnt;
    if (TolltipUseCnt < 0 || TolltipUseCnt >= std::ssize(_mTooltipList)) return {};
    const Ref<uScaleBGLabel> label = _mTooltipList[TolltipUseCnt];
    const TooltipLook look = LookOf(aType);
    const Ref<Sprite> back = label->SpriteBG();
    back->SetSpriteName(look.sprite);
    back->flip = look.flip;
    extentionTransform::SetLocalPositionY(back->Object(), look.y);
    OpenTooltip(*label, aAnchor, aPosition, aKey);
    return label;
}

// Hide in reverse order of showing, as the counter does not know which label was closed. With
// labels 0 and 1 open, hiding 0 would make the next ShowTooltip take label 1 while it is still in
// use.
void uTutorialUI::HideTooltip(const Ref<uScaleBGLabel>& aLabel) {
    --TolltipUseCnt;
    if (aLabel) aLabel->Close();
}

void uTutorialUI::OpenTooltip(uScaleBGLabel& aLabel, AnchorTypes aAnchor, Vector2 aPosition, std::string_view aKey) {
    aLabel.Open();
    ShowAt(aLabel.Object(), aAnchor, aPosition.x, aPosition.y);
    aLabel.SetText(TextOrKey(aKey));
}

// Each call makes its own copy, so several locks can stand at once. The animation waits at its
// start, and is the handle that HideLock needs to play it or to remove the lock.
Ref<SpriteAnimation> uTutorialUI::ShowLcok(AnchorTypes aAnchor, float aX, float aY) {
    const Ref<SceneObject> lock = _mLock->Clone(_mLockPanel->Object());
    lock->SetLocalScale(kOne);
    ShowAt(lock, aAnchor, aX, aY);
    const auto animation = lock->GetComponent<SpriteAnimation>();
    animation->ResetToBeginning();
    animation->Pause();
    return animation;
}

void uTutorialUI::HideLock(const Ref<SpriteAnimation>& aLockAni, bool abPlay, Action aCallback) {
    const Ref<SceneObject> lock = aLockAni->Object();
    if (!abPlay) return lock->Destroy();
    aLockAni->Play();
    const auto sprite = lock->GetComponent<Sprite>();
    sprite->SetAlpha(1);
    // The fade starts after 0.6 s and lasts 0.5 s, so the lock goes and the callback runs about
    // 1.1 s after the call. Both are captured by value because this method has returned long
    // before.
    Tween::Alpha(sprite, 0, kLockFadeSeconds).After(kLockFadeDelay).OnComplete([lock, aCallback] {
        lock->Destroy();
        aCallback();
    });
}

void uTutorialUI::SetActiveLockPanel(bool abActive) {
    _mLockPanel->SetActive(abActive);
}

void uTutorialUI::ShowResource(AnchorTypes aAnchor, float aX, float aY, std::string_view aName) {
    // Names of the enum win over children of the same name. Cursor places and activates the moving
    // pointer, whereas Cursor_Down and Cursor_Up just change its clip and ignore the anchor, so
    // Cursor has to be shown before them.
    const auto type = ParseEnum<ResourceType>(aName);
    if (type == ResourceType::Cursor) {
        ShowAt(_mMoveCursorAniCtrl->Object(), aAnchor, aX, aY);
        _mMoveCursorAniCtrl->Play("Empty");
    } else if (type == ResourceType::Cursor_Down) {
        _mMoveCursorAniCtrl->Play("Up");
    } else if (type == ResourceType::Cursor_Up) {
        _mMoveCursorAniCtrl->Play("Down");
    } else if (type == ResourceType::Cursor_Left) {
        ShowAt(_mLeftCursor, aAnchor, aX, aY);
        _mLeftCursorAniCtrl->Play("Start");
    } else if (const auto child = aName.empty() ? nullptr : Object()->Find(aName)) {
        ShowAt(child, aAnchor, aX, aY);
    }
}

void uTutorialUI::HideResource(std::string_view aName) {
    const auto type = ParseEnum<ResourceType>(aName);
    if (type == ResourceType::Cursor_Left) {
        _mLeftCursorAniCtrl->Play("Empty");
        // The left cursor has its own object; the other enum names share the moving pointer, so
        // hiding one of them hides it for all.
        _mLeftCursor->SetActive(false);
    } else if (type) {
        _mMoveCursorAniCtrl->Play("Empty");
        _mMoveCursorAniCtrl->SetActive(false);
    } else if (const auto child = aName.empty() ? nullptr : Object()->Find(aName)) {
        child->SetActive(false);
    }
}

void uTutorialUI::SetSkipPosition(float aX, float aY) {
    _mSkip->SetActive(true);
    _mSkip->SetLocalPosition({aX, aY, 0});
}

void uTutorialUI::HideSkip() {
    _mSkip->SetActive(false);
}

void uTutorialUI::OnClick_Skip() {
    _mManager->OpenSkipPopup();
}

void uTutorialUI::ShowSFGSubject(bool abShow) {
    abShow ? _SFGSubject->Open() : _SFGSubject->Close();
}

std::string uTutorialUI::GetSfgSubject() const {
    return _SFGSubject->Text();
}

void uTutorialUI::PopGreat(Vector3 aLocalPosition) {
    mPopGreat->Initialize(aLocalPosition);
}

void uTutorialUI::PopGreat_CursorPos() {
    _mMessageBox._Label->Great();
}

// Opens the template itself and leaves the counter alone, so HideUI closes it and not HideTooltip.
void uTutorialUI::ShowTooltipForTool(AnchorTypes aAnchor, float aX, float aY, std::string_view aKey) {
    OpenTooltip(*_mTooltip, aAnchor, {aX, aY}, aKey);
}

void uTutorialUI::ShowLockForTool(AnchorTypes aAnchor, float aX, float aY) {
    ShowAt(_mLock, aAnchor, aX, aY);
}

Vector3 uTutorialUI::AnchorToWorldPosition(AnchorTypes aAnchor, float aX, float aY) {
    if (!uiCamera) return kZero;
    mRect = uiCamera->PixelRect();
    Vector2 pixel(AnchorX(aAnchor, mRect) + aX, AnchorY(aAnchor, mRect) + aY);
    // Halves go to the even pixel: 960.5 becomes 960 and 961.5 becomes 962.
    if (uiCamera->orthographic) pixel = glm::roundEven(pixel);
    return uiCamera->ScreenToWorldPoint({pixel, 0});
}

// The offset is added after the conversion because it is in panel units, not pixels. The anchor is
// rounded and the offset cut towards zero: an anchor at (-640.4, 360.5) with offset (10.7, -20.7)
// gives (-640, 360) + (10, -20) = (-630, 340).
Vector3 uTutorialUI::AnchorToUIPosition(AnchorTypes aAnchor, float aX, float aY) {
    const Vector3 local = _mPanel->Object()->WorldToLocal(AnchorToWorldPosition(aAnchor, 0, 0));
    return {glm::roundEven(Vector2(local)) + glm::trunc(Vector2(aX, aY)), local.z};
}

// Undoes AnchorToUIPosition by moving a helper object to the anchor and reading the point in its
// local space: with the anchor at (-640, 360), (-630, 340) gives (10, -20). This needs the helper
// to sit directly under the panel, without scale or rotation of its own.
Vector3 uTutorialUI::UIToAnchorPosition(AnchorTypes aAnchor, Vector3 aPosition) {
    _TempObj->SetLocalPosition(AnchorToUIPosition(aAnchor, 0, 0));
    return _TempObj->WorldToLocal(_mPanel->Object()->LocalToWorld(aPosition));
}

void uTutorialUI::ShowCommonDim() {
    const auto shade = _CommonDim->GetComponent<Sprite>();
    // Read once, while the stored value is still negative. The next line may set the sprite to 0,
    // and a later reading would take that for the template's alpha.
    if (mCommonDimAlpha < 0) mCommonDimAlpha = shade->Alpha();
    shade->SetAlpha(_mCursor->IsActiveSelf() ? 0 : mCommonDimAlpha);
    _CommonDim->SetActive(true);
}

// The result is in panel coordinates but is set as a local position, so the object's parent has to
// share the panel's origin and scale.
void uTutorialUI::ShowAt(const Ref<SceneObject>& aObject, AnchorTypes aAnchor, float aX, float aY) {
    aObject->SetActive(true);
    aObject->SetLocalPosition(AnchorToUIPosition(aAnchor, aX, aY));
}
