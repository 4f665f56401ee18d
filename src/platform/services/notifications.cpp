/*
 * Keeps the schedule as one JSON list in a file. Nothing is held in memory between calls: Schedule
 * and Cancel read the whole list, change it and write it back, while CancelAll writes an empty one
 * without reading. A single notification takes the same path as a list of one.
 */
#include "platform/services/notifications.h"

#include <fmt/format.h>

#include <cmath>
#include <unordered_map>

#include "platform/app/device.h"
#include "platform/app/settings.h"
#include "platform/core/engine_log.h"
#include "platform/core/files.h"
#include "platform/core/json.h"

namespace {

/// Any other value lets them be shown.
const bool declaredPermission =
    Settings::Declare("Notifications", {[](std::string_view) { return true; }, "denied or granted"});

using Entries = std::vector<LocalNotificationService::Entry>;

std::string ScheduleFile() {
    return Device::PersistentFolder() + "/notifications.json";
}

void Store(const Entries& entries) {
    if (!Files::Write(ScheduleFile(), ToJson(entries))) EngineLog::Warning("Notifications: cannot write the schedule");
}

std::string Hex(Color color) {
    // Parts are expected from 0 to 1, and 0.5 becomes 127.5, rounded to 128 or "80". A part
    // outside that range would break the two-digit form.
    const auto byte = [](float part) { return std::lround(part * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

}  // namespace

NotificationService& NotificationService::Get() {
    static LocalNotificationService service;
    return service;
}

Entries LocalNotificationService::Scheduled() {
    try {
        return FromJson<Entries>(Files::Read(ScheduleFile()).value_or("[]"));
    } catch (const JsonError&) {
        // The damaged file itself stays until a later Schedule or CancelAll writes over it.
        return {};
    }
}

void NotificationService::Schedule(const Notification& notification, double delaySeconds) {
    const PlannedNotification planned[] = {{notification, delaySeconds}};
    Schedule(planned);
}

void LocalNotificationService::Schedule(std::span<const PlannedNotification> planned) {
    // With an empty list nothing would be appended, and the index of `first` below could lie past
    // the end.
    if (planned.empty()) return;
    // A refusal comes before the file is touched, so entries from earlier stay scheduled.
    if (Settings::Get("Notifications") == "denied") return EngineLog::Info("Notifications: not permitted");
    // The last of each id counts; the file is read and written once, however long the list.
    std::unordered_map<int, const PlannedNotification*> lastOfId;
    // The pointers lead into the caller's list, which stays in place during this call.
    for (const PlannedNotification& each : planned) lastOfId[each.notification.id] = &each;
    Entries entries = Scheduled();
    std::erase_if(entries, [&](const Entry& entry) { return lastOfId.contains(entry.id); });
    // One reading of the clock serves the whole list, so the gaps between the delays are kept.
    const DateTime now = Clock::UtcNow();
    for (const PlannedNotification& each : planned) {
        const Notification& notification = each.notification;
        // Addresses are compared, not contents. Of the ids 7, 8, 7 the first is skipped, and the
        // entries are added in the order 8, 7.
        if (lastOfId.at(notification.id) != &each) continue;
        entries.push_back({.id = notification.id,
                           .dueUtc = now.AddSeconds(each.delaySeconds).ToString(),
                           .title = notification.title,
                           .message = notification.message,
                           .smallIcon = notification.smallIcon,
                           .smallIconColor = Hex(notification.smallIconColor),
                           .silent = notification.silent});
    }
    // One entry was appended per distinct id, so this is the first new one: with 3 entries kept
    // and 2 added, 5 - 2 gives index 3.
    const Entry& first = entries[entries.size() - lastOfId.size()];
    EngineLog::Info(lastOfId.size() == 1 ? fmt::format("Notifications: {} is due at {} UTC", first.id, first.dueUtc)
                                         : fmt::format("Notifications: {} more, the first due at {} UTC",
                                                       lastOfId.size(), first.dueUtc));
    Store(entries);
}

void LocalNotificationService::Cancel(int id) {
    Entries entries = Scheduled();
    // An unknown id leaves the file unwritten.
    if (std::erase_if(entries, [id](const Entry& entry) { return entry.id == id; }) > 0) Store(entries);
}

void LocalNotificationService::CancelAll() {
    Store({});
}
