// Lets a developer draw any card.
#pragma once

#include "platform/scene/component.h"

// TODO(#18): build it.
class uDevDrawUI : public Component {};
