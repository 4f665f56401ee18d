// A minion on the board.
#pragma once

#include "battleview/actors/actor_control.h"

class uMinionControlUI;

// TODO(#12): build it.
class uMinionControl : public uActorControl {
public:
    void Initialize(int, int, int, const Ref<uModelControl>&, const Ref<uMinionControlUI>&) {}
    void ChangeModel(const Ref<uModelControl>&) {}
    void Remove() {}
    void SetActiveUI(bool) {}
};
