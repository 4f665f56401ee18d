// A menu entry for an event that has no steps: the legend craft.
#pragma once

#include "account/records/event_base_info.h"
#include "frame/constants_progress.h"
#include "net/records/event_records.h"

// The event type serves as ID, group index and type alike, so two such entries cannot be told
// apart by ID.
class uDummyEventInfo : public uEventBaseInfo {
public:
    explicit uDummyEventInfo(const EtcEvent& aEvent)
        : uEventBaseInfo(E_EVENT_TYPE::e_DUMMY_EVENT), _mNameKey(OrEmpty(aEvent.name)) {
        // The seconds left count from construction, so building the entry late would move its end
        // later.
        SetEndTime(aEvent.totalLeftSec);
        SetOrderIndex(-1);
    }

    int GroupIndex() const override { return E_EVENT_TYPE::e_DUMMY_EVENT; }
    std::string NameKey() const override { return _mNameKey; }
    std::string DescKey() const override { return "event_cardcraft_sub"; }
    std::string InfoKey() const override { return DescKey(); }
    int Type() const override { return E_EVENT_TYPE::e_DUMMY_EVENT; }

private:
    std::string _mNameKey;
};
