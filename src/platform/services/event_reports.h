// The two analytics services. Locally each event is a line of JSON in a journal of the folder "services".
#pragma once

#include <string>
#include <variant>
#include <vector>

struct EventParameter {
    std::string name;
    std::variant<int, std::string> value;
};

/// "analytics.log". Events are dropped until collection is switched on.
class UsageReports {
public:
    static void SetCollectionEnabled(bool enabled) { sCollecting = enabled; }
    static void Log(const std::string& name, const std::vector<EventParameter>& parameters = {});

private:
    static inline bool sCollecting = false;
};

/// "app_events.log"
class AppEvents {
public:
    /// The game has started or come back to the front.
    static void ActivateApp();
    static void Log(const std::string& name, float valueToSum, const std::vector<EventParameter>& parameters);
};
