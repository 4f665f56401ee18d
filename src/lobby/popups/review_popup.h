// Asks the player to rate the game, and stores the answer.
#pragma once

#include "frame/popup/base_popup.h"

class uReviewPopup : public uBasePopup {
public:
    void OnClick_Review();
    void OnClick_Cancel_Review();
    bool OneTimePopup() const override { return false; }

private:
    HANDLERS(OnClick_Review, OnClick_Cancel_Review);
};
