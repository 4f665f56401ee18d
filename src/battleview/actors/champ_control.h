// A champion on the board.
#pragma once

#include "battleview/actors/actor_control.h"

class uChampControlUI;

// TODO(#12): build it.
class uChampControl : public uActorControl {
public:
    void Initiailize(int, const Ref<uModelControl>&, const Ref<uChampControlUI>&, bool) {}
    void Remove() {}
    void ActionMove(int, int, E_ROTATION_DIR, const Action& aCallback) { aCallback(); }
};
