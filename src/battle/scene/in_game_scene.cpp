#include "battle/scene/in_game_scene.h"

#include "account/player_manager.h"
#include "battle/event_manager.h"
#include "battle/model/game_manager.h"
#include "battle/processor/game_event_processor.h"
#include "battle/scene/world_scene.h"
#include "battleview/hud/game_ui_manager.h"
#include "battleview/panels/in_game_option_popup.h"
#include "battleview/panels/shop_ui.h"
#include "data/static_table.h"
#include "frame/popup/message_popup_util.h"
#include "frame/strings/local_text.h"
#include "frame/system_manager.h"
#include "net/socket/socket_manager.h"
#include "platform/app/device.h"
#include "platform/scene/registry.h"
#include "platform/scene/templates.h"

REGISTER_COMPONENT(uInGameScene);

namespace {

constexpr float kFadeSeconds = 0.4f;

const uInGameSceneValue& Match() {
    return sMGRPlayer::Instance()->GetInGameSceneValue();
}
Ref<sMGRSystem> System() {
    return sMGRSystem::Instance();
}
bool IsConnected() {
    return sMGR_SocketNet::Instance()->GetCurState() == E_CONNECT_STATE::eCS_CONNECTED;
}

const char* WorldSceneName() {
    if (Match().IsTutorialMatching()) return DF_SCENE_NAME::TUTORIAL;
    return Match().IsOfflineGameMode() ? DF_SCENE_NAME::SFG : DF_SCENE_NAME::WORLD;
}

/// False when there is none.
bool CancelNewestPopup() {
    const auto popup = System()->GetLastPopup();
    if (popup) popup->OnClick_Cancel();
    return static_cast<bool>(popup);
}

}  // namespace

Routine uInGameScene::CoLoading() {
    sMGR_aEventHub::InitProcessorType();
    sMGR_aEventHub::Dispatcher()->AddContainer(this);
    mstrWorldSceneName = WorldSceneName();
    co_await NextFrame();
    mObjLoadingScreen = Instantiate("prefabUI/prLoadingScreen2", _TransLoading);
}

Routine uInGameScene::CoOpenAction() {
    co_await System()->CoFadeIn(kFadeSeconds);
}

Routine uInGameScene::CoUpdate() {
    mbSubSceneLoading = true;
    co_await sMGRSystem::CoLoadAddScene<uWorldScene>(mstrWorldSceneName, false,
                                                     {this, [this](Ref<uWorldScene> aScene) { mWorldScene = aScene; }});
    if (mWorldScene) {
        _TransPopup = mWorldScene->_TransPopup;
        co_await mWorldScene->CoLoading();
    }
    if (!mWorldScene || !mWorldScene->IsLoaded()) {
        _MessagePopupUtil::Show(LocalText("battle_load_failed"), _MessagePopupUtil::Callback_TossLobby);
        co_return;
    }
    mWorldScene->Initialize();
    co_await System()->CoFadeOut(kFadeSeconds);
    std::exchange(mObjLoadingScreen, {})->Destroy();
    mbSubSceneLoading = false;
    co_await System()->CoFadeIn(kFadeSeconds);

    if (Match().IsOfflineGameMode()) {
        StartRoutine(CoCheckTimeWait_Skip());
    } else {
        meLink = Link::Watched;
        if (!IsConnected()) {
            sMGR_aEventHub::ClearProcessor();
            co_return Callback_Disconnect();
        }
        sMGR_SocketNet::Instance()->SetDisconnectCallback({this, &uInGameScene::Callback_Disconnect});
    }
    mWorldScene->OpenAction();
}

/// A close by the server is reported only by the next send, which a waiting player never makes.
void uInGameScene::OnUpdate() {
    if (meLink == Link::Watched && !IsConnected()) Callback_Disconnect();
}

Routine uInGameScene::CoCloseAction() {
    meLink = Link::Unwatched;
    StopAllRoutines();
    System()->SetConnecting(false);
    co_await System()->CoFadeOut(kFadeSeconds);
    if (mWorldScene) mWorldScene->CloseAction();
}

Routine uInGameScene::CoFinalize() {
    sMGR_aEventHub::Dispatcher()->RemoveContainer(this);
    if (mbSceneFinalizeDiconnect) sMGR_SocketNet::Instance()->Disconnect(false);
    if (mWorldScene) {
        mWorldScene->Clear();
        co_await mWorldScene->CoUnLoad();
        co_await sMGRSystem::CoUnloadAddScene(mstrWorldSceneName);
    }
    _TransPopup = {};
    uJsonParser::Clear();
    uInternalData& copies = StaticTable::InstanceIngame();
    copies.ClearIngameData<uCardTemplate>();
    copies.ClearIngameData<uSkillTemplate>();
    copies.ClearIngameData<uMinionStatTemplate>();
    copies.ClearIngameData<uEquipItemTemplate>();
}

void uInGameScene::OnClick_Escape() {
    if (mbSubSceneLoading || !mWorldScene || sMGRGame::Instance()->IsGameEnd() || CancelNewestPopup()) return;
    const Ref<sMGRGameUI> ui = sMGRGame::Instance()->UI();
    if (ui->CheckUIFlag(E_UI_FLAG::eUF_TRIBE)) return ui->DisableUIFlag(E_UI_FLAG::eUF_TRIBE);
    if (ui->CheckUIFlag(sMGRGameUI::kShopFlags)) return ui->GetShopUI()->OnClick_Cancel();
    OnClick_Option();
}

void uInGameScene::OnClick_Option() {
    if (!sMGRGame::Instance()->IsSurrender()) return;
    CancelNewestPopup();
    if (Match().IsTutorialMatching()) return AskSkipTutorial();
    if (const auto popup = System()->CreatePopup<uInGameOptionPopup>("prefabUI/Popup/prPopup_IngameOption", 1)) {
        popup->Initialize({this, &uInGameScene::Callback_Escape});
    }
}

void uInGameScene::Callback_Escape(E_POPUP_RESULT aResult) {
    if (aResult != E_POPUP_RESULT::ePR_OK) return;
    sMGR_aEventHub::GameProcessor()->send_LNP_QUIT_ROOM();
    // What the match still had to show is of no use to a player who has left it; the result comes first.
    sMGREvent::Instance()->HurryToEnd();
}

void uInGameScene::OnPause(bool abPaused) {
    if (abPaused) mPauseDateTime = Clock::UtcNow();
    if (abPaused || Match().IsTutorialMatching() || !mWorldScene || sMGRGame::Instance()->IsGameEnd()) return;
    if (Clock::UtcNow() - mPauseDateTime > sdPauseDisconnectTime) sMGR_SocketNet::Instance()->Disconnect(true);
}
