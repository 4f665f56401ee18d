/*
 * Runs the dice button and turns the moment of release into a low or high step. While a roll is
 * on, a looping clip moves _fGauge and the advice alphas, and CoRollSprite copies them to the
 * sprites each frame. SetDicePress is the one switch for clip, routines and sound; opening,
 * closing, pressing, releasing and a changed preference all end up there or in DiceRollGauge. On
 * release the roll is stopped first, and the gauge value left behind is compared with Threshold.
 */
#include "battleview/hud/dice_roll_ui.h"

#include "account/player_manager.h"
#include "account/ui_controller.h"
#include "battle/model/game_manager.h"
#include "battle/processor/game_event_processor.h"
#include "frame/constants_battle.h"
#include "frame/sound/game_sound.h"
#include "platform/anim/clip_player.h"
#include "platform/scene/game_time.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/tutorial_ui.h"

REGISTER_COMPONENT(uDiceRollUI);

namespace {

/// Where the high step begins while the player's dice are weighted low.
constexpr float kWeightedThreshold = 0.9f;
constexpr float kIdleAlpha = 0.6f;
constexpr float kScriptedStopDelay = 0.1f;
/// Angles on the gauge, against the clock from the top: its low end is at 90, and its high end 180 further round.
constexpr float kLowEndDegrees = 90, kSweepDegrees = 180;

}  // namespace

// Places the boundary mark from the threshold: 0.5 turns it to 90 - 90 = 0 degrees, the top of the
// gauge, and 0.9 to 90 - 162 = -72.
void uDiceRollUI::Open(const std::string& astrDiceSkinImage) {
    _SpriteDice->SetSpriteName(astrDiceSkinImage);
    // Nothing weights the dice while they are open, as the champion stands still.
    _TransBoundary->SetLocalEuler({0, 0, kLowEndDegrees - kSweepDegrees * Threshold()});
    const Ref<uGameEventProcessor> processor = sMGR_aEventHub::GameProcessor();
    if (processor && processor->GetProcessorType() == E_PROCESSOR_TYPE::ePT_SFG_PILOT) {
        if (const auto overlay = sMGRTutorial::Instance()->TutorialUI()) overlay->ShowSFGSubject(true);
    }
    Open();
}

void uDiceRollUI::Open() {
    SetActive(true);
    // A time-out may have closed the panel under the player's finger.
    ShowPressed(false);
    // With auto dice the gauge sweeps from the start, without waiting for a press.
    sMGRPlayer::GetInGameAutoDice() ? SetDicePress(true) : DiceRollGauge(false);
}

void uDiceRollUI::Close() {
    SetActive(false);
    SetDicePress(false);
}

void uDiceRollUI::ChangeDiceType() {
    SetDicePress(sMGRPlayer::GetInGameAutoDice());
}

void uDiceRollUI::SetLeftTurn(int aiLeftTurn, bool abIsFever) {
    _ObjLeftTurn->SetActive(abIsFever);
    _LabelLeftTurn->SetText(LocalText("guide_turn_fever", aiLeftTurn));
}

void uDiceRollUI::SetDicePress(bool abIsRoll) {
    // Both are stopped whichever way the switch goes, so a second start cannot leave two sets of
    // routines drawing.
    mCoRollAlpha.Stop();
    mCoRollSprite.Stop();
    DiceRollGauge(abIsRoll);
    if (!abIsRoll) return sMGRGameSound::Instance()->PlayUISndLoop_FadeOut(*this, kFadeSeconds);
    sMGRGameSound::Instance()->PlayUISndLoop(*this, "Ui_Ingame_2003");
    mCoRollAlpha = StartRoutine(CoRollAlpha());
    mCoRollSprite = StartRoutine(CoRollSprite());
}

void uDiceRollUI::DiceRollGauge(bool abIsRoll) {
    _WidgetDice->SetAlpha(abIsRoll ? 1 : kIdleAlpha);
    // Starts transparent because CoRollAlpha fades it in over half a second.
    _WidgetRoll->SetAlpha(0);
    _WidgetRoll->SetActive(abIsRoll);
    if (!abIsRoll) return _AniRoll->Stop();
    _AniRoll->Play();
    // Or a very short press would send where the last roll stopped.
    _AniRoll->Evaluate();
}

Routine uDiceRollUI::CoRollAlpha() {
    for (float elapsed = 0; elapsed < kFadeSeconds;) {
        elapsed += Time::Delta();
        _WidgetRoll->SetAlpha(std::min(elapsed / kFadeSeconds, 1.0f));
        co_await NextFrame();
    }
}

void uDiceRollUI::DrawGauge() {
    // Each sprite covers half the range. A gauge of 0.7 fills the left one fully and the right one
    // to 0.2 / 0.5 = 0.4.
    _SpriteGaugeLeft->SetFillAmount(std::clamp(_fGauge, 0.0f, kHalf) / kHalf);
    _SpriteGaugeRight->SetFillAmount(std::clamp(_fGauge - kHalf, 0.0f, kHalf) / kHalf);
    _SpriteAdviceLeft->SetAlpha(_fAlphaLeft);
    _SpriteAdviceRight->SetAlpha(_fAlphaRight);
}

Routine uDiceRollUI::CoRollSprite() {
    // Has no end of its own; it runs until mCoRollSprite is stopped.
    for (;;) {
        DrawGauge();
        co_await NextFrame();
    }
}

Routine uDiceRollUI::CoRollSprite_Callback(float afStopGauge, Action aCallback) {
    co_await Seconds(kScriptedStopDelay);
    // The gauge runs from 0 to 1, so a stop value above 1 would never be reached and the callback
    // never run. If the gauge is already past the value after the delay, the callback runs at
    // once.
    while (_fGauge < afStopGauge) {
        DrawGauge();
        co_await NextFrame();
    }
    aCallback();
}

void uDiceRollUI::ShowPressed(bool abPressed) {
    _ObjNormal->SetActive(!abPressed);
    _ObjPress->SetActive(abPressed);
}

void uDiceRollUI::OnPress_DiceRoll() {
    // With auto dice the roll is already on, and starting again would throw the sweep back.
    if (!sMGRPlayer::GetInGameAutoDice()) SetDicePress(true);
    ShowPressed(true);
}

void uDiceRollUI::OnRelease_DiceRoll() {
    // Must come before WantedStep, so that the gauge no longer moves when it is read.
    SetDicePress(false);
    ShowPressed(false);
    sMGRUIController::Instance()->SetDiceGauge(WantedStep());
}

int uDiceRollUI::WantedStep() const {
    // The boundary itself counts as high: exactly 0.5 gives step 2 with unweighted dice.
    return _fGauge < Threshold() ? kLowStep : kHighStep;
}

float uDiceRollUI::Threshold() const {
    return sMGRGame::Instance()->CheckGameStatus(E_GAME_VALUE::eGV_DICE_LOWER) ? kWeightedThreshold : kHalf;
}
