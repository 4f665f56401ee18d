// The game's one way to the battle server. It tells its current owner when the link is lost.
#pragma once

#include "frame/singleton.h"
#include "net/socket/sock_module.h"
#include "proto/proto_message.h"

/// A sent packet that is kept, to be sent again.
class IPacketCheck {
public:
    virtual ~IPacketCheck() = default;
    virtual bool Check(E_PACKET aProtocol, int aiPID) const = 0;
    virtual void Send() const = 0;
};

class sMGR_SocketNet : public InstanceSingleton<sMGR_SocketNet> {
public:
    void StartConnect(std::string astrHostName, int aiPort) {
        mNetwork_Module.StartConnect(std::move(astrHostName), aiPort);
    }
    /// Always forgets the callback.
    void Disconnect(bool abCallbackDisconnect);
    E_CONNECT_STATE GetCurState() const { return mNetwork_Module.GetState(); }
    void SetDisconnectCallback(Action aCallback) { mDisconnectCallback = std::move(aCallback); }
    void SetWaitBeginReceive(bool abWait) { mNetwork_Module.SetWaitBeginReceive(abWait); }

    /// While the link is down the message is dropped, and the callback is told.
    void SendPacket(E_PACKET aProtocol, const ProtoMessage& aMessage);
    void SendPacket(const ProtoPacket& aMessage) { SendPacket(aMessage.packet_protocol, aMessage); }

    int CreatePacketPID() { return miSeedPID++; }
    template <class M>
    const IPacketCheck& AddPacketCheck(E_PACKET aProtocol, M aMessage);

    void OnFixedStep() override;
    void OnDestroy() override { mNetwork_Module.OnDestroy(); }

private:
    void TellDisconnect(std::string_view aLogLine) const;

    uSock_Module mNetwork_Module;
    Action mDisconnectCallback;
    int miSeedPID = 1;
    std::vector<std::unique_ptr<IPacketCheck>> mPacketCheckList;
};

template <class M>
class uPacketCheck final : public IPacketCheck {
public:
    uPacketCheck(E_PACKET aProtocol, int aiPID, M aPacket)
        : meProtocol(aProtocol), miPID(aiPID), mPacket(std::move(aPacket)) {}

    bool Check(E_PACKET aProtocol, int aiPID) const override { return aProtocol == meProtocol && aiPID == miPID; }
    void Send() const override { sMGR_SocketNet::Instance()->SendPacket(meProtocol, mPacket); }

private:
    E_PACKET meProtocol;
    int miPID;
    M mPacket;
};

template <class M>
const IPacketCheck& sMGR_SocketNet::AddPacketCheck(E_PACKET aProtocol, M aMessage) {
    return *mPacketCheckList.emplace_back(
        std::make_unique<uPacketCheck<M>>(aProtocol, CreatePacketPID(), std::move(aMessage)));
}
