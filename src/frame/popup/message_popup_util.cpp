/*
 * Builds message boxes through `sMGRSystem` and supplies ready-made answers that change scene,
 * error texts by code and a stopwatch for logs. `Show` creates the box and then calls its
 * `Initialize`, which opens it. The stopwatch is one shared static state, so a new start replaces
 * a measurement still running.
 */
#include "frame/popup/message_popup_util.h"

#include "data/static_table.h"
#include "frame/define.h"
#include "frame/system_manager.h"

Ref<uMessagePopup> _MessagePopupUtil::Show(std::string_view astrCaption, uBasePopup::ResultCallback aCallback,
                                           E_POPUP_TYPE aType, int aiPanelDepth) {
    const Ref<uMessagePopup> popup = CreateMessagePopup(aiPanelDepth);
    // When no box could be made, the callback is dropped without being called.
    if (popup) popup->Initialize(astrCaption, std::move(aCallback), aType);
    return popup;
}

Ref<uMessagePopup> _MessagePopupUtil::CreateMessagePopup(int aiPanelDepth) {
    const Ref<sMGRSystem> system = sMGRSystem::Instance();
    return system ? system->CreatePopup<uMessagePopup>(_DEFINE::sMessageBoxPrefabPath, aiPanelDepth) : nullptr;
}

void _MessagePopupUtil::ErrorMessagePopup(std::string_view astrMessage) {
    // Logged first, so that the message is recorded even when there is no system to show it.
    Debug::LogError(astrMessage);
    if (!sMGRSystem::Check()) return;
    sMGRSystem::Instance()->SetConnecting(false);
    Show(astrMessage);
}

std::optional<std::string> _MessagePopupUtil::GetErrorGlobalString(int aiErrorType) {
    const auto* row = FindRow<uErrorHandleTemplate>(aiErrorType);
    return row ? std::optional(LocalText(row->mstrGSKey)) : std::nullopt;
}

void _MessagePopupUtil::Callback_Login(E_POPUP_RESULT aResult) {
    if (aResult == E_POPUP_RESULT::ePR_OK) sMGRSystem::Instance()->ChangeScene(sMGRSystem::GetTitleSceneName());
}

void _MessagePopupUtil::Callback_Lobby(E_POPUP_RESULT aResult) {
    if (aResult == E_POPUP_RESULT::ePR_OK) sMGRSystem::Instance()->ChangeScene(sMGRSystem::GetLobbySceneName());
}

void _MessagePopupUtil::Callback_TossLogin(E_POPUP_RESULT aResult) {
    if (aResult == E_POPUP_RESULT::ePR_OK) sMGRSystem::Instance()->ChangeTossScene(sMGRSystem::GetTitleSceneName());
}

void _MessagePopupUtil::Callback_TossLobby(E_POPUP_RESULT aResult) {
    if (aResult == E_POPUP_RESULT::ePR_OK) sMGRSystem::Instance()->ChangeTossScene(sMGRSystem::GetLobbySceneName());
}

void _MessagePopupUtil::StopWatch_Start() {
    sStopWatch = {std::chrono::steady_clock::now(), {}};
}

void _MessagePopupUtil::StopWatch_Stop(std::string_view astrMessage) {
    // Taking the start time out makes a second stop log the earlier result again. The division
    // below cuts to whole milliseconds: 1.2349 seconds gives 1234.
    if (const auto start = std::exchange(sStopWatch.runningSince, std::nullopt)) {
        sStopWatch.elapsed = std::chrono::steady_clock::now() - *start;
    }
    Debug::Log(Format("{0} : {1}", astrMessage, sStopWatch.elapsed / std::chrono::milliseconds(1)));
}
