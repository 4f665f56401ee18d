#include "events/ranking/rank_info_ui.h"

#include "platform/scene/registry.h"

REGISTER_COMPONENT(uRankInfoUI);
