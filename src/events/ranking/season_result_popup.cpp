#include "events/ranking/season_result_popup.h"

#include "platform/scene/registry.h"

REGISTER_COMPONENT(uSeasonResultPopup);
