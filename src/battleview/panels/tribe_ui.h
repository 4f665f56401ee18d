// Both sides' tribes and their bonuses.
#pragma once

#include "frame/popup/dummy_base_ui.h"

// TODO(#13): build it.
class uTribeUI : public uDummyBaseUI {
public:
    UITYPE UIType() const override { return UITYPE::TRIBE_INFO; }
    using uDummyBaseUI::Open;
    void Open(int) {}
    void RefreshTribe(int, bool) {}
};
