/*
 * Finds a card's record, builds card widgets from one prefab, and binds card buttons, so that
 * panels and popups do these the same way.
 */
#include "lobby/deck/card_parts.h"

#include "account/records/card_info.h"
#include "account/ui_controller.h"
#include "battleview/cards/card.h"
#include "frame/attach.h"
#include "frame/widgets/ui_util.h"
#include "platform/ui/panel.h"

CardPtr FindCardInfo(int aiCardTID) {
    return sMGRUIController::Instance()->FindItem<uCardInfo>(aiCardTID);
}

Ref<uCard> CreateCard(const Ref<SceneObject>& aParent) {
    return InstantiateUnder<uCard>("prefabUI/SlotUI/prCard_0423", aParent);
}

Ref<uCard> CreateInlaidCard(const Ref<SceneObject>& aParent) {
    const Ref<uCard> card = CreateCard(aParent);
    card->SetCollider(false);
    card->GetPanel()->DestroyComponent();
    return card;
}

void BindCardButton(HandlerList& aOnClick, const Ref<Component>& aTarget, std::string astrHandler, int aiCardTID) {
    // The TID travels as the handler's argument, so the handler need not ask which card is on
    // show.
    aOnClick.Set(uUIUtil::Event::Create(aTarget, std::move(astrHandler), {aiCardTID}));
}
