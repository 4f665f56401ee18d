/*
 * Stores an event's end as a local time, so the time left is worked out on demand.
 */
#include "account/records/event_base_info.h"

#include "platform/app/device.h"

double uEventBaseInfo::Event_RemainTime() const {
    return Event_EndTime - Clock::LocalNow();
}

void uEventBaseInfo::SetEndTime(double adSeconds) {
    Event_EndTime = Clock::LocalNow().AddSeconds(adSeconds);
}
