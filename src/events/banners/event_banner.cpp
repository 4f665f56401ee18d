/*
 * Turns through a list of event pictures, one page per picture. The timer in OnUpdate and the
 * swipe in OnDragEvent both end in TurnForward or TurnBack, which ask pageUI for the page. pageUI
 * holds ShowImagePage and StartDirection as callbacks for a picture at rest and for a slide. Init
 * has to run first, since it connects these and the touch events.
 */
#include "events/banners/event_banner.h"

#include "frame/sound/game_sound.h"
#include "frame/strings/global_string.h"
#include "frame/widgets/page_ui.h"
#include "frame/widgets/ui_util.h"
#include "platform/scene/game_time.h"
#include "platform/scene/registry.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/sprite.h"

REGISTER_COMPONENT(uEventBanner);

namespace {

/// In the interface camera's world units.
constexpr float kSwipeDistance = 0.17f;

}  // namespace

void uEventBanner::Init(std::vector<std::string> aNames) {
    resourceList = std::move(aNames);
    pageUI->Initialized(static_cast<int>(resourceList.size()), 1, {this, &uEventBanner::ShowImagePage});
    pageUI->SetDirection({this, &uEventBanner::StartDirection}, _mScrollTime);
    pageUI->ShowCurrentPage();
    _mTouchEvent.Init(this, Object()->GetOrAddComponent<EventTrigger>());
    // With one picture or none there is nothing to turn to.
    SetEnabled(resourceList.size() > 1);
}

std::string uEventBanner::GetSpriteName(std::string_view astrName) {
    // Every language but Korean gets the English picture: "spring" becomes "spring_kr" or
    // "spring_en".
    return Format(sMGRGlobalString::GetCurLangIdx() == E_LANGUAGE_MODE::eLM_KR ? "{0}_kr" : "{0}_en", astrName);
}

void uEventBanner::SetPicture(const Ref<Sprite>& aSprite, int aiPage) const {
    // A page outside the list leaves the sprite with the picture it had.
    if (aiPage >= 0 && aiPage < std::ssize(resourceList))
        uUIUtil::SetEventBannerImg(aSprite, uUIUtil::kEventAtlas, GetSpriteName(resourceList[aiPage]));
}

void uEventBanner::ShowSliding(bool abSliding) {
    _mObjBefore->SetActive(abSliding);
    _mObjAfter->SetActive(abSliding);
    _mObjCurrent->SetActive(!abSliding);
}

void uEventBanner::ShowImagePage(int aiPage) {
    SetPicture(_mObjCurrent, aiPage);
    ShowSliding(false);
}

void uEventBanner::StartDirection(int aiFrom, int aiTo) {
    SetPicture(_mObjBefore, aiFrom);
    SetPicture(_mObjAfter, aiTo);
    ShowSliding(true);
    // An earlier slide may still be moving these two sprites and would pull against the new one.
    BeforeTween.Kill();
    AfterTween.Kill();
    if (aiFrom == aiTo) return;
    // Only the page numbers decide. From 0 to 1 the old picture leaves to -525 and the new one
    // enters from 525; a wrap from 3 to 0 runs the other way.
    const bool forward = aiFrom < aiTo;
    BeforeTween = Slide(*_mObjBefore, kZero, forward ? _mDirectionLeftPos : _mDirectionRightPos);
    AfterTween = Slide(*_mObjAfter, forward ? _mDirectionRightPos : _mDirectionLeftPos, kZero);
}

Tween uEventBanner::Slide(const Sprite& aSprite, Vector3 aFrom, Vector3 aTo) const {
    aSprite.Object()->SetLocalPosition(aFrom);
    return Tween::MoveLocal(aSprite.Object(), aTo, _mScrollTime).Eased(_mEaseType);
}

void uEventBanner::TurnForward() {
    // Restarted on a swipe too, so the new picture gets its full viewing time.
    _mRemainTime = _mViewTime;
    if (!pageUI->RightPage(false)) pageUI->MovePage(0);
}

void uEventBanner::TurnBack() {
    _mRemainTime = _mViewTime;
    if (!pageUI->LeftPage(false)) pageUI->MovePage(pageUI->MaxPage() - 1);
}

void uEventBanner::OnUpdate() {
    if (_mRemainTime <= 0) return TurnForward();
    _mRemainTime -= Time::Delta();
}

void uEventBanner::OnDragEvent() {
    // Allows one turn per press, however far the finger goes on. A move of -0.2 turns forward and
    // 0.2 back, while exactly 0.17 does nothing yet.
    if (bPageMove || std::abs(_mTouchEvent.MoveDeltaX) <= kSwipeDistance) return;
    bPageMove = true;
    _mTouchEvent.MoveDeltaX < 0 ? TurnForward() : TurnBack();
}

void uEventBanner::OnClick_Banner() {
    sMGRGameSound::Instance()->PlayUISnd("Ui_Common_1001");
    // The page is an index into the names given to Init, so the manager must keep its events in
    // that order.
    if (_mManager) _mManager->OpenEvent(pageUI->CurrentPage());
}
