/*
 * Registers uBattleLogUI as a component; its methods are inline in the header.
 */
#include "battleview/panels/battle_log_ui.h"

#include "platform/scene/registry.h"

REGISTER_COMPONENT(uBattleLogUI);
