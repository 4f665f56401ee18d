#include "lobby/deck/deck_edit_ui.h"

#include "platform/scene/registry.h"

REGISTER_COMPONENT(uDeckEditUI);
