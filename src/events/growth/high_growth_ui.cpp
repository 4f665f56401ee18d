#include "events/growth/high_growth_ui.h"

#include "platform/scene/registry.h"

REGISTER_COMPONENT(uHighGrowthUI);
