// Asks before the event's legend card is crafted, and checks the GP.
#pragma once

#include "frame/popup/base_popup.h"

class uAlignLabel;
class uCardSlot;

class EventCardCraftPopupManager {
public:
    virtual void Craft() = 0;
    /// The shortfall is negative.
    virtual void NotEnoughGP(int aShortfall) = 0;

protected:
    ~EventCardCraftPopupManager() = default;
};

class uEventCardCraftPopup : public uBasePopup {
public:
    void SetManager(Ref<EventCardCraftPopupManager> aManager) { _mManager = std::move(aManager); }
    void ShowPopup(int aCardTID);
    void OnClick_OK();
    void OnClick_Close() { Close(); }

    bool OneTimePopup() const override { return false; }
    void OnEnable() override;

private:
    Ref<SceneObject> _BtOK, _BtCancel;
    Ref<uCardSlot> _TargetCard;
    Ref<uAlignLabel> _mAlignLabelPrice;
    Ref<EventCardCraftPopupManager> _mManager;

    FIELDS(_BtOK, _BtCancel, _TargetCard, _mAlignLabelPrice);
    HANDLERS(OnClick_OK, OnClick_Close);
};

// What the page and the popup both show.

/// Gives the player's spare copies. Without a record the slot is hidden, and there are none.
int ShowCraftCard(uCardSlot& aSlot, int aCardTID);
void ShowCraftPrice(uAlignLabel& aLabel);
