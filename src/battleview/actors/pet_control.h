// An actor's companion.
#pragma once

#include "battleview/actors/actor_control.h"

// TODO(#12): build it.
class uPetControl : public uActorControl {
public:
    void Initialize(int, const Ref<uModelControl>&) {}
    void InitAttachDummy(const Ref<uActorControl>&, E_DUMMY_TYPE) {}
};
