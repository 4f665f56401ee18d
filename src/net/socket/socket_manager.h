// The game's one way to the battle server. It tells its current owner when the link is lost.
#pragma once

#include <optional>
#include <span>

#include "frame/singleton.h"
#include "net/socket/match_phase.h"
#include "net/socket/sock_module.h"
#include "platform/io/tcp_socket.h"
#include "proto/proto_message.h"

/// A sent packet that is kept, to be sent again.
class IPacketCheck {
public:
    virtual ~IPacketCheck() = default;
    virtual bool Check(E_PACKET aProtocol, int aiPID) const = 0;
    virtual void Send() const = 0;
};

/// The link is lost, and its owner told, when the server closes it, when the kernel gives it up (`sWatch`: a peer gone
/// without a word, its cable pulled or its machine off), when its unhandled frames pass their bound (a flood,
/// `uSock_Module::Max_Unhandled_Bytes`), and when an answer that the game waits for is late. The link sends only what
/// the game asks it to; a running match has its own ping check.
///
/// A link that talks is not always one that answers: where the game waits for a particular message (the answer to a
/// matching or rejoining request, the start of the match, the result of a surrender), the link owes it, and one that
/// has not brought it in time is lost, whatever else it brought meanwhile. The match's phase (`uMatchPhase`) judges
/// what the game takes; a debt is paid when the handler that takes its answer has taken it, so that the link and the
/// game cannot disagree on what has happened. Debts run on the unscaled clock, whatever the game's time is doing.
class sMGR_SocketNet : public InstanceSingleton<sMGR_SocketNet> {
public:
    /// For the answer to a request.
    static constexpr double sdReplySeconds = 10;
    /// For the start of a match after the game's ready: the server waits for the slower player to load, two minutes at
    /// the stand-in, and starts without them at the end of its own limit. Its own ready is only logged, and owes
    /// nothing: a server may hold it until the rival has loaded.
    static constexpr double sdLoadSeconds = 150;
    /// A link that the kernel can no longer reach the server through is given up a minute after the last thing heard
    /// on it. One that owes nothing outlasts an outage of the network of 40 seconds, whenever it begins (a Wi-Fi roam,
    /// a hotspot that drops): probes after 10 seconds of quiet, 5 seconds apart, until that minute has passed.
    static constexpr LinkWatch sWatch{.idle = std::chrono::seconds(10),
                                      .interval = std::chrono::seconds(5),
                                      .count = 10,
                                      .unacknowledged = std::chrono::seconds(60)};

    /// What pays a debt: a frame of the id, and if an event is named, a batch's event of that kind.
    struct Answer {
        E_PACKET meFrame;
        std::optional<E_PACKET> meEvent = std::nullopt;
    };

    void StartConnect(std::string astrHostName, int aiPort) {
        Forget();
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

    /// Whether the match's phase takes this message now, or with `aiEvent` a batch's event of that kind. If it does, it
    /// has taken it, which pays what the link owed for it; the handler acts on it only then.
    [[nodiscard]] bool Take(E_PACKET aFrame, std::optional<int> aiEvent = std::nullopt);
    [[nodiscard]] bool Take(const ProtoPacket& aMessage) { return Take(aMessage.packet_protocol); }
    [[nodiscard]] bool TakeEvent(int aiEvent) { return Take(E_PACKET::SNP_COMMON_JSON, aiEvent); }
    /// Whether the phase takes a batch's event of this kind, with this text, now, without taking it: the game takes it
    /// once it has read it. One that the match takes only once its ready has gone out (a start while it loads, and
    /// what follows) is held until then, and comes again as one heard then; any other that it does not take is dropped.
    [[nodiscard]] bool AdmitsEvent(int aiEvent, std::string_view astrText);
    E_MATCH_PHASE Phase() const { return mPhase.Current(); }
    /// The board moves the match on: its intro has played, or its result is shown.
    void MovePhase(E_MATCH_PHASE aeFrom, E_MATCH_PHASE aeTo) { mPhase.Move(aeFrom, aeTo); }

    int CreatePacketPID() { return miSeedPID++; }
    template <class M>
    const IPacketCheck& AddPacketCheck(E_PACKET aProtocol, M aMessage);

    void OnFixedStep() override;
    /// Fails the debts that are late.
    void OnUpdate() override;
    void OnDestroy() override { mNetwork_Module.OnDestroy(); }

private:
    /// Answers that the link owes, by when.
    struct Owed {
        std::span<const Answer> mAnswers;
        double mdBy = 0;
    };

    /// What the link owes, and where its match stands.
    void Forget() {
        mOwed.clear();
        mPhase.Forget();
        mNetwork_Module.DropHeld();
    }

    void TellDisconnect(std::string_view aLogLine) const;

    uSock_Module mNetwork_Module{sWatch};
    Action mDisconnectCallback;
    std::vector<Owed> mOwed;
    uMatchPhase mPhase;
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
