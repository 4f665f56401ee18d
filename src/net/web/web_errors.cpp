// What `sMGR_Web` shows for an error code, and what the boxes' buttons do.
#include <cstdlib>

#include "account/auth/auth_manager.h"
#include "data/static_table.h"
#include "frame/constants_system.h"
#include "frame/popup/message_popup_util.h"
#include "frame/strings/local_text.h"
#include "frame/system_manager.h"
#include "lobby/lobby_scene.h"
#include "net/web/web_manager.h"
#include "platform/app/app.h"
#include "platform/app/settings.h"
#include "platform/services/browser.h"

namespace {

/// The one code that must be understood before there is an error table.
constexpr int kOutdatedClient = 10001;

/// The action types that open a box here. For a return to the lobby, the lobby opens its own.
constexpr std::pair<int, void (*)(E_POPUP_RESULT)> kBoxActions[] = {
    {E_ERROR_ACTION_TYPE::eRT_NONE, nullptr},
    {E_ERROR_ACTION_TYPE::eRT_MOVE_LOGIN, &sMGR_Web::Callback_LoginScene},
    {E_ERROR_ACTION_TYPE::eRT_QUIT_APP, &sMGR_Web::Callback_Quit},
    {E_ERROR_ACTION_TYPE::eRT_DELETE_USER, &sMGR_Web::Callback_DeleteUser},
    {E_ERROR_ACTION_TYPE::eRT_MOVE_MARKET, &sMGR_Web::Callback_MoveMarket},
    {E_ERROR_ACTION_TYPE::eRT_LOGOUT, &sMGR_Web::Callback_LogOut},
};

/// What the box of a code that the table does not know may take over from the action of the nearest row: only what
/// keeps the player in the game. Quitting, the store, signing out and deleting the user are no guess to make on a code
/// that nobody has described, so a row that does any of them lends what is left without it, and any action not listed
/// lends nothing: the box only closes.
constexpr std::pair<int, int> kBorrowable[] = {
    {E_ERROR_ACTION_TYPE::eRT_NONE, E_ERROR_ACTION_TYPE::eRT_NONE},
    {E_ERROR_ACTION_TYPE::eRT_MOVE_LOGIN, E_ERROR_ACTION_TYPE::eRT_MOVE_LOGIN},
    {E_ERROR_ACTION_TYPE::eRT_LOGOUT, E_ERROR_ACTION_TYPE::eRT_MOVE_LOGIN},
};

int Borrowed(int aiActionType) {
    for (const auto& [actionType, borrowed] : kBorrowable) {
        if (actionType == aiActionType) return borrowed;
    }
    return E_ERROR_ACTION_TYPE::eRT_NONE;
}

/// A code that the table does not know, as a newer server may send, still gets a box, with its number. Its OK does
/// what it may borrow from the box of the nearest code in the table, as that is most likely of the same kind.
void ShowUnknownCode(int aiRetCode) {
    const uErrorHandleTemplate* nearest = nullptr;
    const auto distance = [aiRetCode](const uErrorHandleTemplate& aRow) {
        return std::abs(int64_t{aRow.miTID} - aiRetCode);
    };
    for (const uErrorHandleTemplate& row : StaticTable::Instance()->CheckCreated<uErrorHandleTemplate>()) {
        if (!nearest || distance(row) < distance(*nearest)) nearest = &row;
    }
    const int borrowed = Borrowed(nearest ? nearest->mActionType : E_ERROR_ACTION_TYPE::eRT_NONE);
    uBasePopup::ResultCallback onOk;
    for (const auto& [actionType, action] : kBoxActions) {
        if (actionType == borrowed && action) onOk = action;
    }
    _MessagePopupUtil::Show(Format(LocalText("guide_error_unknown"), aiRetCode), onOk);
}

void ShowBox(const uErrorHandleTemplate& aRow) {
    uLobbyScene::ErrorLobbyHandler(aRow.mShowType, aRow.mActionType, aRow.mstrGSKey);
    for (const auto& [actionType, onOk] : kBoxActions) {
        if (actionType != aRow.mActionType) continue;
        _MessagePopupUtil::Show(LocalText(aRow.mstrGSKey), onOk ? onOk : uBasePopup::ResultCallback());
    }
}

}  // namespace

void sMGR_Web::ShowError(int aiRetCode) {
    const auto* row = FindRow<uErrorHandleTemplate>(aiRetCode);
    if (!row) return aiRetCode == kOutdatedClient ? TestUpdatePopup() : ShowUnknownCode(aiRetCode);
    const auto system = sMGRSystem::Instance();
    switch (row->mShowType) {
        case E_ERROR_SHOW_TYPE::eRT_POPUP: return ShowBox(*row);
        case E_ERROR_SHOW_TYPE::eRT_POSITIVE_ALRAM: return system->ShowLobbyMessage(LocalText(row->mstrGSKey));
        case E_ERROR_SHOW_TYPE::eRT_NEGATIVE_ALRAM: return system->ShowAlretMessage(LocalText(row->mstrGSKey));
        case E_ERROR_SHOW_TYPE::eRT_ERROR_ALRAM: return system->ShowErrorMessage(LocalText(row->mstrGSKey));
    }
}

void sMGR_Web::TestUpdatePopup() {
    _MessagePopupUtil::Show(LocalText("guide_error_10001"), &Callback_MoveMarket);
}

void sMGR_Web::Callback_LoginScene(E_POPUP_RESULT aResult) {
    if (aResult == E_POPUP_RESULT::ePR_OK) sMGRSystem::Instance()->ChangeScene(DF_SCENE_NAME::TITLE);
}

void sMGR_Web::Callback_LogOut(E_POPUP_RESULT aResult) {
    if (aResult != E_POPUP_RESULT::ePR_OK) return;
    sMGRSystem::Instance()->_sAuthManger()->SignOut();
    Callback_LoginScene(aResult);
}

void sMGR_Web::Callback_Quit(E_POPUP_RESULT aResult) {
    if (aResult == E_POPUP_RESULT::ePR_OK) App::Quit();
}

void sMGR_Web::Callback_DeleteUser(E_POPUP_RESULT aResult) {
    if (aResult != E_POPUP_RESULT::ePR_OK) return;
    const auto auth = sMGRSystem::Instance()->_sAuthManger();
    if (auth->LoginType() == LoginTypes::Google || auth->LoginType() == LoginTypes::FaceBook) auth->SignOut();
    App::Quit();
}

void sMGR_Web::Callback_MoveMarket(E_POPUP_RESULT aResult) {
    if (aResult != E_POPUP_RESULT::ePR_OK) return;
    Browser::Open(Settings::Get("StorePageUrl"));
    App::Quit();
}
