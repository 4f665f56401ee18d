// A date and time of day, to the millisecond. Whether it is UTC or local is for its holder to know.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class DateTime {
public:
    static constexpr int kSecondsPerMinute = 60, kSecondsPerHour = 3600, kSecondsPerDay = 86400;

    /// The start of 1970.
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromUnixMilliseconds(int64_t milliseconds);
    static DateTime FromUnixSeconds(int64_t seconds) { return FromUnixMilliseconds(seconds * 1000); }
    /// Reads year, month, day and then optionally hour, minute and second, with any marks between them.
    static std::optional<DateTime> Parse(std::string_view text);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return SecondOfDay() / kSecondsPerHour; }
    int Minute() const { return SecondOfDay() / kSecondsPerMinute % 60; }
    int Second() const { return SecondOfDay() % kSecondsPerMinute; }
    /// 0 is Sunday.
    int DayOfWeek() const;
    /// Midnight of the same day.
    DateTime Date() const;
    int64_t UnixMilliseconds() const { return mMilliseconds; }
    int64_t UnixSeconds() const { return mMilliseconds / 1000; }

    DateTime AddSeconds(double seconds) const;
    DateTime AddHours(double hours) const { return AddSeconds(hours * kSecondsPerHour); }
    DateTime AddDays(double days) const { return AddSeconds(days * kSecondsPerDay); }
    /// In seconds.
    double operator-(DateTime earlier) const {
        return static_cast<double>(mMilliseconds - earlier.mMilliseconds) / 1000;
    }
    auto operator<=>(const DateTime&) const = default;

    /// Fills in yyyy, MM, dd, HH, mm and ss.
    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

private:
    int SecondOfDay() const { return static_cast<int>((mMilliseconds - Date().mMilliseconds) / 1000); }

    int64_t mMilliseconds = 0;
};
