// The servers' idea of the date, which a test can move.
#pragma once

#include <cstdint>

class Database;

/// Counts seconds since 1970 and keeps running after a move. A move outlasts a restart.
class ServerClock {
public:
    static constexpr int kSecondsPerDay = 24 * 60 * 60;
    static constexpr int kMonthsPerYear = 12;

    explicit ServerClock(Database& database);

    int64_t Now() const;
    void MoveTo(int64_t time);

    /// Days change at midnight UTC.
    int64_t Today() const { return Now() / kSecondsPerDay; }
    int SecondsLeftToday() const { return kSecondsPerDay - static_cast<int>(Now() % kSecondsPerDay); }
    /// From 1 to 12.
    int Month() const;
    /// Counts months, without starting over in a new year.
    int Season() const;
    static int MonthOf(int season) { return season % kMonthsPerYear + 1; }
    /// Seasons and events end with the calendar month.
    int SecondsLeftThisMonth() const;
    /// 0 for a time that has passed.
    int SecondsUntil(int64_t time) const;

private:
    Database& mDatabase;
    int64_t mOffset = 0;
};
