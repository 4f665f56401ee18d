#include "battleview/cards/card_ui.h"

#include "platform/scene/registry.h"

REGISTER_COMPONENT(uCardUI);
