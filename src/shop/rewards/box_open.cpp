#include "shop/rewards/box_open.h"

#include "platform/scene/registry.h"

REGISTER_COMPONENT(sMGRBoxOpen);
