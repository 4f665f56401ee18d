#include "shop/catalogue/lobby_shop_ui.h"

#include "platform/scene/registry.h"

REGISTER_COMPONENT(uLobbyShopUI);
