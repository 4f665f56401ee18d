// Anything that stands on the board and acts.
#pragma once

#include "battle/model/actor_status.h"
#include "battleview/board/touch_object.h"
#include "platform/scene/component.h"

class uModelControl;

// TODO(#12): build it.
class uActorControl : public Component {
public:
    int UserID() const { return -1; }
    bool CheckEffectFlag(int) const { return false; }
    void RefreshStatus(const uActorStatus&) {}
    void StopEffectLoop() {}
    E_OBJECT_TYPE GetObjectType() const { return E_OBJECT_TYPE::eOT_NONE; }
    Ref<SceneObject> GetTransHeadUI() const { return {}; }
    Ref<uModelControl> GetModelControl() const { return {}; }
};
