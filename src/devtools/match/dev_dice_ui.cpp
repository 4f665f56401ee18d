#include "devtools/match/dev_dice_ui.h"

#include "battle/model/game_manager.h"
#include "battle/processor/game_event_processor.h"
#include "battleview/hud/game_ui_manager.h"
#include "frame/constants_battle.h"
#include "net/socket/event_hub.h"
#include "platform/scene/registry.h"

REGISTER_COMPONENT(uDevDiceUI);

void uDevDiceUI::OnClick_DevDice(int aiDevDice) {
    sMGRGame::Instance()->UI()->DisableUIFlag(E_UI_FLAG::eUF_DICE);
    if (const auto processor = sMGR_aEventHub::GameProcessor()) processor->send_LNP_DICE_CAST(0, aiDevDice);
}
