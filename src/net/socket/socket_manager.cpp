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

/// What a request makes the link owe, and for how long: only what the phase that it leads to takes. A server error pays
/// nothing: its box may lead nowhere.
struct Debt {
    E_PACKET meAfter;
    std::span<const Answer> mAnswers;
    double mdSeconds;
};

constexpr Answer kRank[] = {{SNP_MATCHING_RANK}}, kTraining[] = {{SNP_MATCHING_TRAINING}},
                 kHost[] = {{SNP_MATCHING_FRIEND_HOST}}, kGuest[] = {{SNP_MATCHING_FRIEND_GUEST}},
                 kLoad[] = {{SNP_LOAD_BATTLE}}, kRejoin[] = {{SNP_RECONN_INFO}},
                 kStart[] = {{SNP_COMMON_JSON, JSON_GAME_START}}, kResult[] = {{SNP_COMMON_JSON, SNP_END_OF_GAME}};

constexpr Debt kDebts[] = {
    {LNP_MATCHING_RANK, kRank, sMGR_SocketNet::sdReplySeconds},
    {LNP_MATCHING_TRAINING, kTraining, sMGR_SocketNet::sdReplySeconds},
    {LNP_MATCHING_FRIEND_HOST, kHost, sMGR_SocketNet::sdReplySeconds},
    {LNP_MATCHING_FRIEND_GUEST, kGuest, sMGR_SocketNet::sdReplySeconds},
    {LNP_MATCHING_TRANS_CONN, kLoad, sMGR_SocketNet::sdReplySeconds},
    {LNP_RECONN_INFO, kRejoin, sMGR_SocketNet::sdReplySeconds},
    {LNP_IM_READY, kStart, sMGR_SocketNet::sdLoadSeconds},
    {LNP_QUIT_ROOM, kResult, sMGR_SocketNet::sdReplySeconds},
};

std::optional<int> EventOf(const Answer& answer) {
    return answer.meEvent ? std::optional(ToInt(*answer.meEvent)) : std::nullopt;
}

bool Pays(std::span<const Answer> aAnswers, E_PACKET aFrame, std::optional<int> aiEvent) {
    return std::ranges::any_of(
        aAnswers, [&](const Answer& answer) { return answer.meFrame == aFrame && EventOf(answer) == aiEvent; });
}

/// Whether a frame that has come, and waits to be handled, may pay one of these.
bool MayPay(std::span<const Answer> aAnswers, const uSock_Module::Heard& aHeard) {
    return std::ranges::any_of(aAnswers, [&](const Answer& answer) {
        return ToInt(answer.meFrame) == aHeard.miId &&
               (!answer.meEvent || std::ranges::find(aHeard.mEvents, ToInt(*answer.meEvent)) != aHeard.mEvents.end());
    });
}

}  // namespace

/// Its lines name the fixed step "FixedUpdate", as the network log has always called it.
void sMGR_SocketNet::OnFixedStep() {
    mNetwork_Module.ProcessQueue();
    if (!mNetwork_Module.Check_Disconnect()) return;
    LogNetwork("sMGR_SockNet::FixedUpdate // Check_Disconnect");
    Forget();
    mNetwork_Module.Disconnect();
    TellDisconnect("sMGR_SockNet::FixedUpdate // mDisconnectCallback");
}

void sMGR_SocketNet::OnUpdate() {
    if (GetCurState() != E_CONNECT_STATE::eCS_CONNECTED) return Forget();
    const double now = Time::Real();
    // An answer that has come is not late while it waits for the fixed step, which stands while the game's time does.
    const auto late = [&](const Owed& owed) {
        return now >= owed.mdBy && !mNetwork_Module.HoldsWaiting(
                                       [&](const uSock_Module::Heard& heard) { return MayPay(owed.mAnswers, heard); });
    };
    if (std::ranges::none_of(mOwed, late)) return;
    LogNetwork("sMGR_SockNet::OnUpdate // an awaited answer has not come");
    Forget();
    mNetwork_Module.Disconnect();
    TellDisconnect("sMGR_SockNet::OnUpdate // mDisconnectCallback");
}

bool sMGR_SocketNet::Take(E_PACKET aFrame, std::optional<int> aiEvent) {
    if (!mPhase.Take(aFrame, aiEvent)) return false;
    std::erase_if(mOwed, [&](const Owed& owed) { return Pays(owed.mAnswers, aFrame, aiEvent); });
    return true;
}

bool sMGR_SocketNet::AdmitsEvent(int aiEvent, std::string_view astrText) {
    if (!mPhase.Hold(E_PACKET::SNP_COMMON_JSON, aiEvent)) return mPhase.Admits(E_PACKET::SNP_COMMON_JSON, aiEvent);
    mNetwork_Module.Hold(aiEvent, std::string(astrText));
    return false;
}

void sMGR_SocketNet::SendPacket(E_PACKET aProtocol, const ProtoMessage& aMessage) {
    if (mNetwork_Module.Check_Disconnect()) {
        LogNetwork("sMGR_SockNet::SendPacket // Check_Disconnect");
        mNetwork_Module.Disconnect();
    } else if (GetCurState() == E_CONNECT_STATE::eCS_CONNECTED) {
        const bool holding = mPhase.Holding();
        mPhase.Sent(aProtocol);
        // A start held while the match loaded goes on once the ready has: it pays the ready's debt at the next
        // dispatch, and is not late meanwhile. A new match holds nothing over.
        if (holding && mPhase.Current() == E_MATCH_PHASE::eMP_READY_SENT)
            mNetwork_Module.LetGoHeld();
        else if (!mPhase.Holding())
            mNetwork_Module.DropHeld();
        for (const Debt& debt : kDebts) {
            const bool takes = std::ranges::any_of(
                debt.mAnswers, [&](const Answer& answer) { return mPhase.Takes(answer.meFrame, EventOf(answer)); });
            if (debt.meAfter == aProtocol && takes)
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
