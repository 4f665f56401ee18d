// The servers' idea of the date, which a test can move.
#pragma once

#include <cstdint>

class Database;

/// Counts seconds since 1970 and keeps running after a move. A move outlasts a restart.
class ServerClock {
public:
    static constexpr int kSecondsPerDay = 24 * 60 * 60;
    /// The game counts its daily countdowns to 02:00 UTC, so the servers' day turns then too.
    static constexpr int kDayStartsAt = 2 * 60 * 60;
    static constexpr int kMonthsPerYear = 12;

    explicit ServerClock(Database& database);

    int64_t Now() const;
    void MoveTo(int64_t time);

    /// Days are counted from 1970 and change at 02:00 UTC.
    int64_t Today() const { return (Now() - kDayStartsAt) / kSecondsPerDay; }
    /// When that day began.
    static int64_t StartOf(int64_t day) { return day * kSecondsPerDay + kDayStartsAt; }
    int SecondsLeftToday() const { return SecondsUntil(StartOf(Today() + 1)); }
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
