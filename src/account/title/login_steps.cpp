/*
 * Gathers the steps shared by the two login screens: starting the first tutorial battle, handling
 * the back key, asking to quit and naming the server. Both quit questions end in Callback_Popup,
 * which closes the app on OK and ignores other results.
 */
#include "account/title/login_steps.h"

#include "account/in_game_scene_value.h"
#include "frame/popup/message_popup_util.h"
#include "frame/start_setting.h"
#include "frame/system_manager.h"
#include "platform/app/app.h"
#include "platform/app/settings.h"
#include "tutorial/tutorial_in_game.h"

void StartFirstTutorialBattle() {
    const auto script = sMGRTutorial_InGame::Instance();
    // The script is given its match type before it loads the battle.
    script->Initialize(E_MATCHING_TYPE::eMT_TUTORIAL_1);
    script->Execute_LoadBattle(0, "TutorialData_Ingame_1stHalf.txt");
}

void CancelPopupOrAskToQuit() {
    // The popup decides what cancelling means; one with an empty OnClick_Cancel, such as the dice
    // game, swallows the back key.
    if (const auto popup = sMGRSystem::Instance()->GetLastPopup()) return popup->OnClick_Cancel();
    _MessagePopupUtil::Show(LocalText("popup_question_close"), &Callback_Popup, E_POPUP_TYPE::ePR_OK_CANCEL);
}

void ShowQuitBox(std::string_view astrTextKey) {
    _MessagePopupUtil::Show(LocalText(astrTextKey), &Callback_Popup);
}

void Callback_Popup(E_POPUP_RESULT aResult) {
    if (aResult == E_POPUP_RESULT::ePR_OK) App::Quit();
}

std::optional<std::string> DeveloperServerLabel(E_START_SERVER_TYPE aType, std::string_view astrLiveName) {
    using enum E_START_SERVER_TYPE;
    switch (aType) {
        case eST_개발서버: return "Server : 개발 서버";
        case eST_테스트아마존서버: return "Server : 테스트아마존 서버";
        case eST_퍼블리셔아마존서버: return "Server : 퍼블리셔아마존 서버";
        // The caller supplies the live name: "LIVE" gives "Server : LIVE 서버".
        case eST_LIVE: return Format("Server : {0} 서버", astrLiveName);
        case eST_리뷰서버_강제지정: return "Server : 리뷰 서버";
        // Personal servers take their whole label from the settings, without the "Server : "
        // prefix being added here.
        case eST_PERSONAL_A: return Settings::Get("PersonalServerA");
        case eST_PERSONAL_B: return Settings::Get("PersonalServerB");
        // No value tells the caller to leave its label as it is.
        default: return std::nullopt;
    }
}
