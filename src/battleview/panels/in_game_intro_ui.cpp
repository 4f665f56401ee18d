#include "battleview/panels/in_game_intro_ui.h"

#include "platform/scene/registry.h"

REGISTER_COMPONENT(uInGameIntroUI);
