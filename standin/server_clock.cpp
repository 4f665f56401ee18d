/*
 * Adds a stored offset to the machine's clock and derives months, seasons and countdowns from the
 * sum, so one move shifts them all.
 */
#include "standin/server_clock.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "platform/core/date_time.h"
#include "standin/database.h"

namespace {

constexpr std::string_view kOffsetKey = "clock-offset";

int64_t WallClock() {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()).time_since_epoch().count();
}

}  // namespace

ServerClock::ServerClock(Database& database)
    : mDatabase(database), mOffset(std::stoll(database.ReadMemo(kOffsetKey).value_or("0"))) {}

int64_t ServerClock::Now() const {
    return WallClock() + mOffset;
}

void ServerClock::MoveTo(int64_t time) {
    // Moving to 1000 while the machine reads 900 stores 100, and ten seconds later Now gives 1010.
    mOffset = time - WallClock();
    mDatabase.WriteMemo(kOffsetKey, std::to_string(mOffset));
}

int ServerClock::Month() const {
    return DateTime::FromUnixSeconds(Now()).Month();
}

int ServerClock::Season() const {
    const DateTime now = DateTime::FromUnixSeconds(Now());
    // March 2024 gives 2024 * 12 + 2 = 24290, from which MonthOf gets 24290 % 12 + 1 = 3.
    return now.Year() * kMonthsPerYear + now.Month() - 1;
}

int ServerClock::SecondsLeftThisMonth() const {
    using namespace std::chrono;
    const year_month_day today{floor<days>(sys_seconds(seconds(Now())))};
    const sys_seconds end = sys_days(today.year() / today.month() / 1 + months(1));
    return SecondsUntil(end.time_since_epoch().count());
}

int ServerClock::SecondsUntil(int64_t time) const {
    // Clamped before the cast, as a time far ahead may not fit an int.
    return static_cast<int>(std::clamp<int64_t>(time - Now(), 0, std::numeric_limits<int>::max()));
}
