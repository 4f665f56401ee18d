// Notifications that the device shows later, whether the game is running or not.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/core/fields.h"
#include "platform/core/maths.h"

/// It is shown with the application's icon.
struct Notification {
    int id = 0;
    std::string title;
    std::string message;
    int smallIcon = 0;
    Color smallIconColor = kWhite;
    bool silent = false;
};

/// One to be shown that many seconds from now.
struct PlannedNotification {
    Notification notification;
    double delaySeconds = 0;
};

class NotificationService {
public:
    /// The one of this device.
    static NotificationService& Get();
    virtual ~NotificationService() = default;

    /// Replaces one with the same id.
    void Schedule(const Notification& notification, double delaySeconds);
    /// All at once, as one change of the schedule. A later one of the list replaces an earlier one with its id.
    virtual void Schedule(std::span<const PlannedNotification> planned) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
};

/// Shows nothing: it keeps the schedule in "notifications.json" in the persistent folder.
/// With the setting "Notifications" at "denied" it refuses them, as when the player has withheld the permission.
class LocalNotificationService : public NotificationService {
public:
    struct Entry {
        int id = 0;
        std::string dueUtc;
        std::string title;
        std::string message;
        int smallIcon = 0;
        std::string smallIconColor;  ///< "#rrggbbaa"
        bool silent = false;

        FIELDS(id, dueUtc, title, message, smallIcon, smallIconColor, silent);
    };

    /// In the order in which they were scheduled. A damaged file reads as empty.
    static std::vector<Entry> Scheduled();

    using NotificationService::Schedule;
    void Schedule(std::span<const PlannedNotification> planned) override;
    void Cancel(int id) override;
    void CancelAll() override;
};
