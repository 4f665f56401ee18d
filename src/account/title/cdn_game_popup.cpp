/*
 * Runs a timed dice game on two state machines, one for the play and one for the dice.
 * SetGameState switches the panels and starts the timer routine, while press and release take the
 * dice from stop to loop to roll. A second routine waits for the roll's clip, frees the dice and
 * adds the face to the score. When time runs out, the timer itself moves the play to the restart
 * state.
 */
#include "account/title/cdn_game_popup.h"

#include "platform/anim/clip_player.h"
#include "platform/core/random.h"
#include "platform/render/particle_system.h"
#include "platform/scene/game_time.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"

REGISTER_COMPONENT(uCDNGamePopup);

using enum uCDNGamePopup::E_GAME_STATE;
using enum uCDNGamePopup::E_DICE_STATE;

namespace {

constexpr float kRollFadeSeconds = 0.1f;

}  // namespace

void uCDNGamePopup::Initialize() {
    Open();
    SetGameState(eGS_FIRST);
}

void uCDNGamePopup::StopRestart() {
    mbIsStopRestart = true;
    // In a running play the flag is enough: SetGameState reads it when time runs out and shows the
    // game-over panel instead of restart.
    if (meGameState != eGS_RESTART) return;
    ObjRestart->SetActive(false);
    ObjGameOver->SetActive(true);
}

void uCDNGamePopup::OnClick_Game() {
    if (!mbIsStopRestart && (meGameState == eGS_FIRST || meGameState == eGS_RESTART)) SetGameState(eGS_GAME);
}

void uCDNGamePopup::OnPress_Game() {
    if (meGameState == eGS_GAME) PressDice();
}

void uCDNGamePopup::OnRelease_Game() {
    if (meGameState == eGS_GAME) ReleaseDice();
}

void uCDNGamePopup::SetGameState(E_GAME_STATE aState) {
    if (std::exchange(meGameState, aState) == aState) return;
    // Ends any timer still running. At time-out this is reached from CoGameTime's last statement,
    // so that routine has nothing left to do.
    std::exchange(mCoGameTime, nullptr).Stop();
    switch (aState) {
        case eGS_NONE: break;
        case eGS_FIRST:
            ObjFirstStart->SetActive(true);
            SetScore(0);
            SetTime(0);
            break;
        case eGS_RESTART: (mbIsStopRestart ? ObjGameOver : ObjRestart)->SetActive(true); break;
        case eGS_GAME:
            ObjFirstStart->SetActive(false);
            ObjRestart->SetActive(false);
            SetScore(0);
            SetTime(sfGameTime);
            // Faces start at 1, so -1 matches none and the first roll cannot count as a repeat.
            miLastDiceNumber = -1;
            mCoGameTime = StartRoutine(CoGameTime(sfGameTime));
            break;
    }
}

void uCDNGamePopup::SetScore(int aiScore) {
    miCurrScore = aiScore;
    miHighScore = std::max(miHighScore, aiScore);
    LabelCurrScore->SetText(std::to_string(miCurrScore));
    LabelHighScore->SetText(std::to_string(miHighScore));
}

void uCDNGamePopup::SetAddScore(int aiFace) {
    // Stores the new face and compares it with the old one in one step. Rolling 4, 4, 4 scores 4 +
    // 8 + 8 = 20.
    const bool isRepeat = std::exchange(miLastDiceNumber, aiFace) == aiFace;
    SetScore(miCurrScore + (isRepeat ? 2 * aiFace : aiFace));
}

void uCDNGamePopup::SetTime(float afSeconds) {
    LabelTime->SetText(Format("{0:F2}", afSeconds));
}

Routine uCDNGamePopup::CoGameTime(float afSecondsLeft) {
    // Subtracts before testing, so the label is not given a negative time.
    while ((afSecondsLeft -= Time::Delta()) > 0) {
        SetTime(afSecondsLeft);
        co_await NextFrame();
    }
    // Dice still held at time-out are rolled, and their face is added when the clip ends, after
    // the play is over.
    ReleaseDice();
    SetTime(0);
    SetGameState(eGS_RESTART);
}

void uCDNGamePopup::PressDice() {
    // A press during a roll is ignored until CoAniEndCheck sets the dice back to stop.
    if (meDiceState != eDS_STOP) return;
    meDiceState = eDS_LOOP;
    AniDice->Play(strAniLoopName);
    particleDiceLoop->Play();
}

void uCDNGamePopup::ReleaseDice() {
    if (meDiceState != eDS_LOOP) return;
    meDiceState = eDS_ROLL;
    const int index = Random::Range(0, static_cast<int>(strAniNameArray.size()));
    AniDice->CrossFade(strAniNameArray.at(index), kRollFadeSeconds);
    particleDiceLoop->Stop();
    particleDiceStop->Play();
    // Index 2 plays the third clip and scores 3.
    StartRoutine(CoAniEndCheck(strAniNameArray[index], index + 1));
}

Routine uCDNGamePopup::CoAniEndCheck(std::string astrAniName, int aiFace) {
    const double end = Time::Now() + AniDice->Length(astrAniName);
    while (Time::Now() <= end) co_await NextFrame();
    meDiceState = eDS_STOP;
    SetAddScore(aiFace);
}
