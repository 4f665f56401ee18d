/*
 * Drives the end-turn button and its countdown, the turn counter, the maintenance clock and the
 * tribe badges. SetTurnEndType selects one of three button looks, and both the press state and the
 * countdown are drawn through that selected look. A hurry-up that arrives while there is no button
 * is reserved with a timestamp, and the turn-in routine starts what remains of it once the button
 * faces the player. Clicks are handed on to the UI controller.
 */
#include "battleview/hud/ingame_button_ui.h"

#include "account/ui_controller.h"
#include "battle/event_manager.h"
#include "battle/model/card_world.h"
#include "battle/model/game_manager.h"
#include "battleview/input/game_touch.h"
#include "frame/custom_color.h"
#include "frame/sound/game_sound.h"
#include "frame/system_manager.h"
#include "frame/widgets/ui_util.h"
#include "platform/scene/game_time.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/sprite.h"
#include "platform/ui/sprite_animation.h"

REGISTER_COMPONENT(uIngameButtonUI);

namespace {

constexpr float kTurnInSeconds = 0.5f, kEdgeOnDegrees = 90;
constexpr float kTickFadeSeconds = 0.5f, kGlowSpeed = 10;
constexpr float kBellPauseSeconds = 3;
constexpr int kMaxBadges = 3, kBadgeWidth = 86, kBadgeMargin = 108, kBareTribeWidth = 100;

// Looks may lack some of their parts, so a missing one is skipped.
template <class Part>
void ShowIfPresent(const Part& aPart, bool abShown) {
    if (aPart) aPart->SetActive(abShown);
}

}  // namespace

void uIngameButtonUI::uTurnEndButton::SetShown(bool abShown) const {
    _ObjButton->SetActive(abShown);
    ShowIfPresent(_WidgetWarning, abShown);
}

// At most one overlay shows: the pressed object, the normal bar or the pressed bar. With neither
// flag set all three are hidden.
void uIngameButtonUI::uTurnEndButton::SetLook(bool abPressed, bool abCounting) const {
    ShowIfPresent(_ObjButton_Press, abPressed && !abCounting);
    ShowIfPresent(_ProgressBarTurn, abCounting && !abPressed);
    ShowIfPresent(_ProgressBarTurn_Press, abCounting && abPressed);
}

// Both bars and both labels are written, so pressing or releasing in mid-countdown reveals a
// current value. Seconds round to the nearest whole number: 4.4 reads "4" and 4.6 reads "5".
void uIngameButtonUI::uTurnEndButton::ShowCountdown(float afFraction, float afSeconds, float afGlow) const {
    for (const auto& bar : {_ProgressBarTurn, _ProgressBarTurn_Press}) {
        if (bar) bar->SetValue(afFraction);
    }
    for (const auto& label : {_LabelRemainTime, _LabelRemainTime_Press}) {
        if (label) label->SetText(std::to_string(std::lround(afSeconds)));
    }
    if (_WidgetWarning) _WidgetWarning->SetAlpha(std::max(afGlow, 0.0f));
}

void uIngameButtonUI::uTurnEndButton::HideCountdown() const {
    ShowIfPresent(_ProgressBarTurn, false);
    ShowIfPresent(_ProgressBarTurn_Press, false);
    if (_WidgetWarning) _WidgetWarning->SetAlpha(0);
}

void uIngameButtonUI::Init() {
    DisableTribe(0);
    ClearHurryUpTime();
}

void uIngameButtonUI::Clear() {
    ClearHurryUpTime();
    StopAllRoutines();
}

// The end-turn button

void uIngameButtonUI::SetTurnEndType(E_TURN_END aeTurnEndType) {
    using enum E_TURN_END;
    Debug::Log("SetTurnEndType : " + EnumName(meTurnEndType) + " => " + EnumName(aeTurnEndType));
    // Repeating the current type changes nothing, so a running turn-in or countdown is not
    // disturbed. The new type is stored before the next check, so eTE_NONE is remembered although
    // the button keeps its present look.
    if (std::exchange(meTurnEndType, aeTurnEndType) == aeTurnEndType) return;
    if (aeTurnEndType == eTE_NONE || !IsEnumMember(aeTurnEndType)) return;

    mSelectTurnEnd = nullptr;
    for (const auto& [type, look] : {std::pair{eTE_ENEMY, &_TurnEndEnemy}, std::pair{eTE_PLAYER, &_TurnEndPlayer},
                                     std::pair{eTE_PLAYER_ENABLE, &_TurnEndPlayerEnable}}) {
        look->SetShown(type == aeTurnEndType);
        if (type == aeTurnEndType) mSelectTurnEnd = look;
    }

    // eTE_EMPTY matches none of the looks. Clearing here also drops a reserved hurry-up, so a
    // reservation meant for the next button has to be made after this call.
    if (!mSelectTurnEnd) {
        _TransTurnPivot->SetActive(false);
        ClearHurryUpTime();
        mCoShowTurnendbutton.Stop();
        return;
    }
    RefreshTurnEndLook();
    // A pivot that is already active swaps its look in place, without turning in again.
    if (!_TransTurnPivot->IsActiveSelf()) mCoShowTurnendbutton = StartRoutine(CoShowTurnEndButton(kTurnInSeconds));
}

