// Introduces both players before the first turn.
#pragma once

#include "platform/scene/component.h"

// TODO(#13): build it.
class uInGameIntroUI : public Component {
public:
    void Initialize(int, const std::string&, int, int, int, int, const std::string&, int, int, int,
                    Action aCallbackEnd) {
        aCallbackEnd();
    }
};
