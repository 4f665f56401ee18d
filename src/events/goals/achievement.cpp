#include "events/goals/achievement.h"

#include "platform/scene/registry.h"

REGISTER_COMPONENT(uAchievement);
