#include "devtools/dev_draw_ui.h"

#include "platform/scene/registry.h"

REGISTER_COMPONENT(uDevDrawUI);
