/*
 * Shows one place of the deck as a card, a blank or the auto-deck face, and turns touches on it
 * into calls to its manager. OnCreate makes the inlaid card that the other methods use without a
 * check, so it has to run first. A press is reported as a drag once at most, and `_mbDrag` then
 * decides whether the release ends a drag or counts as a tap.
 */
#include "lobby/deck/deck_card_slot.h"

#include "account/records/card_info.h"
#include "battleview/cards/card.h"
#include "frame/define.h"
#include "platform/scene/registry.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/panel.h"

REGISTER_COMPONENT(uDeckCardSlot);

void uDeckCardSlot::OnCreate() {
    if (!_mCard) _mCard = CreateInlaidCard(ObjCard);
    mTouchEvent.Init(this, Object()->GetOrAddComponent<EventTrigger>());
}

void uDeckCardSlot::OnChangeLanguage() {
    if (mCardInfo) Initialize(mCardInfo);
}

void uDeckCardSlot::Initialize(CardPtr aCardInfo) {
    mCardInfo = std::move(aCardInfo);
    SetSlotState(DeckSlotState::Card);
    _mCard->Initialize_Lobby(*mCardInfo);
    SelectDeckSlot(false);
}

// The slot's state and `mCardInfo` stay as they were.
void uDeckCardSlot::Initialize(int aiCardTID) {
    _mCard->Initialize_Lobby(aiCardTID);
}

void uDeckCardSlot::Clear() {
    // A change of language must not bring the card back.
    mCardInfo = nullptr;
    SetSlotState(DeckSlotState::Blank);
    _mCard->Clear();
}

void uDeckCardSlot::SetSlotState(DeckSlotState aState) {
    _mState = aState;
    ObjAutoDeck->SetActive(_mState == DeckSlotState::AutoDeck);
    ObjBlank->SetActive(_mState == DeckSlotState::Blank);
    ObjCard->SetActive(_mState == DeckSlotState::Card);
}

void uDeckCardSlot::SelectDeckSlot(bool abSelect) {
    _mCard->CardTemplate() ? _mCard->SetCardEnable_Mulligan(abSelect) : _mCard->HideUseMarks();
}

int uDeckCardSlot::CardTID() const {
    const uCardTemplate* row = _mCard->CardTemplate();
    return row ? row->miTID : _DEFINE::siVoid_Value;
}

Ref<Panel> uDeckCardSlot::SlotPanel() {
    if (!_mPanel) _mPanel = GetComponent<Panel>();
    return _mPanel;
}

void uDeckCardSlot::OnDragEvent() {
    const bool pickedUp = mTouchEvent.LastMouse.y < 0 || mTouchEvent.TimeDelta > kLongPressSeconds;
    if (_mbDrag || !pickedUp) return;
    if (_mCard->CardTemplate()) mManager->DragDeckSlot(*this);
    // Set for an empty slot too, so a long press on a blank ends as a drag and not as a tap.
    _mbDrag = true;
}

void uDeckCardSlot::OnReleaseEvent() {
    std::exchange(_mbDrag, false) ? mManager->MouseReleaseCard() : mManager->InfoDeckSlot(*this);
}