void uIngameButtonUI::RefreshTurnEndLook() {
    if (!mSelectTurnEnd) return;
    // The enemy's look is never drawn as pressed, even while the button is held.
    mSelectTurnEnd->SetLook(mbIsTurnEndPress && mSelectTurnEnd != &_TurnEndEnemy, mbIsTurnHurryUp);
}

// Turns the pivot from edge-on to facing: after 0.125 s of 0.5 s the angle is 90 - 0.125 * 90 /
// 0.5 = 67.5 degrees.
Routine uIngameButtonUI::CoShowTurnEndButton(float afRotateTime) {
    _TransTurnPivot->SetActive(true);
    Vector3 angles = _TransTurnPivot->LocalEuler();
    for (float elapsed = 0; elapsed < afRotateTime; elapsed += Time::Delta()) {
        angles.y = kEdgeOnDegrees - elapsed * kEdgeOnDegrees / afRotateTime;
        _TransTurnPivot->SetLocalEuler(angles);
        co_await NextFrame();
    }
    // The last frame of the loop stops short of zero, so the final angle is set exactly.
    angles.y = 0;
    _TransTurnPivot->SetLocalEuler(angles);
    ApplyHurryUpTime();
}

// The press is remembered under every type, so a player look that appears while the button is held
// starts out pressed.
void uIngameButtonUI::SetTurnEndPress(bool abPressed) {
    mbIsTurnEndPress = abPressed;
    if (meTurnEndType == E_TURN_END::eTE_PLAYER || meTurnEndType == E_TURN_END::eTE_PLAYER_ENABLE) RefreshTurnEndLook();
}

// The hurry-up

void uIngameButtonUI::SetHurryUpTime(float afHurryUpTime) {
    // The timestamp lets ApplyHurryUpTime subtract the wait. A later reservation replaces an
    // earlier one.
    if (meTurnEndType == E_TURN_END::eTE_NONE || meTurnEndType == E_TURN_END::eTE_EMPTY) {
        mfReserveHurryUpTime = afHurryUpTime;
        mfReserveSaveTime = Time::Now();
        return;
    }
    sMGRGameSound::Instance()->PlayUISndLoop(*this, "Ui_Ingame_2017");
    mbIsTurnHurryUp = true;
    // Without this stop, two countdowns would write to the same bars.
    mCoHurryUpTime.Stop();
    RefreshTurnEndLook();
    mCoHurryUpTime = StartRoutine(CoHurryUpTime(afHurryUpTime));
}

// If 20 seconds were reserved and the button has turned in 3 seconds later, 17 are started. A
// reservation that ran out during the wait starts nothing. The reserve is not reset here;
// mbIsTurnHurryUp keeps it from being applied twice until ClearHurryUpTime wipes both.
void uIngameButtonUI::ApplyHurryUpTime() {
    if (mbIsTurnHurryUp || mfReserveHurryUpTime <= 0) return;
    const float remaining = mfReserveHurryUpTime - static_cast<float>(Time::Now() - mfReserveSaveTime);
    if (remaining > 0) SetHurryUpTime(remaining);
}

// The selected look is read anew each frame, so the countdown carries on when the look changes.
// With 4 of 10 seconds used, the bar stands at 0.6 and the label at "6". The sine is negative for
// half of each cycle, which ShowCountdown clamps to a dark pause between glows. A time of zero
// skips the loop, and with it the division.
Routine uIngameButtonUI::CoHurryUpTime(float afHurryUpTime) {
    for (float used = 0; mSelectTurnEnd && used < afHurryUpTime; used += Time::RealDelta()) {
        mSelectTurnEnd->ShowCountdown(1 - used / afHurryUpTime, afHurryUpTime - used, std::sin(kGlowSpeed * used));
        co_await NextFrame();
    }
    if (mSelectTurnEnd) mSelectTurnEnd->ShowCountdown(0, 0, 0);
}

// Ends a running countdown and forgets a reserved one. All three looks are reset because the
// selected one may have changed while the time ran.
void uIngameButtonUI::ClearHurryUpTime() {
    sMGRGameSound::Instance()->PlayUISndLoop_FadeOut(*this, kTickFadeSeconds);
    mbIsTurnHurryUp = false;
    mCoHurryUpTime.Stop();
    mfReserveHurryUpTime = 0;
    mfReserveSaveTime = 0;
    for (const auto* look : {&_TurnEndEnemy, &_TurnEndPlayer, &_TurnEndPlayerEnable}) look->HideCountdown();
}

