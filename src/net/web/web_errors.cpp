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

/// A code that the table does not know, as a newer server may send, still gets a box, with its number. Its OK does
/// what the box of the nearest code in the table does, as that is most likely of the same kind, but for signing out.
void ShowUnknownCode(int aiRetCode) {
    const uErrorHandleTemplate* nearest = nullptr;
    const auto distance = [aiRetCode](const uErrorHandleTemplate& aRow) {
        return std::abs(int64_t{aRow.miTID} - aiRetCode);
    };
    for (const uErrorHandleTemplate& row : StaticTable::Instance()->CheckCreated<uErrorHandleTemplate>()) {
        if (!nearest || distance(row) < distance(*nearest)) nearest = &row;
    }
    // Nothing that the player would lose is borrowed: a box that signs out, which costs a guest its account, sends the
    // player back to the title instead.
    int borrowed = nearest ? nearest->mActionType : E_ERROR_ACTION_TYPE::eRT_NONE;
    if (borrowed == E_ERROR_ACTION_TYPE::eRT_LOGOUT || borrowed == E_ERROR_ACTION_TYPE::eRT_DELETE_USER)
        borrowed = E_ERROR_ACTION_TYPE::eRT_MOVE_LOGIN;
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
