// Sends the requests that take a seat in a battle room.
#pragma once

#include <optional>
#include <string>

#include "platform/core/ref.h"

// Offers one call for each way into a match. A call builds its packet and passes it on straight
// away, returning nothing, so an answer has to be picked up elsewhere. The class keeps no state,
// and its virtual methods let a subclass replace single requests.
class uLobbyEventProcessor : public Tracked {
public:
    using Text = std::optional<std::string>;

    virtual ~uLobbyEventProcessor() = default;

    virtual void send_LNP_MATCHING_RANK(int aiChampType, int aiDeckIndex, const Text& astrMatchKey);
    virtual void send_LNP_MATCHING_TRAINING(int aiChampType, int aiDeckIndex, int aiVsChampType,
                                            const Text& astrMatchKey);
    virtual void send_LNP_MATCHING_FRIEND_HOST(int aiChampType, int aiDeckIndex, const Text& astrMatchKey);
    virtual void send_LNP_MATCHING_FRIEND_GUEST(int aiChampType, int aiDeckIndex, const Text& astrMatchKey,
                                                const Text& astrRoomKey);
    virtual void send_LNP_MATCHING_TRANS_CONN(int aiChampType, int aiDeckIndex, const Text& astrMatchKey);
    // Takes the vid from the caller, where the matching requests use that of `sMGRPlayer`.
    virtual void send_LNP_RECONN_INFO(const Text& astrVID, const Text& astrMatchKey);
};
