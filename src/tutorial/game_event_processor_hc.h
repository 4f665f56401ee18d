// Plays an offline challenge.
#pragma once

#include "battle/model/json_records.h"
#include "tutorial/game_event_processor_sfg_pilot.h"

// TODO(#14): build it.
class sGameEventProcessor_HC : public uGameEventProcessor {
public:
    static std::vector<int> getHcDeck(eSFGModeType /*aModeID*/) { return {}; }
    static std::optional<uJson_CommonPacket> strHardCodingStep(int /*aiStep*/) { return {}; }

    /// The stage has no opponent.
    static inline bool mSoloMode = false;
};
