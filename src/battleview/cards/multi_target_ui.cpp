#include "battleview/cards/multi_target_ui.h"

#include "platform/scene/registry.h"

REGISTER_COMPONENT(uMultiTargetUI);
