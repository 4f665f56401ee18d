#include "net/socket/socket_manager.h"

#include "platform/scene/game_time.h"
#include "proto/proto_serializer.h"
#include "proto/requests.h"
#include "proto/server_messages.h"

namespace {

void LogNetwork(std::string_view line) {
    Debug::LogToFilter(line, "Network");
}

using enum E_PACKET;

using Answer = sMGR_SocketNet::Answer;

/// What a request makes the link owe, and for how long. A server error pays nothing: its box may lead nowhere.
struct Debt {
    E_PACKET meAfter;
    std::span<const Answer> mAnswers;
    double mdSeconds;
    /// Once paid on a link, it is not owed again there, even when it was paid before the request went: a match starts
    /// once, also when a server tired of waiting has started it before a slow game's ready.
    bool mbOnce = false;
};

constexpr Answer kRank[] = {{SNP_MATCHING_RANK}}, kTraining[] = {{SNP_MATCHING_TRAINING}},
                 kHost[] = {{SNP_MATCHING_FRIEND_HOST}}, kGuest[] = {{SNP_MATCHING_FRIEND_GUEST}},
                 kLoad[] = {{SNP_LOAD_BATTLE}}, kRejoin[] = {{SNP_RECONN_INFO}},
                 // A server that starts the match has had the game's ready, whether it said so or not.
    kReady[] = {{SNP_IM_READY}, {SNP_COMMON_JSON, JSON_GAME_START}}, kStart[] = {{SNP_COMMON_JSON, JSON_GAME_START}},
                 kResult[] = {{SNP_COMMON_JSON, SNP_END_OF_GAME}};

constexpr Debt kDebts[] = {
    {LNP_MATCHING_RANK, kRank, sMGR_SocketNet::sdReplySeconds},
    {LNP_MATCHING_TRAINING, kTraining, sMGR_SocketNet::sdReplySeconds},
    {LNP_MATCHING_FRIEND_HOST, kHost, sMGR_SocketNet::sdReplySeconds},
    {LNP_MATCHING_FRIEND_GUEST, kGuest, sMGR_SocketNet::sdReplySeconds},
    {LNP_MATCHING_TRANS_CONN, kLoad, sMGR_SocketNet::sdReplySeconds},
    {LNP_RECONN_INFO, kRejoin, sMGR_SocketNet::sdReplySeconds},
    {LNP_IM_READY, kReady, sMGR_SocketNet::sdReadySeconds, true},
    {LNP_IM_READY, kStart, sMGR_SocketNet::sdLoadSeconds, true},
    {LNP_QUIT_ROOM, kResult, sMGR_SocketNet::sdReplySeconds},
};

bool Holds(const std::vector<std::span<const Answer>>& aList, std::span<const Answer> aAnswers) {
    return std::ranges::find(aList, aAnswers.data(), &std::span<const Answer>::data) != aList.end();
}

bool Pays(std::span<const Answer> aAnswers, const uSock_Module::Heard& aHeard) {
    return std::ranges::any_of(aAnswers, [&](const Answer& answer) {
        return ToInt(answer.meFrame) == aHeard.miId &&
               (!answer.meEvent || std::ranges::find(aHeard.mEvents, ToInt(*answer.meEvent)) != aHeard.mEvents.end());
    });
}

}  // namespace

/// Its lines name the fixed step "FixedUpdate", as the network log has always called it.
void sMGR_SocketNet::OnFixedStep() {
    Settle();
    mNetwork_Module.ProcessQueue();
    if (!mNetwork_Module.Check_Disconnect()) return;
    LogNetwork("sMGR_SockNet::FixedUpdate // Check_Disconnect");
    Forget();
    mNetwork_Module.Disconnect();
    TellDisconnect("sMGR_SockNet::FixedUpdate // mDisconnectCallback");
}

void sMGR_SocketNet::OnUpdate() {
    if (GetCurState() != E_CONNECT_STATE::eCS_CONNECTED) return Forget();
    Settle();
    const double now = Time::Real();
    if (std::ranges::none_of(mOwed, [&](const Owed& owed) { return now >= owed.mdBy; })) return;
    LogNetwork("sMGR_SockNet::OnUpdate // an awaited answer has not come");
    Forget();
    mNetwork_Module.Disconnect();
    TellDisconnect("sMGR_SockNet::OnUpdate // mDisconnectCallback");
}

void sMGR_SocketNet::Settle() {
    for (const uSock_Module::Heard& heard : mNetwork_Module.TakeHeard()) {
        std::erase_if(mOwed, [&](const Owed& owed) { return Pays(owed.mAnswers, heard); });
        for (const Debt& debt : kDebts) {
            if (debt.mbOnce && Pays(debt.mAnswers, heard) && !Holds(mPaidForGood, debt.mAnswers))
                mPaidForGood.push_back(debt.mAnswers);
        }
    }
}

void sMGR_SocketNet::SendPacket(E_PACKET aProtocol, const ProtoMessage& aMessage) {
    if (mNetwork_Module.Check_Disconnect()) {
        LogNetwork("sMGR_SockNet::SendPacket // Check_Disconnect");
        mNetwork_Module.Disconnect();
    } else if (GetCurState() == E_CONNECT_STATE::eCS_CONNECTED) {
        // What came before this request cannot answer it.
        Settle();
        for (const Debt& debt : kDebts) {
            if (debt.meAfter == aProtocol && !Holds(mPaidForGood, debt.mAnswers))
                mOwed.push_back({.mAnswers = debt.mAnswers, .mdBy = Time::Real() + debt.mdSeconds});
        }
        return mNetwork_Module.Send_Packet_ProtoBuf(aProtocol, aMessage);
    } else {
        LogNetwork("sMGR_SockNet::SendPacket // !E_CONNECT_STATE.eCS_CONNECTED");
    }
    TellDisconnect("sMGR_SockNet::SendPacket // mDisconnectCallback");
}

void sMGR_SocketNet::Disconnect(bool abCallbackDisconnect) {
    LogNetwork(Format("sMGR_SockNet::Disconnect : {0}", abCallbackDisconnect));
    Forget();
    mNetwork_Module.Disconnect();
    if (abCallbackDisconnect) TellDisconnect("sMGR_SockNet::Disconnect // mDisconnectCallback");
    mDisconnectCallback = {};
}

void sMGR_SocketNet::TellDisconnect(std::string_view aLogLine) const {
    if (!mDisconnectCallback) return;
    LogNetwork(aLogLine);
    mDisconnectCallback();
}
