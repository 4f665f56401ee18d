#include "net/socket/socket_manager.h"

#include "platform/scene/game_time.h"
#include "proto/proto_error.h"
#include "proto/proto_serializer.h"
#include "proto/requests.h"
#include "proto/server_messages.h"

namespace {

void LogNetwork(std::string_view line) {
    Debug::LogToFilter(line, "Network");
}

using enum E_PACKET;

/// What a message sent or heard makes the link owe, and for how long. A server error answers anything owed: it has its
/// own box.
struct Debt {
    E_PACKET meAfter;
    bool mbHeard;
    std::span<const E_PACKET> mAnswers;
    double mdSeconds;
};

constexpr E_PACKET kRank[] = {SNP_MATCHING_RANK}, kTraining[] = {SNP_MATCHING_TRAINING},
                   kHost[] = {SNP_MATCHING_FRIEND_HOST}, kGuest[] = {SNP_MATCHING_FRIEND_GUEST},
                   kLoad[] = {SNP_LOAD_BATTLE}, kRejoin[] = {SNP_RECONN_INFO},
                   kReady[] = {SNP_IM_READY, SNP_COMMON_JSON}, kStart[] = {SNP_COMMON_JSON},
                   kQuit[] = {SNP_QUIT_ROOM, SNP_COMMON_JSON};

constexpr Debt kDebts[] = {
    {LNP_MATCHING_RANK, false, kRank, sMGR_SocketNet::sdReplySeconds},
    {LNP_MATCHING_TRAINING, false, kTraining, sMGR_SocketNet::sdReplySeconds},
    {LNP_MATCHING_FRIEND_HOST, false, kHost, sMGR_SocketNet::sdReplySeconds},
    {LNP_MATCHING_FRIEND_GUEST, false, kGuest, sMGR_SocketNet::sdReplySeconds},
    {LNP_MATCHING_TRANS_CONN, false, kLoad, sMGR_SocketNet::sdReplySeconds},
    {LNP_RECONN_INFO, false, kRejoin, sMGR_SocketNet::sdReplySeconds},
    {LNP_IM_READY, false, kReady, sMGR_SocketNet::sdReplySeconds},
    {SNP_IM_READY, true, kStart, sMGR_SocketNet::sdLoadSeconds},
    {LNP_QUIT_ROOM, false, kQuit, sMGR_SocketNet::sdReplySeconds},
};

}  // namespace

void sMGR_SocketNet::OnFixedStep() {
    Settle();
    mNetwork_Module.ProcessQueue([](const uPacketData& aFrame) { return IsOwnEcho(aFrame); });
    if (!mNetwork_Module.Check_Disconnect()) return;
    LogNetwork("sMGR_SockNet::FixedUpdate // Check_Disconnect");
    mNetwork_Module.Disconnect();
    TellDisconnect("sMGR_SockNet::FixedUpdate // mDisconnectCallback");
}

void sMGR_SocketNet::OnUpdate() {
    if (GetCurState() != E_CONNECT_STATE::eCS_CONNECTED) {
        mOwed.clear();
        return mSilence.reset();
    }
    Settle();
    const double now = Time::Real();
    if (std::ranges::any_of(mOwed, [&](const Owed& owed) { return now >= owed.mdBy; })) {
        return Lose("sMGR_SockNet::Update // an awaited answer has not come");
    }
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
        Lose("sMGR_SockNet::Update // silent link");
    }
}

void sMGR_SocketNet::Lose(std::string_view aLogLine) {
    LogNetwork(aLogLine);
    mOwed.clear();
    mNetwork_Module.Disconnect();
    TellDisconnect("sMGR_SockNet::Update // mDisconnectCallback");
}

void sMGR_SocketNet::Settle() {
    for (const auto& [id, empty] : mNetwork_Module.TakeHeard()) {
        // A batch of no events is talk, as an echo is: neither a match's start nor its result.
        if (id != ToInt(SNP_COMMON_JSON) || !empty) Note(static_cast<E_PACKET>(id), true);
    }
}

bool sMGR_SocketNet::IsOwnEcho(const uPacketData& aFrame) {
    if (aFrame.miRecvProtocol != ToInt(SNP_PING)) return false;
    try {
        return KXProtoSerializer::Decode<pack_SNP_PING>(aFrame.mRecvByteArray).index == siSilencePingNumber;
    } catch (const ProtoError&) {
        return false;
    }
}

void sMGR_SocketNet::Note(E_PACKET aId, bool abHeard) {
    if (abHeard) {
        std::erase_if(mOwed, [&](const Owed& owed) {
            return aId == SNP_SERVER_ERROR || std::ranges::find(owed.mAnswers, aId) != owed.mAnswers.end();
        });
    }
    for (const Debt& debt : kDebts) {
        if (debt.meAfter == aId && debt.mbHeard == abHeard)
            mOwed.push_back({.mAnswers = debt.mAnswers, .mdBy = Time::Real() + debt.mdSeconds});
    }
}

void sMGR_SocketNet::SendPacket(E_PACKET aProtocol, const ProtoMessage& aMessage) {
    if (mNetwork_Module.Check_Disconnect()) {
        LogNetwork("sMGR_SockNet::SendPacket // Check_Disconnect");
        mNetwork_Module.Disconnect();
    } else if (GetCurState() == E_CONNECT_STATE::eCS_CONNECTED) {
        // What came before this request cannot answer it.
        Settle();
        Note(aProtocol, false);
        return mNetwork_Module.Send_Packet_ProtoBuf(aProtocol, aMessage);
    } else {
        LogNetwork("sMGR_SockNet::SendPacket // !E_CONNECT_STATE.eCS_CONNECTED");
    }
    TellDisconnect("sMGR_SockNet::SendPacket // mDisconnectCallback");
}

void sMGR_SocketNet::Disconnect(bool abCallbackDisconnect) {
    LogNetwork(Format("sMGR_SockNet::Disconnect : {0}", abCallbackDisconnect));
    mOwed.clear();
    mNetwork_Module.Disconnect();
    if (abCallbackDisconnect) TellDisconnect("sMGR_SockNet::Disconnect // mDisconnectCallback");
    mDisconnectCallback = {};
}

void sMGR_SocketNet::TellDisconnect(std::string_view aLogLine) const {
    if (!mDisconnectCallback) return;
    LogNetwork(aLogLine);
    mDisconnectCallback();
}
