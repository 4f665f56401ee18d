#include "devtools/match/dev_draw_slot.h"

#include "battle/model/game_manager.h"
#include "battle/processor/game_event_processor.h"
#include "data/static_table.h"
#include "frame/strings/local_text.h"
#include "net/socket/event_hub.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"

REGISTER_COMPONENT(uDevDrawSlot);

void uDevDrawSlot::Init(const CardTIDs& aCardTIDs) {
    miCardTIDArray = aCardTIDs;
    for (int i = 0; i < kButtons; ++i) SetButton(i, aCardTIDs[i]);
}

void uDevDrawSlot::SetButton(int aiIndex, int aiCardTID) {
    _ObjButtonArray[aiIndex]->SetActive(aiCardTID > 0);
    if (const auto* card = aiCardTID > 0 ? FindRow<uCardTemplate>(aiCardTID) : nullptr)
        _LabelButtonArray[aiIndex]->SetText(LocalText(card->mstrName));
}

void uDevDrawSlot::DevDraw(int aiCardTID) {
    if (aiCardTID <= 0 || !sMGRGame::Instance()->CheckPlayerTurn()) return;
    if (const auto processor = sMGR_aEventHub::GameProcessor()) processor->send_LNP_DEV_DRAWDRAW(aiCardTID);
}

void uDevDrawSlot::Remove() {
    miCardTIDArray.fill(kNoCard);
    ReturnObjectPool();
}
