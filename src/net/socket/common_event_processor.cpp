/*
 * Turns a battle server error packet into a log entry, a popup and, for some codes, a sign-out or
 * a move to another screen. The code's block picks the route: the two error blocks go through the
 * error table in `ShowCritical`, the two debug blocks show the server's own text. While
 * `mbIsWaitError` is set, packets only collect in `mReserveErrorList`, and `SetWaitError(false)`
 * sends them through the same handler again.
 */
#include "net/socket/common_event_processor.h"

#include "account/auth/auth_manager.h"
#include "battle/model/game_manager.h"
#include "battleview/hud/game_ui_manager.h"
#include "data/static_table.h"
#include "frame/constants_system.h"
#include "frame/popup/message_popup_util.h"
#include "frame/scene/base_scene.h"
#include "frame/system_manager.h"

namespace {

/// Codes come in blocks of this size, from `kLobbyErrors` on.
constexpr int kBlockSize = 5000;
constexpr int kLobbyErrors = 30000, kLobbyDebug = 35000, kInGameErrors = 40000, kInGameDebug = 45000;

constexpr int kErrorAboveOtherBoxes = 30001;
constexpr int kServerShutDown = 40001;
constexpr int kKnownErrors[] = {kErrorAboveOtherBoxes, 30012, 33001, kServerShutDown, 40002, 40010, 40011};

// The end is exclusive, so blocks never overlap: 34999 is in `kLobbyErrors`, 35000 is already in
// `kLobbyDebug`.
bool InBlock(int code, int first) {
    return code >= first && code < first + kBlockSize;
}

/// Acts as the error table says, and shows the table's text for a known code.
void ShowCritical(int code, std::string_view unknownText) {
    const auto* row = FindRow<uErrorHandleTemplate>(code);
    // A code without a table row counts as `eRT_NONE`: no sign-out and no callback.
    const int action = row ? row->mActionType : E_ERROR_ACTION_TYPE::eRT_NONE;
    // Stands before the check for known codes, so a code that is missing from `kKnownErrors` still
    // signs the player out if its row says so.
    if (action == E_ERROR_ACTION_TYPE::eRT_LOGOUT) sMGRSystem::Instance()->_sAuthManger()->SignOut();
    if (std::ranges::count(kKnownErrors, code) == 0) return void(_MessagePopupUtil::Show(unknownText));

    uBasePopup::ResultCallback callback;
    if (action == E_ERROR_ACTION_TYPE::eRT_MOVE_LOGIN || action == E_ERROR_ACTION_TYPE::eRT_LOGOUT) {
        callback = _MessagePopupUtil::Callback_TossLogin;
    } else if (action == E_ERROR_ACTION_TYPE::eRT_MOVE_BATTLE) {
        callback = _MessagePopupUtil::Callback_TossLobby;
    }
    // The comparison adds 1 to the depth for `kErrorAboveOtherBoxes` and 0 for other codes.
    _MessagePopupUtil::Show(_MessagePopupUtil::GetErrorGlobalString(code).value_or(""), callback, E_POPUP_TYPE::ePR_OK,
                            _MessagePopupUtil::kDefaultDepth + (code == kErrorAboveOtherBoxes));
}

}  // namespace

std::vector<MessageDelegate> uCommonEventProcessor::MessageHandlers() {
    return {MessageDelegate::Of(this, &uCommonEventProcessor::Process_SNP_SERVER_ERROR)};
}

void uCommonEventProcessor::Process_SNP_SERVER_ERROR(const pack_SNP_SERVER_ERROR& aPacket) {
    const int code = aPacket.error_type;
    const std::string text = aPacket.error_msg.value_or("");
    Debug::Log(Format("{0} // {1}", code, text));
    // Held before the connecting state or the last popup is touched. The log line above runs on
    // arrival and again on replay, so a held error is logged twice.
    if (mbIsWaitError) return mReserveErrorList.push_back(aPacket);

    sMGRSystem::Instance()->SetConnecting(false);
    if (const auto popup = sMGRSystem::Instance()->GetLastPopup()) popup->OnClick_Cancel();

    if (InBlock(code, kLobbyErrors)) {
        ShowCritical(code, "[Lobby]알 수 없는 로비 크리티컬 입니다.");
    } else if (InBlock(code, kLobbyDebug)) {
        _MessagePopupUtil::Show("[Lobby/Debug]" + text);
    } else if (InBlock(code, kInGameErrors)) {
        ShowInGameError(code);
    } else if (InBlock(code, kInGameDebug)) {
        _MessagePopupUtil::Show("[InGame/Debug]" + text);
    } else if (code == 0) {
        _MessagePopupUtil::Show("Server Matching Error");
    } else {
        _MessagePopupUtil::Show("[알 수 없는 ErrorType]" + text, _MessagePopupUtil::Callback_TossLobby);
    }
}

void uCommonEventProcessor::ShowInGameError(int aiCode) {
    if (sMGRGame::Check()) {
        const auto scene = uScene::CurrScene();
        if (scene && scene->IsInGameScene()) sMGRGame::Instance()->SetIsGameEnd(true);
        if (aiCode == kServerShutDown) sMGRGame::Instance()->UI()->SetShutDownCount(false, 0);
    }
    ShowCritical(aiCode, "[Lobby]알 수 없는 인게임 크리티컬 입니다.");
}

void uCommonEventProcessor::SetWaitError(bool abWait) {
    mbIsWaitError = abWait;
    if (abWait) return;
    // The flag must be false by now, or the handler would put each packet back on the list. The
    // exchange empties the member first, so the loop walks a list of its own.
    for (const pack_SNP_SERVER_ERROR& error : std::exchange(mReserveErrorList, {})) Process_SNP_SERVER_ERROR(error);
}

// Drops the held errors unseen, unlike `SetWaitError(false)`, which shows them.
void uCommonEventProcessor::Clear() {
    mReserveErrorList.clear();
    mbIsWaitError = false;
}
