// The overlay that guides the player.
#pragma once

#include "platform/scene/component.h"

// TODO(#14): build it.
class uTutorialUI : public Component {
public:
    void ShowSFGSubject(bool) {}
    void SetActiveLockPanel(bool) {}
};
