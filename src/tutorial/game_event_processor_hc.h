// Plays an offline challenge.
#pragma once

#include "battle/processor/game_event_processor.h"

// TODO(#14): build it.
class sGameEventProcessor_HC : public uGameEventProcessor {
public:
    /// The stage has no opponent.
    static inline bool mSoloMode = false;
};
