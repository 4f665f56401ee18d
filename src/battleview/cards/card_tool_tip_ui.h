// Explains a card's keywords.
#pragma once

#include "platform/scene/component.h"

// TODO(#13): build it.
class uCardToolTipUI : public Component {};
