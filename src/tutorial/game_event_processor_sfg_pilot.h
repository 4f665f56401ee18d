// Answers the requests of an offline challenge.
#pragma once

#include "battle/processor/game_event_processor.h"

NAMED_ENUM(eSFGModeType, eMT_SUMMON = 1, eMT_LOWHIGH = 10, eMT_LOWHIGH_V1, eMT_LOWHIGH_V2, eMT_BUSHSUMMON = 20,
           eMT_BUSHSUMMON_V1, eMT_BUSHSUMMON_V2);

// TODO(#14): build it.
class uGameEventProcessor_SFG_Pilot : public uGameEventProcessor {
public:
    /// The stage, which a win reports to the server.
    int mSFGTid = 0;
};
