// What the game can ask about the device it runs on. The layer presents itself as an Android phone.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/date_time.h"

enum class PlatformKind { Android, IOS, Windows, MacOS, Web, Other };

class Device {
public:
    static PlatformKind Platform() { return PlatformKind::Android; }
    /// Two letters such as "en" or "ko": the setting "Language", else the environment's.
    static std::string Language();
    /// The language of a locale such as "ko", "ko-KR" or "en_US.UTF-8" in two small letters; empty for another text.
    static std::string LanguageOf(std::string_view locale);
    /// Made once for each data folder.
    static std::string Id();
    static std::string Model();
    static std::string SystemName();

    /// The data folder itself, without a closing "/".
    static std::string CacheFolder();
    /// "files" inside it.
    static std::string PersistentFolder();
};

/// The calendar clock. The settings "Clock" (a UTC date and time to start from) and "TimeZone" steer it.
/// Headless it moves with the frames.
class Clock {
public:
    static DateTime UtcNow();
    static DateTime LocalNow() { return ToLocal(UtcNow()); }
    static DateTime ToLocal(DateTime utc);
    static DateTime ToUtc(DateTime local);
    /// Moves the clock; it runs on from there.
    static void SetUtcNow(DateTime utc);
};
