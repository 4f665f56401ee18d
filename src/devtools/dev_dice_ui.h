// Lets a developer choose the die.
#pragma once

#include "platform/scene/component.h"

// TODO(#18): build it.
class uDevDiceUI : public Component {};
