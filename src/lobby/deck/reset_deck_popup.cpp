/*
 * Closes the popup on confirmation, then passes the reset on to its manager.
 */
#include "lobby/deck/reset_deck_popup.h"

#include "platform/scene/registry.h"

REGISTER_COMPONENT(uResetDeckPopup);

void uResetDeckPopup::OnClick_InitDeck_Confirm() {
    Close();
    if (_mManager) _mManager->ConfirmResetDeck();
}
