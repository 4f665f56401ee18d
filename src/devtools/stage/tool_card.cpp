/*
 * Keeps a single card object, made once and hidden, and refills it whenever a tool picks a card.
 * Whether that object is active doubles as the sign that a card is selected.
 */
#include "devtools/stage/tool_card.h"

#include "battleview/cards/card.h"
#include "data/tables/card_tables.h"
#include "platform/scene/registry.h"

REGISTER_COMPONENT(uToolCard);

void uToolCard::OnCreate() {
    if (mCard) return;
    mCard = _pCard.Instantiate(_UITransParent)->GetComponent<uCard>();
    mCard->Object()->SetLocalPosition(kZero);
    mCard->SetActive(false);
}

bool uToolCard::IsSelectCard() const {
    return mCard && mCard->Object()->IsActiveSelf();
}

const uCardTemplate* uToolCard::GetCardTemplate() const {
    return IsSelectCard() ? mCard->CardTemplate() : nullptr;
}

void uToolCard::SetEditorCard(const uCardTemplate& aCardTemplate, int aiLevel) {
    // Showing the card is also what makes GetCardTemplate return its template.
    mCard->SetActive(true);
    mCard->Initialize_Tool(aCardTemplate.miTID, aiLevel);
}
