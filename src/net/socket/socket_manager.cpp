#include "net/socket/socket_manager.h"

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
