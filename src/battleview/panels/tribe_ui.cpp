#include "battleview/panels/tribe_ui.h"

#include "platform/scene/registry.h"

REGISTER_COMPONENT(uTribeUI);
