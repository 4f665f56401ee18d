#include "events/daily_prize/daily_prize_ui.h"

#include "platform/scene/registry.h"

REGISTER_COMPONENT(uDailyPrizeUI);
