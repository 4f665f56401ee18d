#include "battleview/panels/shop_ui.h"

#include "platform/scene/registry.h"

REGISTER_COMPONENT(uShopUI);
