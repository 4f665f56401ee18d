#include "battleview/panels/equip_info_ui.h"

#include "platform/scene/registry.h"

REGISTER_COMPONENT(uEquipInfoUI);
