#include "net/socket/socket_manager.h"

#include "platform/scene/game_time.h"
#include "proto/requests.h"

namespace {

void LogNetwork(std::string_view line) {
    Debug::LogToFilter(line, "Network");
}

}  // namespace

void sMGR_SocketNet::OnFixedStep() {
    mNetwork_Module.ProcessQueue();
    if (!mNetwork_Module.Check_Disconnect()) return;
    LogNetwork("sMGR_SockNet::FixedUpdate // Check_Disconnect");
    mNetwork_Module.Disconnect();
    TellDisconnect("sMGR_SockNet::FixedUpdate // mDisconnectCallback");
}

void sMGR_SocketNet::OnUpdate() {
    if (GetCurState() != E_CONNECT_STATE::eCS_CONNECTED) return mSilence.reset();
    const double now = Time::Real();
    const uint64_t heard = mNetwork_Module.HeardBytes();
    if (!mSilence || mSilence->miHeardBytes != heard) {
        mSilence = Silence{.mdSince = now, .miHeardBytes = heard, .mdAskedAt = std::nullopt};
    } else if (!mSilence->mdAskedAt) {
        if (now - mSilence->mdSince < sdQuietSeconds) return;
        LogNetwork("sMGR_SockNet::Update // quiet link : ping");
        mSilence->mdAskedAt = now;
        pack_LNP_PING ping;
        ping.index = siSilencePingNumber;
        mNetwork_Module.Send_Packet_ProtoBuf(ping.packet_protocol, ping);
    } else if (now - *mSilence->mdAskedAt >= sdAnswerSeconds) {
        LogNetwork("sMGR_SockNet::Update // silent link");
        mNetwork_Module.Disconnect();
        TellDisconnect("sMGR_SockNet::Update // mDisconnectCallback");
    }
}

void sMGR_SocketNet::SendPacket(E_PACKET aProtocol, const ProtoMessage& aMessage) {
    if (mNetwork_Module.Check_Disconnect()) {
        LogNetwork("sMGR_SockNet::SendPacket // Check_Disconnect");
        mNetwork_Module.Disconnect();
    } else if (GetCurState() == E_CONNECT_STATE::eCS_CONNECTED) {
        return mNetwork_Module.Send_Packet_ProtoBuf(aProtocol, aMessage);
    } else {
        LogNetwork("sMGR_SockNet::SendPacket // !E_CONNECT_STATE.eCS_CONNECTED");
    }
    TellDisconnect("sMGR_SockNet::SendPacket // mDisconnectCallback");
}

void sMGR_SocketNet::Disconnect(bool abCallbackDisconnect) {
    LogNetwork(Format("sMGR_SockNet::Disconnect : {0}", abCallbackDisconnect));
    mNetwork_Module.Disconnect();
    if (abCallbackDisconnect) TellDisconnect("sMGR_SockNet::Disconnect // mDisconnectCallback");
    mDisconnectCallback = {};
}

void sMGR_SocketNet::TellDisconnect(std::string_view aLogLine) const {
    if (!mDisconnectCallback) return;
    LogNetwork(aLogLine);
    mDisconnectCallback();
}
