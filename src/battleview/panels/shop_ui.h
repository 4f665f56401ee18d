// The equipment shop of a match.
#pragma once

#include "frame/popup/dummy_base_ui.h"

// TODO(#13): build it.
class uShopUI : public uDummyBaseUI {
public:
    void OnClick_Cancel() {}
    UITYPE UIType() const override { return UITYPE::GAME_SHOP; }
    using uDummyBaseUI::Init, uDummyBaseUI::Open;
    void Init(bool) {}
    void Open(int, bool) {}
    void RefreshShop() {}
    /// From a buy or a sell until the next `RefreshShop` or `Close`: the touch blocker is up.
    bool IsRequestPending() const { return false; }
};
