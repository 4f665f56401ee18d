// The title's way back into a match that is still running.
#include "account/player_manager.h"
#include "account/title/title_scene.h"
#include "frame/popup/message_popup_util.h"
#include "frame/system_manager.h"
#include "net/socket/event_hub.h"
#include "net/socket/lobby_event_processor.h"
#include "net/socket/socket_manager.h"
#include "proto/server_messages.h"

namespace {

// The largest number a 16-bit TCP port can hold.
constexpr int kHighestPort = 65535;

}  // namespace

// Takes effect once Ack_MY_STATUS adds this scene to the dispatcher; CoFinalize removes it again.
std::vector<MessageDelegate> uTitleScene::MessageHandlers() {
    return {MessageDelegate::Of(this, &uTitleScene::Process_SNP_RECONN_INFO)};
}

Routine uTitleScene::CoConnect(std::string astrAddress, std::optional<int> aiPort,
                               std::optional<std::string> astrMatchKey) {
    // A port that is missing, 0 or, say, 70000 ends the attempt before any connection is started.
    if (!aiPort || *aiPort < 1 || *aiPort > kHighestPort) co_return FailReconnect();

    const auto socket = sMGR_SocketNet::Instance();
    // Drops any earlier connection, so that the states read below belong to this attempt.
    socket->Disconnect(false);
    socket->StartConnect(astrAddress, *aiPort);
    while (socket->GetCurState() == E_CONNECT_STATE::eCS_ATTEMP_CONNECTED) co_await NextFrame();
    if (socket->GetCurState() != E_CONNECT_STATE::eCS_CONNECTED) co_return FailReconnect();

    sMGR_aEventHub::LobbyProcessor()->send_LNP_RECONN_INFO(sMGRPlayer::Instance()->VID(), astrMatchKey);
    // The answer stops this routine. The disconnect callback would miss a server that closes in good order.
    while (socket->GetCurState() == E_CONNECT_STATE::eCS_CONNECTED) co_await NextFrame();
    FailReconnect();
}

void uTitleScene::Process_SNP_RECONN_INFO(const pack_SNP_RECONN_INFO& aPacket) {
    // Taken only as the answer to the title's own rejoin, once.
    if (!sMGR_SocketNet::Instance()->Take(aPacket)) return;
    // The waiting routine has to stop first. Left running, it would call FailReconnect as soon as
    // the connection closed, although the answer had come.
    mCoConnect.Stop();
    sMGRSystem::Instance()->SetConnecting(false);
    // Any status other than 0 shows a message whose callback is Callback_TossLobby. With 0, the
    // battle scene opens only if the player manager can set up the match from the packet.
    if (aPacket.battle_room_status != 0) {
        _MessagePopupUtil::Show(LocalText("guide_client_error_10"), &_MessagePopupUtil::Callback_TossLobby);
    } else if (sMGRPlayer::Instance()->SetUpRunningMatch(aPacket)) {
        sMGRSystem::Instance()->ChangeTossScene(DF_SCENE_NAME::INGAME);
    } else {
        FailReconnect();
    }
}

// The common end of every failed attempt. It closes the socket and takes down the connecting sign
// before the message appears.
void uTitleScene::FailReconnect() {
    sMGR_SocketNet::Instance()->Disconnect(false);
    sMGRSystem::Instance()->SetConnecting(false);
    _MessagePopupUtil::Show(LocalText("guide_client_error_09"), &Callback_ConnectFail);
}

// Whatever the player answers, the loading scene follows.
void uTitleScene::Callback_ConnectFail(E_POPUP_RESULT) {
    sMGRSystem::Instance()->ChangeLoadingScene();
}
