// The strip of the last things that happened.
#pragma once

#include "platform/scene/component.h"

// TODO(#13): build it.
class uBattleLogUI : public Component {
public:
    void Init() {}
    void ShowBattleLogBar(bool, float, float) {}
};
