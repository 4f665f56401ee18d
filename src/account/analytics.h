// The game's one door to the analytics services.
#pragma once

#include "frame/log/debug.h"

// TODO(#8): hand the events to the services.
class sAnalytics {
public:
    static void LogEvent(const std::string& aName) { Debug::Log("sAnalytics::LogEvent : " + aName); }
};
