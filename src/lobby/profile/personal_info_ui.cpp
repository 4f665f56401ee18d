#include "lobby/profile/personal_info_ui.h"

#include "platform/scene/registry.h"

REGISTER_COMPONENT(uPersonalInfoUI);