// Buttons

void uIngameButtonUI::OnClick_EndTurnButton() {
    sMGRUIController::Instance()->PushEndTurnButton();
}

void uIngameButtonUI::OnClick_OptionButton() {
    sMGRGameSound::Instance()->PlayUISnd("Ui_Common_1001");
    sMGRUIController::Instance()->PushOptionButton();
}

void uIngameButtonUI::OnClick_LogButton() {
    sMGRUIController::Instance()->PushLogButton();
}

void uIngameButtonUI::OnClick_Tribe() {
    sMGRUIController::Instance()->PushTribeButton();
}

// Counters

void uIngameButtonUI::SetLeftTurn(int aiLeftTurn, bool abIsFever) {
    _ObjLeftTurn->SetActive(aiLeftTurn > 0);
    _LabelLeftTurnCount->SetText(std::to_string(aiLeftTurn));
    _LabelLeftTurn->SetColor(abIsFever ? CustomColor::LeftTurnFever : CustomColor::LeftTurnNormal);
}

// Both routines are stopped first, so a repeated call restarts the clock with the new time.
// Switching off also closes the tooltip, which may still be held open.
void uIngameButtonUI::SetInspectionTime(bool abIsFlag, int aiTime) {
    mCoInspectionBell.Stop();
    mCoInspectionTime.Stop();
    _ObjInspection->SetActive(abIsFlag);
    if (!abIsFlag) return _ObjInspectionTooltip->SetActive(false);
    mCoInspectionBell = StartRoutine(CoInspectionBell());
    mCoInspectionTime = StartRoutine(CoInspectionTime(aiTime));
}

Routine uIngameButtonUI::CoInspectionBell() {
    for (;;) {
        _SpriteInspectionBell->ResetToBeginning();
        co_await Seconds(kBellPauseSeconds);
    }
}

// Whole elapsed seconds are taken off: 125 seconds start as "02:05", and after 59.9 seconds 66 are
// left, shown as "01:06". A time of zero or less leaves for the title at once.
Routine uIngameButtonUI::CoInspectionTime(int aiTime) {
    for (double elapsed = 0;; elapsed += Time::Delta()) {
        const int left = std::max(aiTime - static_cast<int>(elapsed), 0);
        _LabelInspectionTime->SetText(Format("{0:D2}:{1:D2}", left / 60, left % 60));
        if (left == 0) break;
        co_await NextFrame();
    }
    // Reached only when the clock runs out, since SetInspectionTime stops this routine when it is
    // switched off.
    sMGRGame::Instance()->Touch()->SetIsGameRaycast(false);
    sMGREvent::Instance()->Clear();
    sMGRSystem::Instance()->ChangeTossScene(sMGRSystem::GetTitleSceneName());
}

// Tribe badges

void uIngameButtonUI::RefreshTribe(int aiUserID) {
    sMGRCardWorld::Instance()->GetTribeCount(aiUserID, mTribeCountDic);
    int filled = 0;
    for (const auto& [tribe, count] : mTribeCountDic) {
        // Tribes below the threshold get no badge, and once the slots are full the rest are
        // dropped in the map's order.
        if (count < _DEFINE::siTribeApplyCount || filled == std::ssize(_TribeInfoArray)) continue;
        SetTribeInfo(_TribeInfoArray[filled++], tribe);
    }
    // The number filled is also the index of the first unused slot, so badges left from an earlier
    // refresh disappear.
    DisableTribe(filled);
}

void uIngameButtonUI::SetTribeInfo(const uTribeInfo& aTribeInfo, int aiTribe) {
    aTribeInfo._Obj->SetActive(true);
    aTribeInfo._SpriteIcon->SetSpriteName(uUIUtil::GetCardRaceIconName(aiTribe));
    aTribeInfo._SpriteBack->SetColor(uUIUtil::GetCardRaceIconBGColor(aiTribe));
}

void uIngameButtonUI::DisableTribe(int aiTribeCount) {
    if (_SpriteTribeBack) _SpriteTribeBack->SetWidth(static_cast<float>(GetTribeBackWidth(aiTribeCount)));
    for (int i = aiTribeCount; i < std::ssize(_TribeInfoArray); ++i) _TribeInfoArray[i]._Obj->SetActive(false);
}

// Two badges give 86 * 2 + 108 = 280. Any count outside 1 to 3 gives the bare width of 100.
int uIngameButtonUI::GetTribeBackWidth(int aiTribeCount) {
    return aiTribeCount >= 1 && aiTribeCount <= kMaxBadges ? kBadgeWidth * aiTribeCount + kBadgeMargin
                                                           : kBareTribeWidth;
}
