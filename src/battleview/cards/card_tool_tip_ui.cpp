#include "battleview/cards/card_tool_tip_ui.h"

#include "platform/scene/registry.h"

REGISTER_COMPONENT(uCardToolTipUI);
