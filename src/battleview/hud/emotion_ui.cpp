/*
 * Raises no flag itself: the manager opens the panel through Initialize, and each choice leaves by
 * lowering eUF_EMOTION, which closes it.
 */
#include "battleview/hud/emotion_ui.h"

#include "battle/model/game_manager.h"
#include "battle/processor/game_event_processor.h"
#include "battleview/hud/game_ui_manager.h"
#include "platform/scene/registry.h"

REGISTER_COMPONENT(uEmotionUI);

void uEmotionUI::Initialize(Action aCallbackCancel) {
    mCallbackCancel = std::move(aCallbackCancel);
    SetActive(true);
    ShowBan();
}

void uEmotionUI::OnClick_Emotion(int aiEmotionID) {
    // mCallbackCancel is left alone here, since the emote button returns only after the bubble.
    sMGRGame::Instance()->UI()->DisableUIFlag(E_UI_FLAG::eUF_EMOTION);
    if (const auto processor = sMGR_aEventHub::GameProcessor()) processor->send_LNP_EMOTION(aiEmotionID);
}

void uEmotionUI::OnClick_Cancel() {
    sMGRGame::Instance()->UI()->DisableUIFlag(E_UI_FLAG::eUF_EMOTION);
    mCallbackCancel();
}

void uEmotionUI::SetBan(bool abBan) {
    sMGRGame::Instance()->SetIsEmotionBan(abBan);
    ShowBan();
    // Muting also leaves the panel without a choice, so the cancel callback must run.
    OnClick_Cancel();
}

void uEmotionUI::ShowBan() {
    const bool muted = sMGRGame::Instance()->IsEmotionBan();
    _ObjBan->SetActive(!muted);
    _ObjBanCancel->SetActive(muted);
}
