/*
 * Lets a player change the dice mode and the volumes during a match, or give up. Opening copies
 * the stored settings into the widgets; from then on each handler stores the new value and applies
 * it at once, so there is nothing to confirm. Only giving up answers through the callback.
 */
#include "battleview/panels/in_game_option_popup.h"

#include "account/player_manager.h"
#include "battle/model/game_manager.h"
#include "battleview/hud/dice_roll_ui.h"
#include "battleview/hud/game_ui_manager.h"
#include "frame/log/debug.h"
#include "frame/sound/game_sound.h"
#include "platform/scene/registry.h"
#include "platform/ui/slider.h"

REGISTER_COMPONENT(uInGameOptionPopup);

void uInGameOptionPopup::Initialize(ResultCallback aCallback) {
    Open();
    mCallback = std::move(aCallback);
    SetAutoDice(sMGRPlayer::GetInGameAutoDice());
    _SliderBGM->SetValue(sMGRPlayer::GetBGMVolume());
    _SliderEffect->SetValue(sMGRPlayer::GetEffectVolume());
}

void uInGameOptionPopup::SetAutoDice(bool abAuto) {
    _ObjAutoDice->SetActive(abAuto);
    _ObjManualDice->SetActive(!abAuto);
}

void uInGameOptionPopup::OnClick_GiveUp() {
    Debug::Log("OnClick_GiveUp");
    Callback(E_POPUP_RESULT::ePR_OK);
}

void uInGameOptionPopup::OnClick_AutoDice() {
    const bool automatic = !sMGRPlayer::GetInGameAutoDice();
    sMGRPlayer::SetInGameAutoDice(automatic);
    SetAutoDice(automatic);
    const Ref<sMGRGameUI> ui = sMGRGame::Instance()->UI();
    // The stored setting changes in any case; the roll UI is told as well only while the dice flag
    // is set.
    if (ui->CheckUIFlag(E_UI_FLAG::eUF_DICE)) ui->GetDiceRollUI()->ChangeDiceType();
}

void uInGameOptionPopup::OnChange_BGM(float afVolume) {
    // The first call keeps the value that `Initialize` reads at the next opening, the second
    // applies it to the sound now playing.
    sMGRPlayer::SetBGMVolume(afVolume);
    sMGRGameSound::Instance()->SetBGMVolume(afVolume);
}

void uInGameOptionPopup::OnChange_EFFECT(float afVolume) {
    sMGRPlayer::SetBEffectVolume(afVolume);
    sMGRGameSound::Instance()->SetEffectVolume(afVolume);
}
