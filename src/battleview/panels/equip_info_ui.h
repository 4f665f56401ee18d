// A champion's stats and equipment, shown while its panel is held.
#pragma once

#include "frame/popup/dummy_base_ui.h"

class uActorStatus;

// TODO(#13): build it.
class uEquipInfoUI : public uDummyBaseUI {
public:
    UITYPE UIType() const override { return UITYPE::EQUIP_INFO; }
    using uDummyBaseUI::Open;
    void Open(int, bool, Vector3, const std::string&, const uActorStatus&) {}
    void Refresh(const uActorStatus&) {}
    int GetUserID() const { return -1; }
};
