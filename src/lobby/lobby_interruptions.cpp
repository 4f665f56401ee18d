// What the back key and the servers' errors do to the lobby.
#include "data/static_table.h"
#include "events/daily_prize/daily_prize_ui.h"
#include "frame/constants.h"
#include "frame/popup/message_popup_util.h"
#include "frame/system_manager.h"
#include "lobby/lobby_scene.h"
#include "lobby/popups/matching_popup.h"
#include "platform/app/app.h"
#include "shop/rewards/box_open.h"
#include "tutorial/tutorial_manager.h"

namespace {

// Asks for the whole hierarchy, so a window under a hidden parent does not count as shown.
bool IsShown(const Component& window) {
    return window.Object()->IsActiveInHierarchy();
}

/// Presses the close button of the first that is shown and not fading.
bool CloseFirstOf(const auto&... windows) {
    // The fold stops at the first window it closes, so one press closes one window. The order of
    // the arguments is the order of precedence, and a fading window is passed over for the next.
    return ((IsShown(*windows) && !windows->isFade() && (windows->OnClick_Close(), true)) || ...);
}

void CloseAllPopups() {
    const auto system = sMGRSystem::Instance();
    system->AllClosePopup();
    // A matching popup that is still last after the general closing is ended in its own way. The
    // last popup is then asked for anew, as it may be a different one.
    if (const auto matching = system->GetLastPopup().As<uMatchingPopup>()) matching->Close_FakeOpen();
    if (const auto last = system->GetLastPopup()) last->OnClick_Cancel();
}

}  // namespace

// Works from the front to the back and stops at the first thing that takes the key, so the order
// of the tests decides what one press closes.
void uLobbyScene::OnClick_Escape() {
    const auto system = sMGRSystem::Instance();
    const auto tutorial = sMGRTutorial::Instance();
    // A tutorial that may not be skipped swallows the key, even with a popup open.
    if (tutorial->IsPlaying() && !tutorial->UseSkip()) return;
    if (const auto popup = system->GetLastPopup()) return popup->OnClick_Cancel();
    // Reached only when there is no last popup; otherwise the key cancels that one before the skip
    // question can come up.
    if (tutorial->IsPlaying()) return tutorial->OpenSkipPopup();
    if (system->ContainsActivePopup()) return system->AllClosePopup();
    if (CloseFrontWindow()) return;
    if (_mRewards.IsBoxShown()) {
        // No question can be seen behind a box that is still opening.
        if (_mRewards.mBoxOpenWnd->isReadyToClose()) _mRewards.mBoxOpenWnd->btClose();
        return;
    }
    _MessagePopupUtil::Show(LocalText("popup_question_close"), &Callback_Popup, E_POPUP_TYPE::ePR_OK_CANCEL);
}

bool uLobbyScene::CloseFrontWindow() {
    if (CloseFirstOf(_sRankInfoUI)) return true;
    // The exchange and the filter belong to the deck editor, so the key ends these modes and
    // leaves the editor open. With neither active the editor does not take the key.
    if (IsShown(*_sDeckEditUI) && _sDeckEditUI->MenuType() == uDeckEditUI::E_MENU_TYPE::E_CARD_EXCHANGE) {
        _sDeckEditUI->OnClick_Close_Exchange();
        return true;
    }
    if (IsShown(*_sDeckEditUI) && _sDeckEditUI->ActiveFilter()) {
        _sDeckEditUI->OnClick_Close_Filter();
        return true;
    }
    return CloseFirstOf(_mRewardChartUI, _mDailyPrizeUI, _sAchievementUI, _sPersonalInfoUI, _mAttendanceUI,
                        _mDailyQuestUI, _mHighGrowthUI);
}

void uLobbyScene::Callback_Popup(E_POPUP_RESULT aResult) {
    if (aResult == E_POPUP_RESULT::ePR_OK) App::Quit();
}

void uLobbyScene::ErrorLobbyHandler(int aShowType, int aActionType, std::string_view astrGSKey) {
    const auto system = sMGRSystem::Instance();
    // Comes before the choice of message, so that the connecting state ends for each kind of
    // error, including one that is only logged.
    system->SetConnecting(false);
    const std::string text = LocalText(astrGSKey);
    switch (aShowType) {
        case E_ERROR_SHOW_TYPE::eRT_POPUP:
            // Popups are cleared only while the lobby is the current scene.
            if (uScene::Current<uLobbyScene>()) CloseAllPopups();
            if (aActionType == E_ERROR_ACTION_TYPE::eRT_MOVE_BATTLE)
                _MessagePopupUtil::Show(text, &Callback_LobbyError);
            return;
        case E_ERROR_SHOW_TYPE::eRT_POSITIVE_ALRAM: return system->ShowLobbyMessage(text);
        case E_ERROR_SHOW_TYPE::eRT_NEGATIVE_ALRAM: return system->ShowAlretMessage(text);
        case E_ERROR_SHOW_TYPE::eRT_ERROR_ALRAM: return system->ShowErrorMessage(text);
        default: Debug::Log(Format("errorGSKEY : {0}", astrGSKey));
    }
}

void uLobbyScene::Callback_LobbyError(E_POPUP_RESULT aResult) {
    // The scene may have changed before the box is answered, so the lobby is looked up now and not
    // kept from when the error came.
    const auto lobby = uScene::Current<uLobbyScene>();
    if (lobby && aResult == E_POPUP_RESULT::ePR_OK) lobby->_sMenuUI->OnClick_Battle();
}

void uLobbyScene::ShowErrorMessage(int aiErrorTID) {
    // An error without a row in the table is passed over, and the connecting state is left alone.
    if (const auto* row = FindRow<uErrorHandleTemplate>(aiErrorTID))
        ErrorLobbyHandler(row->mShowType, row->mActionType, row->mstrGSKey);
}
