// The game's one door to the analytics services.
#pragma once

#include "frame/log/debug.h"

// TODO(#8): hand the events to the services.
class sAnalytics {
public:
    static void Purchase(const std::string&, const std::string& aID, const std::string& aName, double aPrice,
                         int aQuantity, const std::string&) {
        Debug::Log(Format("sAnalytics::Purchase : {0} {1} {2} {3}", aID, aName, aPrice, aQuantity));
    }
    struct FB_EVENT_TYPE {
        static constexpr const char* OPEN_FREE_CARDPACK = "Open_Free_Cardpack";
    };

    static void SetAnalytics_UserLevel(int aLevel) {
        for (const int milestone : {3, 5, 10, 20, 30, 50, 70, 90, 100}) {
            if (aLevel == milestone) LogEvent(Format("Level_{0}", aLevel));
        }
    }
    static void LogEvent(const std::string& aName) { Debug::Log("sAnalytics::LogEvent : " + aName); }
};
