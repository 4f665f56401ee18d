// The root of a champion's illustration.
#pragma once

#include "platform/scene/component.h"

// TODO(8.110 #9): grey and alpha, the places, the child effects and unfreezing.
class uSpineElement : public Component {
public:
    /// Freezes it in its present pose.
    void Pause();
};
