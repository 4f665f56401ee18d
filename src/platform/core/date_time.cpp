/*
 * Converts between calendar fields and a single count of milliseconds since the start of 1970. The
 * fields are worked out from that count on request, by way of DayOf, and no time zone is applied.
 */
#include "platform/core/date_time.h"

#include <chrono>
#include <cmath>

#include "platform/core/text.h"

namespace {

using namespace std::chrono;

sys_days DayOf(DateTime time) {
    // Floor, unlike truncation, keeps times before 1970 on their own day: -1 ms belongs to 31
    // December 1969.
    return floor<days>(sys_time<milliseconds>(milliseconds(time.UnixMilliseconds())));
}

}  // namespace

// The time parts are simply added to the day, so a minute of 90 carries into the next hour.
DateTime::DateTime(int y, int m, int d, int hour, int minute, int second)
    : mMilliseconds(
          milliseconds(sys_days(year(y) / m / d).time_since_epoch() + hours(hour) + minutes(minute) + seconds(second))
              .count()) {}

DateTime DateTime::FromUnixMilliseconds(int64_t count) {
    DateTime time;
    time.mMilliseconds = count;
    return time;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    constexpr int kLimits[] = {9999, 12, 31, 23, 59, 59};
    int numbers[6] = {};
    const auto words = SplitWords(text, "-/.: TZ");
    if (words.size() < 3 || words.size() > 6) return std::nullopt;
    for (size_t i = 0; i < words.size(); ++i) {
        // A word that is no number becomes -1 and is refused along with the negatives.
        numbers[i] = ParseInt(words[i]).value_or(-1);
        if (numbers[i] < 0 || numbers[i] > kLimits[i]) return std::nullopt;
    }
    // The limits alone would let 30 February through.
    if (!(year(numbers[0]) / numbers[1] / numbers[2]).ok()) return std::nullopt;
    return DateTime(numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]);
}

int DateTime::Year() const {
    return static_cast<int>(year_month_day(DayOf(*this)).year());
}
int DateTime::Month() const {
    return static_cast<unsigned>(year_month_day(DayOf(*this)).month());
}
int DateTime::Day() const {
    return static_cast<unsigned>(year_month_day(DayOf(*this)).day());
}
int DateTime::DayOfWeek() const {
    return weekday(DayOf(*this)).c_encoding();
}

DateTime DateTime::Date() const {
    return FromUnixMilliseconds(milliseconds(DayOf(*this).time_since_epoch()).count());
}

DateTime DateTime::AddSeconds(double count) const {
    return FromUnixMilliseconds(mMilliseconds + std::llround(count * 1000));
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text = ReplaceAll(pattern, "yyyy", Format("{0:D4}", Year()));
    const std::pair<const char*, int> places[] = {
        {"MM", Month()}, {"dd", Day()}, {"HH", Hour()}, {"mm", Minute()}, {"ss", Second()}};
    // Case tells MM, the month, from mm, the minute. The digits put in cannot match a later place.
    for (const auto& [place, number] : places) text = ReplaceAll(text, place, Format("{0:D2}", number));
    return text;
}
