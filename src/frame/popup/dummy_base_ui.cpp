/*
 * Gives a panel its badges and its fades. `OnCreate` builds the badges hidden, and `UpdateBadge`
 * later passes them their counts, once a player manager exists. Both fades go through
 * `PrepareFade` and then `FadeTo`, and clear the tween handle at the end; only the fade out goes
 * on to `Close`.
 */
#include "frame/popup/dummy_base_ui.h"

#include "account/player_manager.h"
#include "events/badge_icon.h"
#include "frame/attach.h"
#include "platform/scene/registry.h"
#include "platform/ui/collider.h"
#include "platform/ui/panel.h"

REGISTER_COMPONENT(uDummyBaseUI);

void uDummyBaseUI::OnCreate() {
    if (!_mBasePanel) _mBasePanel = GetComponent<Panel>();
    for (const BadgeUIData& data : _mBadgeDatas) CreateBadge(data);
}

void uDummyBaseUI::CreateBadge(const BadgeUIData& aData) {
    const Ref<uBadgeIcon> icon = InstantiateUnder<uBadgeIcon>("prefabUI/Util/prBadge2", aData._mPos);
    if (!icon) return;
    icon->init(aData._mForm, aData._mType, aData._mObjExts);
    _mBadgeList.push_back(icon);
    icon->SetActive(false);
}

void uDummyBaseUI::UpdateBadge() {
    if (!sMGRPlayer::Check()) return;
    for (const auto& icon : _mBadgeList) icon->SetCnt(sMGRPlayer::Instance()->GetBadgeCount(icon->BadgeType()));
}

void uDummyBaseUI::Open() {
    Debug::Log("Open UI");
}

void uDummyBaseUI::FadeIn(float time) {
    PrepareFade(true);
    if (_mBasePanel) _mBasePanel->SetAlpha(0);
    tweenFadeInOut = FadeTo(1, time).OnComplete({this, &uDummyBaseUI::_EndofFadeIn});
}

void uDummyBaseUI::FadeOut(float time) {
    PrepareFade(false);
    tweenFadeInOut = FadeTo(0, time).OnComplete({this, &uDummyBaseUI::_EndofFadeOut});
}

void uDummyBaseUI::PrepareFade(bool abTouchable) {
    if (!_mBasePanel) _mBasePanel = GetComponent<Panel>();
    if (!_mBoxColl) _mBoxColl = GetComponent<Collider>();
    if (_mBoxColl) _mBoxColl->SetEnabled(abTouchable);
    // Ends the earlier fade without its completion, so a fade in that interrupts a fade out is not
    // followed by `Close`.
    tweenFadeInOut.Kill();
}

Tween uDummyBaseUI::FadeTo(float afAlpha, float afSeconds) const {
    // Without a panel an empty interval of the same length stands in, so the completion still runs
    // and `FadeOut` still reaches `Close`.
    const Tween fade = _mBasePanel ? Tween::Alpha(_mBasePanel, afAlpha, afSeconds) : Tween::Interval(*this, afSeconds);
    return fade.OnFixedStep();
}

void uDummyBaseUI::_EndofFadeIn() {
    tweenFadeInOut = nullptr;
}

void uDummyBaseUI::_EndofFadeOut() {
    tweenFadeInOut = nullptr;
    Close();
}
