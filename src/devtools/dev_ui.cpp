#include "devtools/dev_ui.h"

#include "platform/scene/registry.h"

REGISTER_COMPONENT(uDevUI);
