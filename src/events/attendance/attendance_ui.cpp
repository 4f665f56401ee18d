#include "events/attendance/attendance_ui.h"

#include "platform/scene/registry.h"

REGISTER_COMPONENT(uAttendanceUI);
