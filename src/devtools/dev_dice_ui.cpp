#include "devtools/dev_dice_ui.h"

#include "platform/scene/registry.h"

REGISTER_COMPONENT(uDevDiceUI);
