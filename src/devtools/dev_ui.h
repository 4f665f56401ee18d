// A developer's overlay of a match.
#pragma once

#include "platform/scene/component.h"

// TODO(#18): build it.
class uDevUI : public Component {
public:
    void SetGameSpeed(bool) {}
    void SetGameTurn(int) {}
    void UpdatePlayTime(float) {}
    void SetFirstPlayer(int, int) {}
};
