/*
 * Checks when local notifications are scheduled, by fixing the clock, time zone and language and
 * then reading the schedule back. Times are sent in UTC, while the day they belong to is the
 * device's own, so the zone can move a reminder to another date. A reminder fills a run of ids
 * starting at its tid times 100, one for each day, and the tests look entries up by those ids. The
 * later tests replace the whole list and check what survives and how often the schedule is
 * written.
 */
#include "platform/app/device.h"
#include "platform/app/settings.h"
#include "platform/services/notifications.h"
#include "tests/account/player_test.h"

namespace {

class Reminders : public PlayerTest {
protected:
    /// In UTC; empty when it is not scheduled.
    static std::string Due(int id) {
        // Returns the first entry with that id, so a duplicate would go unnoticed here; the tests
        // check the size of the schedule for that.
        for (const auto& entry : LocalNotificationService::Scheduled()) {
            if (entry.id == id) return entry.dueUtc;
        }
        return "";
    }
};

TEST_F(Reminders, TheFirstNotificationIsTheNextSuchTime) {
    // In Seoul 09:30 UTC is 18:30. At 06:00 UTC that is still ahead, so it is due the same day, or
    // the next with addDay. At 12:00 UTC it has passed, and addDay adds no second day. Times are
    // on a 12-hour clock: "12:15" becomes 00:15 and "15:00" is refused, as are a missing zero,
    // minute 60 and a sign. Accepted times are due one second late.
    const struct {
        const char *zone, *time;
        int utcHour;
        bool addDay;
        const char* due;
    } cases[] = {
        {"Asia/Seoul", "09:30", 6, false, "2030-03-10 09:30:01"},
        {"Asia/Seoul", "09:30", 6, true, "2030-03-11 09:30:01"},
        {"Asia/Seoul", "09:30", 12, false, "2030-03-11 09:30:01"},
        {"Asia/Seoul", "09:30", 12, true, "2030-03-11 09:30:01"},
        {"UTC", "12:15", 6, false, "2030-03-11 00:15:01"},
        // It is still the 9th there, and that day's 01:00 UTC is more than a day ago.
        {"Pacific/Honolulu", "01:00", 6, false, "2030-03-11 01:00:01"},
        {"UTC", "15:00", 6, false, ""},
        {"UTC", "9:30", 6, false, ""},
        {"UTC", "09:60", 6, false, ""},
        {"UTC", "+9:30", 6, false, ""},
    };
    for (const auto& each : cases) {
        Settings::Set("TimeZone", each.zone);
        Clock::SetUtcNow(DateTime(2030, 3, 10, each.utcHour));
        // Without this, entries of the previous case would still be there when a refused time
        // expects an empty schedule.
        NotificationService::Get().CancelAll();
        Player().UpdatePushNotification({.tid = 4, .push_send_time = each.time, .push_duration_day = 7}, each.addDay);
        EXPECT_EQ(Due(400), each.due) << each.zone << ' ' << each.time << " at " << each.utcHour;
        // Reads the first character of the expected time, which is zero for an empty string. Five
        // entries are made although the duration is seven days.
        EXPECT_EQ(LocalNotificationService::Scheduled().size(), *each.due ? 5 : 0);
    }
}

TEST_F(Reminders, QuietHoursSpanMidnightOnKoreanDevicesOnly) {
    Settings::Set("Language", "en");
    EXPECT_FALSE(Player().IsIgnoreTime(DateTime(2030, 3, 10, 23)));
    Settings::Set("Language", "ko");
    // Each hour is tried at half past, so quiet time covers 22:30 to 07:30 and has ended by 08:30.
    for (const auto& [hour, quiet] : {std::pair{21, false}, {22, true}, {0, true}, {7, true}, {8, false}})
        EXPECT_EQ(Player().IsIgnoreTime(DateTime(2030, 3, 10, hour, 30)), quiet) << hour;

    Clock::SetUtcNow(Clock::ToUtc(DateTime(2030, 3, 10, 12)));
    // It is noon local time. 11 has passed and 23 is in the quiet hours, which leaves only 13.
    for (const int hour : {11, 13, 23}) Player().RegisterNotificaition(hour, "", "", DateTime(2030, 3, 10, hour));
    ASSERT_EQ(LocalNotificationService::Scheduled().size(), 1);
    EXPECT_NE(Due(13), "");
}

TEST_F(Reminders, TheListReplacesTheScheduleButKeepsTheFreeBox) {
    Settings::Set("Language", "en");
    Settings::Set("TimeZone", "UTC");
    Clock::SetUtcNow(DateTime(2030, 3, 10, 1));
    mStandIn.Arrange(R"({"today":{"gpPacksBought":3}})");
    Player().RefreshNotificaition(sMGRPlayer::NotificationType::ATTENDANCE);
    // Id 7 belongs to no reminder in the list, so it must vanish when the list arrives.
    Player().RegisterNotificaition(7, "Stale", "", DateTime(2030, 3, 11));
    EXPECT_TRUE(Run(Player().CoLobbyInfo()));
    EXPECT_TRUE(Run(Player().CoNotificationList()));

    EXPECT_EQ(Due(7), "");
    // The free box's notice, set apart from the list by its own id, outlives the replacement. Only
    // the date and the first digit of the hour are checked.
    EXPECT_THAT(Due(99999), testing::StartsWith("2030-03-10 0"));
    EXPECT_EQ(Due(102), "2030-03-12 10:00:01");
    EXPECT_EQ(Due(200), "2030-03-10 03:00:01") << "attendance is due";
    // Three packs were bought today, so this reminder skips the 10th.
    EXPECT_EQ(Due(300), "2030-03-11 07:30:01") << "the GP packs are sold out";
    const auto last = LocalNotificationService::Scheduled().back();
    EXPECT_EQ(last.title, LocalText("push_gppack_title"));
    EXPECT_EQ(last.smallIconColor, "#1cdfffff");
    EXPECT_TRUE(last.silent);

    // The same call before the list arrived left attendance due on the 10th; made afterwards, it
    // moves the reminder on by one day.
    Player().RefreshNotificaition(sMGRPlayer::NotificationType::ATTENDANCE);
    EXPECT_EQ(Due(200), "2030-03-11 03:00:01");
}

TEST_F(Reminders, ALongListChangesTheScheduleOnce) {
    constexpr int kReminders = 200, kDays = 5;
    Settings::Set("Language", "en");
    Settings::Set("TimeZone", "UTC");
    Clock::SetUtcNow(DateTime(2030, 3, 10, 1));
    std::string list;
    for (int tid = 1; tid <= kReminders; ++tid) {
        list += fmt::format(R"({}{{"tid":{},"push_cond_type":1,"push_send_time":"09:30","push_duration_day":7}})",
                            tid > 1 ? "," : "", tid);
    }
    mLog.Clear();
    Player().Ack_Notification_List(R"({"list":[)" + list + "]}");

    EXPECT_EQ(mLog.Count("Notifications: "), 1) << "the schedule is written once";
    // 200 reminders over 5 days give 1,000 entries. The ids of the last one run from 20000 to
    // 20004.
    EXPECT_EQ(LocalNotificationService::Scheduled().size(), size_t{kReminders * kDays});
    EXPECT_EQ(Due(100), "2030-03-10 09:30:01");
    EXPECT_EQ(Due(kReminders * 100 + kDays - 1), "2030-03-14 09:30:01");
}

}  // namespace
