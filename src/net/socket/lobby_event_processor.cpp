/*
 * Builds the matching and reconnect packets and hands them to `sMGR_SocketNet`. The fields are
 * filled in layers: `SeatRequest` sets the player and the match key, `MatchingRequest` adds the
 * champion type and the deck, and a `send_` method adds what only its own packet has.
 */
#include "net/socket/lobby_event_processor.h"

#include "account/player_manager.h"
#include "frame/define.h"
#include "net/socket/socket_manager.h"
#include "proto/requests.h"

namespace {

using Text = uLobbyEventProcessor::Text;

// A template because the packets are separate types that merely share these field names; a new
// packet type needs all three to be used here.
template <class Request>
Request SeatRequest(const Text& vid, const Text& matchKey) {
    Request request;
    // The uid is the same constant in each request, so it is the vid that tells players apart.
    request.user_uid = _DEFINE::siVoid_Value;
    request.user_vid = vid;
    request.match_key = matchKey;
    return request;
}

template <class Request>
Request MatchingRequest(int champType, int deckIndex, const Text& matchKey) {
    // The VID is read at the moment of the call, so the player's data must be in place before a
    // matching request is made.
    auto request = SeatRequest<Request>(sMGRPlayer::Instance()->VID(), matchKey);
    request.champ_type = champType;
    request.deck_index = deckIndex;
    return request;
}

void Send(const ProtoPacket& request) {
    sMGR_SocketNet::Instance()->SendPacket(request);
}

}  // namespace

void uLobbyEventProcessor::send_LNP_MATCHING_RANK(int aiChampType, int aiDeckIndex, const Text& astrMatchKey) {
    Send(MatchingRequest<pack_LNP_MATCHING_RANK>(aiChampType, aiDeckIndex, astrMatchKey));
}

void uLobbyEventProcessor::send_LNP_MATCHING_TRAINING(int aiChampType, int aiDeckIndex, int aiVsChampType,
                                                      const Text& astrMatchKey) {
    auto request = MatchingRequest<pack_LNP_MATCHING_TRAINING>(aiChampType, aiDeckIndex, astrMatchKey);
    // Only training names the opponent's champion type; the shared fields are already filled.
    request.vs_champ_type = aiVsChampType;
    Send(request);
}

void uLobbyEventProcessor::send_LNP_MATCHING_FRIEND_HOST(int aiChampType, int aiDeckIndex, const Text& astrMatchKey) {
    Send(MatchingRequest<pack_LNP_MATCHING_FRIEND_HOST>(aiChampType, aiDeckIndex, astrMatchKey));
}

void uLobbyEventProcessor::send_LNP_MATCHING_FRIEND_GUEST(int aiChampType, int aiDeckIndex, const Text& astrMatchKey,
                                                          const Text& astrRoomKey) {
    auto request = MatchingRequest<pack_LNP_MATCHING_FRIEND_GUEST>(aiChampType, aiDeckIndex, astrMatchKey);
    request.room_key = astrRoomKey;
    Send(request);
}

void uLobbyEventProcessor::send_LNP_MATCHING_TRANS_CONN(int aiChampType, int aiDeckIndex, const Text& astrMatchKey) {
    Send(MatchingRequest<pack_LNP_MATCHING_TRANS_CONN>(aiChampType, aiDeckIndex, astrMatchKey));
}

void uLobbyEventProcessor::send_LNP_RECONN_INFO(const Text& astrVID, const Text& astrMatchKey) {
    Send(SeatRequest<pack_LNP_RECONN_INFO>(astrVID, astrMatchKey));
}
