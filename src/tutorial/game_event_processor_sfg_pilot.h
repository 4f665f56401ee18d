// Answers the requests of an offline challenge.
#pragma once

#include "battle/processor/game_event_processor.h"

NAMED_ENUM(eSFGModeType, eMT_SUMMON = 1, eMT_LOWHIGH = 10, eMT_LOWHIGH_V1, eMT_LOWHIGH_V2, eMT_BUSHSUMMON = 20,
           eMT_BUSHSUMMON_V1, eMT_BUSHSUMMON_V2, eMT_DEVTEST = 99);

// TODO(#14): build it.
class uGameEventProcessor_SFG_Pilot : public uGameEventProcessor {
public:
    E_PROCESSOR_TYPE GetProcessorType() const override { return E_PROCESSOR_TYPE::ePT_SFG_PILOT; }

    eSFGModeType mModeID{};
    /// The stage, which a win reports to the server.
    int mSFGTid = 0;
};
