// Asks before every card is taken out of a deck.
#pragma once

#include "frame/popup/base_popup.h"

class ResetDeckPopupManager {
public:
    // Called after the popup has closed itself.
    virtual void ConfirmResetDeck() = 0;

protected:
    // Protected, so a popup cannot delete its manager through this interface.
    ~ResetDeckPopupManager() = default;
};

class uResetDeckPopup : public uBasePopup {
public:
    void SetManager(Ref<ResetDeckPopupManager> aManager) { _mManager = std::move(aManager); }
    bool OneTimePopup() const override { return false; }

private:
    void OnClick_InitDeck_Confirm();
    void OnClick_InitDeck_Close() { Close(); }

    // May be unset; confirming then only closes the popup.
    Ref<ResetDeckPopupManager> _mManager;

    HANDLERS(OnClick_InitDeck_Confirm, OnClick_InitDeck_Close);
};
