#include "lobby/profile/option_popup.h"

#include "platform/scene/registry.h"

REGISTER_COMPONENT(uOptionPopup);
