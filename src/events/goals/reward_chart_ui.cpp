#include "events/goals/reward_chart_ui.h"

#include "platform/scene/registry.h"

REGISTER_COMPONENT(uRewardChartUI);
