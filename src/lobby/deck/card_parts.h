// What the deck editor's panels and popups share in showing a card.
#pragma once

#include "account/item_inventory.h"
#include "platform/ui/handler_list.h"

class uCard;
class uCardInfo;

using CardPtr = std::shared_ptr<uCardInfo>;
using CardList = ItemList<uCardInfo>;

/// The player's record of a card, owned or not. Null for a card that nobody collects.
CardPtr FindCardInfo(int aiCardTID);

/// A card widget with its own panel and collider.
Ref<uCard> CreateCard(const Ref<SceneObject>& aParent);
/// One that cannot be touched, and is drawn in the panel around it.
Ref<uCard> CreateInlaidCard(const Ref<SceneObject>& aParent);

/// Makes a button call that handler with the TID, in place of the one that it was last given.
void BindCardButton(HandlerList& aOnClick, const Ref<Component>& aTarget, std::string astrHandler, int aiCardTID);
