#include "events/goals/daily_quest_ui.h"

#include "platform/scene/registry.h"

REGISTER_COMPONENT(uDailyQuestUI);
