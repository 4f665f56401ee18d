// The game's one way to the battle server. It tells its current owner when the link is lost.
#pragma once

#include <optional>
#include <span>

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

/// A link that falls silent is dropped, as one that the server closes is, from the moment that it opens: one that has
/// brought nothing for `sdQuietSeconds` is sent a ping, and one that brings nothing more in `sdAnswerSeconds` is lost.
/// Both run on the unscaled clock, whatever the game's time is doing.
///
/// A link that talks is not always one that answers: where the game waits for a particular message (the answer to a
/// matching or rejoining request, the start of a loaded match, the result of a surrender), the link owes it, and one
/// that has not brought it in time is lost the same way, whatever else it brought meanwhile.
class sMGR_SocketNet : public InstanceSingleton<sMGR_SocketNet> {
public:
    static constexpr double sdQuietSeconds = 10, sdAnswerSeconds = 10;
    /// For the answer to a request.
    static constexpr double sdReplySeconds = 10;
    /// For the start of a match after the server has taken the player's readiness: it waits for the slower player to
    /// load, two minutes at the stand-in, and starts without them at the end of its own limit.
    static constexpr double sdLoadSeconds = 150;
    /// The match's own ping check draws from 0 to 65534, so it never takes this echo for its own.
    static constexpr int siSilencePingNumber = 65535;

    void StartConnect(std::string astrHostName, int aiPort) {
        mSilence.reset();
        mOwed.clear();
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
    /// Watches the link's silence.
    void OnUpdate() override;
    void OnDestroy() override { mNetwork_Module.OnDestroy(); }

private:
    /// Since when the link has brought nothing, and whether it has been asked for a word since.
    struct Silence {
        double mdSince = 0;
        uint64_t miHeardBytes = 0;
        std::optional<double> mdAskedAt;
    };
    /// A message that the link owes, by when.
    struct Owed {
        std::span<const E_PACKET> mAnswers;
        double mdBy = 0;
    };

    /// Settles what the frames heard since the last time answer, whether they are dispatched yet or not.
    void Settle();
    /// The echo of the link's own ping is its alone: no match, or none yet, may be on to take it.
    static bool IsOwnEcho(const uPacketData& aFrame);
    /// Settles what `aId` answers, then owes what it calls for.
    void Note(E_PACKET aId, bool abHeard);
    void Lose(std::string_view aLogLine);

    void TellDisconnect(std::string_view aLogLine) const;

    uSock_Module mNetwork_Module;
    Action mDisconnectCallback;
    std::optional<Silence> mSilence;
    std::vector<Owed> mOwed;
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
