// The way back into a running match after the battle socket has dropped.
#include "account/player_manager.h"
#include "battle/event_manager.h"
#include "battle/model/game_manager.h"
#include "battle/scene/in_game_scene.h"
#include "battleview/input/game_touch.h"
#include "frame/constants_battle.h"
#include "frame/popup/message_popup_util.h"
#include "frame/strings/local_text.h"
#include "frame/system_manager.h"
#include "net/records/web_records.h"
#include "net/socket/event_hub.h"
#include "net/socket/lobby_event_processor.h"
#include "net/socket/socket_manager.h"
#include "net/web/web_manager.h"
#include "platform/app/app.h"
#include "platform/scene/game_time.h"

using enum E_CONNECT_STATE;

namespace {

constexpr double kSnapshotPatience = 10;
/// The battle manager's user id before the server has named one.
constexpr int kNoUser = -1;

Ref<sMGRSystem> System() {
    return sMGRSystem::Instance();
}
E_CONNECT_STATE SocketState() {
    return sMGR_SocketNet::Instance()->GetCurState();
}

/// An error box may be on its way out of the scene already.
bool IsLeaving() {
    return System()->IsChangingScene() || App::IsQuitting();
}

}  // namespace

std::vector<MessageDelegate> uInGameScene::MessageHandlers() {
    return {MessageDelegate::Of(this, &uInGameScene::Process_SNP_RECONN_INFO)};
}

void uInGameScene::Callback_Disconnect() {
    const Ref<sMGRGame> game = sMGRGame::Instance();
    if (meLink != Link::Watched || game->IsGameEnd() || IsLeaving()) return;
    meLink = Link::Reconnecting;
    System()->SetConnecting(false);
    sMGREvent::Instance()->Clear();
    game->Touch()->SetIsGameRaycast(false);
    // Until the server has started the match there is nothing to rejoin, and a server that never starts it would
    // only hold the player on the board again.
    if (!HasMatchStarted()) return FailReconnect();
    _MessagePopupUtil::Show(LocalText("guide_client_error_08"), {this, &uInGameScene::Callback_ReConnect});
}

bool uInGameScene::HasMatchStarted() {
    const Ref<sMGRGame> game = sMGRGame::Instance();
    return game->IsSurrender() || game->FirstUserID() != kNoUser;
}

void uInGameScene::Callback_ReConnect(E_POPUP_RESULT) {
    Debug::Log("uInGameScene::Callback_ReConnect");
    System()->SetConnecting(true);
    sMGR_Web::Instance()
        ->request_MY_STATUS()
        .OnAnswer({this, &uInGameScene::Ack_MY_STATUS})
        .OnFailure({this, [this] { StartRoutine(CoAfterStatusError()); }});
}

Routine uInGameScene::CoAfterStatusError() {
    co_await NextFrame();
    co_await Until([] { return System()->GetPopupCount() == 0; });
    if (!IsLeaving()) FailReconnect();
}

void uInGameScene::Ack_MY_STATUS(const std::string& astrJson) {
    Debug::Log("uInGameScene::Ack_MY_STATUS");
    std::shared_ptr<MyStatusAck> ack;
    try {
        ack = uJsonParser::Deserialize<MyStatusAck>(astrJson);
    } catch (const JsonError& error) {
        Debug::LogError(error.what());
    }
    if (!ack) return FailReconnect();
    if (ack->myStatus != E_GAME_STATUS::eRT_PLAYING) {
        System()->SetConnecting(false);
        return System()->ChangeTossScene(DF_SCENE_NAME::TITLE);
    }
    const int port = ParseInt(ack->dcServerPort.value_or("")).value_or(0);
    if (port <= 0 || !std::in_range<uint16_t>(port)) return FailReconnect();
    sMGR_aEventHub::SetSocketProcessorType(E_PROCESSOR_TYPE::ePT_RECONN_WAIT, false);
    StartRoutine(CoConnect(ack->dcServerIp.value_or(""), port, ack->matchKey));
}

Routine uInGameScene::CoConnect(std::string astrAddress, int aiPort, std::optional<std::string> astrMatchKey) {
    Debug::Log("uInGameScene::CoConnect");
    sMGR_SocketNet::Instance()->Disconnect(false);
    sMGR_SocketNet::Instance()->StartConnect(astrAddress, aiPort);
    co_await Until([] { return SocketState() != eCS_ATTEMP_CONNECTED; });
    Debug::Log(Format("uInGameScene::CoConnect : {0}", SocketState()));
    if (SocketState() != eCS_CONNECTED) co_return FailReconnect();

    meLink = Link::AwaitingSnapshot;
    sMGR_aEventHub::LobbyProcessor()->send_LNP_RECONN_INFO(sMGRPlayer::Instance()->VID(), astrMatchKey);
    const double deadline = Time::Real() + kSnapshotPatience;
    co_await Until(
        [&] { return meLink != Link::AwaitingSnapshot || SocketState() != eCS_CONNECTED || Time::Real() >= deadline; });
    if (meLink != Link::AwaitingSnapshot) co_return;
    sMGR_SocketNet::Instance()->Disconnect(false);
    co_await CoAfterStatusError();
}

void uInGameScene::FailReconnect() {
    meLink = Link::Reconnecting;
    System()->SetConnecting(false);
    _MessagePopupUtil::Show(LocalText("guide_client_error_09"), {this, &uInGameScene::Callback_ConnectFail});
}

void uInGameScene::Callback_ConnectFail(E_POPUP_RESULT) {
    Debug::Log("uInGameScene::Callback_ConnectFail");
    System()->ChangeTossScene(DF_SCENE_NAME::LOBBY_LOADING);
}

void uInGameScene::Process_SNP_RECONN_INFO(const pack_SNP_RECONN_INFO& aPacket) {
    // Only the answer to our own request may set up a match: any other would reload the scene at the server's will.
    if (!sMGR_SocketNet::Instance()->Take(aPacket)) return;
    Debug::Log("uInGameScene::Process_SNP_RECONN_INFO");
    meLink = Link::Reconnecting;
    System()->SetConnecting(false);
    if (aPacket.battle_room_status != 0) {
        _MessagePopupUtil::Show(LocalText("guide_client_error_10"), _MessagePopupUtil::Callback_TossLobby);
        return;
    }
    if (!sMGRPlayer::Instance()->SetUpRunningMatch(aPacket, true)) return FailReconnect();
    mbSceneFinalizeDiconnect = false;
    System()->ChangeTossScene(DF_SCENE_NAME::INGAME);
}
