#include "lobby/champions/champ_display_ui.h"

#include "platform/scene/registry.h"

REGISTER_COMPONENT(uChampDisplayUI);
