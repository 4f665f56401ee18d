/*
 * Answers what the game asks about its device: language, identity, folders and calendar time. The
 * calendar is a running count of seconds plus one stored offset, and setting the clock changes
 * only the offset. Local time is worked out from UTC on each call, with the zone then in the
 * settings.
 */
#include "platform/app/device.h"

#include <sys/utsname.h>
#include <unicode/timezone.h>

#include <chrono>
#include <memory>

#include "platform/app/app.h"
#include "platform/app/settings.h"
#include "platform/core/engine_log.h"
#include "platform/core/files.h"
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "platform/scene/game_time.h"

namespace {

std::optional<double> clockOffset;

std::unique_ptr<icu::TimeZone> ZoneNamed(std::string_view name) {
    return std::unique_ptr<icu::TimeZone>(
        icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(icu::StringPiece(name.data(), name.size()))));
}

// ICU gives its unknown zone, not null, for a name it cannot match, so comparing with that turns
// down a misspelt one.
const bool declaredZone = Settings::Declare(
    "TimeZone", {[](std::string_view name) { return *ZoneNamed(name) != icu::TimeZone::getUnknown(); },
                 "the name of a time zone, such as UTC or Asia/Seoul"});

/// Seconds on the clock that the calendar follows.
double Ticks() {
    if (App::IsHeadless()) return Time::Real();
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

double ZoneOffsetSeconds(DateTime time, bool isLocal) {
    const std::string name = Settings::Get("TimeZone");
    const std::unique_ptr<icu::TimeZone> zone(name.empty() ? icu::TimeZone::createDefault()
                                                           : ZoneNamed(name).release());
    int32_t standard = 0, summer = 0;
    UErrorCode status = U_ZERO_ERROR;
    // ICU gives the standard offset and the summer addition apart, in milliseconds: Asia/Seoul in
    // 2026 has 32400000 and 0, which makes 32400 seconds.
    zone->getOffset(static_cast<UDate>(time.UnixMilliseconds()), isLocal, standard, summer, status);
    return (standard + summer) / 1000.0;
}

}  // namespace

std::string Device::Language() {
    std::string locale = Settings::Get("Language");
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // Without the setting, the first variable with text wins even if it names no language:
        // `LC_ALL=C` gives "en" whatever `LANG` says.
        if (const char* value = std::getenv(variable); value && locale.empty()) locale = value;
    }
    const std::string language = LanguageOf(locale);
    return language.empty() ? "en" : language;
}

std::string Device::LanguageOf(std::string_view locale) {
    locale = locale.substr(0, locale.find_first_of("_-.@"));
    return locale.size() == 2 ? ToLower(std::string(locale)) : "";
}

std::string Device::Id() {
    const std::string file = PersistentFolder() + "/device_id";
    std::string id = Files::Read(file).value_or("");
    if (id.empty()) {
        id = ReplaceAll(NewGuid(), "-", "");
        // A guest signs in by it alone.
        if (!Files::Write(file, id, {.durable = true})) EngineLog::Error("Cannot write " + file);
    }
    return id;
}

std::string Device::Model() {
    utsname system{};
    uname(&system);
    return Format("Desktop {0}", system.machine);
}

std::string Device::SystemName() {
    return "Android";
}
std::string Device::CacheFolder() {
    return App::Options().dataDir;
}
std::string Device::PersistentFolder() {
    return CacheFolder() + "/files";
}

DateTime Clock::UtcNow() {
    if (!clockOffset) {
        using namespace std::chrono;
        SetUtcNow(DateTime::FromUnixMilliseconds(
            duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count()));
    }
    return DateTime().AddSeconds(Ticks() + *clockOffset);
}

void Clock::SetUtcNow(DateTime utc) {
    // Taking off the present count makes the clock read `utc` now: at a count of 10, a time 1000
    // seconds after `DateTime()` stores 990, and at a count of 15 the clock reads 1005.
    clockOffset = (utc - DateTime()) - Ticks();
}
DateTime Clock::ToLocal(DateTime utc) {
    return utc.AddSeconds(ZoneOffsetSeconds(utc, false));
}
DateTime Clock::ToUtc(DateTime local) {
    // The lookup is told that this time is local, since near a change to summer time the same
    // figures taken as UTC could fall on the other side of it.
    return local.AddSeconds(-ZoneOffsetSeconds(local, true));
}
