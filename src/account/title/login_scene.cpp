/*
 * Sends a login request from one button and picks the next scene from the reply. OnInitialize
 * clears the player and registers the reply handler, which CoFinalize removes. A click locks the
 * button and shows the connecting state; the reply then leads to a quit box, the lobby or the
 * first tutorial battle.
 */
#include "account/title/login_scene.h"

#include "account/player_manager.h"
#include "account/title/login_steps.h"
#include "frame/define.h"
#include "frame/system_manager.h"
#include "net/socket/socket_manager.h"
#include "net/web/web_manager.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"
#include "tutorial/tutorial_manager.h"

REGISTER_COMPONENT(uLoginScene);

void uLoginScene::OnClick_Escape() {
    CancelPopupOrAskToQuit();
}

Routine uLoginScene::CoLoading() {
    co_await NextFrame();
}

void uLoginScene::OnInitialize() {
    sMGR_SocketNet::Instance()->OnFixedStep();
    sMGRPlayer::Instance()->ClearPlayer();
    sMGR_Web::Instance()->AddHandler(E_REQUEST::eRT_LOGIN, {this, &uLoginScene::Ack_LOGIN});
    const auto server = DeveloperServerLabel(sMGR_Web::Instance()->mServerType, "LIVE");
    // The label is optional, and an unknown server type has no name to show.
    if (LabelServer && server) LabelServer->SetText(*server);
}

Routine uLoginScene::CoOpenAction() {
    co_await sMGRSystem::Instance()->CoFadeIn(_DEFINE::sfSceneFadeInOutTime);
}

Routine uLoginScene::CoCloseAction() {
    co_await sMGRSystem::Instance()->CoFadeOut(_DEFINE::sfSceneFadeInOutTime);
}

Routine uLoginScene::CoFinalize() {
    // Names the same object and method as the registration in OnInitialize, so no login reply
    // reaches this scene after it has closed.
    sMGR_Web::Instance()->DeleteHandler(E_REQUEST::eRT_LOGIN, {this, &uLoginScene::Ack_LOGIN});
    // Makes this a coroutine, since nothing in it waits.
    co_return;
}

void uLoginScene::OnClick_Login() {
    // Sets the flag and reads its old value together, so a second click sends no second request.
    if (std::exchange(mbIsConnect, true)) return;
    sMGRSystem::Instance()->SetConnecting(true);
    sMGR_Web::Instance()->request_LOGIN().OnFailure({this, [this] { mbIsConnect = false; }});
}

void uLoginScene::Ack_LOGIN(const std::string& astrJson) {
    sMGRSystem::Instance()->SetConnecting(false);
    // An empty reply is treated as a version error: the button is unlocked and the box's OK quits.
    if (astrJson.empty()) {
        mbIsConnect = false;
        ShowQuitBox("popup_question_versionerror_close");
    } else if (sMGRTutorial::Instance()->bSkipTuto) {
        sMGRSystem::Instance()->ChangeScene(DF_SCENE_NAME::LOBBY);
    } else {
        StartRoutine(ChangeScene());
    }
}

Routine uLoginScene::ChangeScene() {
    // The list must have arrived before the completion check below can use it. If the refresh
    // fails, the button is unlocked for another try.
    if (!co_await sMGRPlayer::Instance()->CoRefreshTutorialList()) {
        mbIsConnect = false;
    } else if (sMGRPlayer::Instance()->IsCompleteTutorial(kFirstTutorial)) {
        sMGRSystem::Instance()->ChangeScene(DF_SCENE_NAME::LOBBY);
    } else {
        StartFirstTutorialBattle();
    }
}
