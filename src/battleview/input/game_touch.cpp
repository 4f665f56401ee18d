#include "battleview/input/game_touch.h"

#include "platform/scene/registry.h"

REGISTER_COMPONENT(sMGRGameTouch);
