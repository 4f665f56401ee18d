// An actor's model.
#pragma once

#include "platform/scene/component.h"

enum class E_DUMMY_TYPE { eDT_NONE, eDT_Center, eDT_Spine, eDT_HEAD };

// TODO(#12): build it.
class uModelControl : public Component {
public:
    Ref<SceneObject> GetDummy(E_DUMMY_TYPE) const { return {}; }
};
