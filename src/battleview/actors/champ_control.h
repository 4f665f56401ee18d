// A champion on the board.
#pragma once

#include "battleview/actors/actor_control.h"

// TODO(#12): build it.
class uChampControl : public uActorControl {
public:
    void ActionMove(int, int, E_ROTATION_DIR, const Action& aCallback) { aCallback(); }
};
