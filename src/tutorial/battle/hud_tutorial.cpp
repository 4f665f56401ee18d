/*
 * Runs the dice, the mulligan and the turn button of a scripted battle, with guidance at each
 * stage. A dice roll starts in SetDicePress, stops at the gauge planned for the current step, and
 * only then lets the button be touched; its release ends the guidance and reports the result. The
 * mulligan plays one group when it opens and the next once a card is picked. Ending the turn locks
 * the player's controls first and then sends the request.
 */
#include "tutorial/battle/hud_tutorial.h"

#include "account/ui_controller.h"
#include "battle/event_manager.h"
#include "battle/events/match_access.h"
#include "battle/processor/game_event_processor.h"
#include "battleview/cards/card.h"
#include "battleview/hud/game_ui_manager.h"
#include "frame/scene/base_scene.h"
#include "frame/sound/game_sound.h"
#include "platform/anim/clip_player.h"
#include "platform/scene/registry.h"
#include "platform/ui/collider.h"
#include "tutorial/tutorial_in_game.h"
#include "tutorial/tutorial_manager.h"

REGISTER_COMPONENT(uDiceRollUI_Tutorial);
REGISTER_COMPONENT(uMulliganUI_Tutorial);
REGISTER_COMPONENT(uIngameButtonUI_Tutorial);

namespace {

constexpr int kPickCardGroup = 1, kConfirmGroup = 2, kCardsLeftGroup = 99;

struct ScriptedRoll {
    int step;
    float stopGauge;
    int group;
};
// At step 16, for example, the gauge stops at 0.7 and group 16 then plays.
constexpr ScriptedRoll kRolls[] = {{3, 0.3f, 3}, {9, 0.3f, 9}, {16, 0.7f, 16}};

/// Null at a step that has none.
const ScriptedRoll* CurrentRoll() {
    const auto roll =
        std::ranges::find(kRolls, sMGRTutorial_InGame::Instance()->GetTutorialStep(), &ScriptedRoll::step);
    return roll == std::end(kRolls) ? nullptr : roll;
}

Ref<sMGRTutorial> Guide() {
    return sMGRTutorial::Instance();
}

}  // namespace

void uDiceRollUI_Tutorial::Open() {
    SetActive(true);
    SetDicePress(true);
}

void uDiceRollUI_Tutorial::SetDicePress(bool abIsRoll) {
    if (!abIsRoll) return StopRolling(kFadeSeconds);
    // Routines left from an earlier roll are stopped first, or two would drive the gauge at once.
    mCoRollAlpha.Stop();
    mCoRollSprite.Stop();
    sMGRGameSound::Instance()->PlayUISndLoop(*this, "Ui_Ingame_2003");
    DiceRollGauge(true);
    // The release reads the gauge, so a touch before the planned stop would report a value the
    // script does not expect. Callback_DiceRollStop switches the collider on again.
    _BoxCollider->SetEnabled(false);
    const ScriptedRoll* roll = CurrentRoll();
    mCoRollAlpha = StartRoutine(CoRollAlpha());
    // A step without an entry in kRolls passes 0 as its stop.
    mCoRollSprite = StartRoutine(
        CoRollSprite_Callback(roll ? roll->stopGauge : 0, {this, &uDiceRollUI_Tutorial::Callback_DiceRollStop}));
}

void uDiceRollUI_Tutorial::Callback_DiceRollStop() {
    _BoxCollider->SetEnabled(true);
    _AniRoll->Stop();
    if (const ScriptedRoll* roll = CurrentRoll()) Guide()->PlayOneShot(roll->group);
}

void uDiceRollUI_Tutorial::OnRelease_DiceRoll() {
    StopRolling(0);
    ShowPressed(false);
    Guide()->CompleteOneShot();
    Guide()->TutorialUI()->PopGreat_CursorPos();
    // The gauge is reduced to one of two values. Exactly kHalf counts as high.
    sMGRUIController::Instance()->SetDiceGauge(_fGauge < kHalf ? kLowStep : kHighStep);
}

void uDiceRollUI_Tutorial::StopRolling(float afSoundFadeSeconds) {
    sMGRGameSound::Instance()->PlayUISndLoop_FadeOut(*this, afSoundFadeSeconds);
    DiceRollGauge(false);
    mCoRollAlpha.Stop();
    mCoRollSprite.Stop();
}

void uMulliganUI_Tutorial::Open() {
    SetActive(true);
    _ObjMulliganButtons->SetActive(true);
    Guide()->PlayOneShot(kPickCardGroup);
}

void uMulliganUI_Tutorial::OnClick_Card(int aiIndex) {
    const Ref<uChampion> player = sMGRGame::Instance()->GetChampion(sMGRGame::Instance()->PlayerUserID());
    const Ref<uCard> card =
        aiIndex >= 0 && aiIndex < player->CardCount() ? player->GetHandCardList()[aiIndex] : nullptr;
    // An index past the hand, or an empty place in it, leaves the buttons and the guidance as they
    // were.
    if (!card) return Debug::LogWarning(Format("uMulliganUI_Tutorial // no card at {0}", aiIndex));
    // Runs the callback the card itself holds for a click, with the card as its argument.
    card->CallbackClick()(card);
    // One valid pick hides the buttons, and Open shows them again.
    _ObjMulliganButtons->SetActive(false);
    Guide()->PlayOneShot(kConfirmGroup);
}

void uIngameButtonUI_Tutorial::OnClick_EndTurnButton() {
    const Ref<sMGRGameUI> ui = MatchUI();
    if (!ui->CheckUIFlag(E_UI_FLAG::eUF_CARD_ENABLE) || sMGREvent::Instance()->GetEventCount() > 0) return;
    // The turn goes on, and the player is told why.
    if (TurnEndType() != E_TURN_END::eTE_PLAYER_ENABLE) return Guide()->PlayOneShot(kCardsLeftGroup);

    Guide()->TutorialUI()->PopGreat_CursorPos();
    ui->DisableUIFlag(E_UI_FLAG::eUF_PLAYER_UI_ENABLE);
    ui->SetCardEnable(false, true);
    ui->SetTurnEndType(E_TURN_END::eTE_ENEMY);
    // A scripted processor by default runs the next step inside this call, so the controls are
    // locked beforehand; locking them afterwards could undo what that step has set.
    if (!sMGRGame::Instance()->IsGameEnd()) sMGR_aEventHub::GameProcessor()->send_LNP_END_OF_TURN();
}

void uIngameButtonUI_Tutorial::OnClick_Skip() {
    sMGRGameSound::Instance()->PlayUISnd("Ui_Common_1001");
    if (const auto scene = uScene::CurrScene()) scene->OnClick_Escape();
}
