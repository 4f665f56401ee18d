// Anything that stands on the board and acts.
#pragma once

#include "battle/model/actor_status.h"
#include "platform/scene/component.h"

// TODO(#12): build it.
class uActorControl : public Component {
public:
    int UserID() const { return -1; }
    bool CheckEffectFlag(int) const { return false; }
    void RefreshStatus(const uActorStatus&) {}
    void StopEffectLoop() {}
};
