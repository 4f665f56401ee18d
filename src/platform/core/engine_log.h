// The process's log, written to stderr. Any thread may write. The game writes through `Debug`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

template <class Signature>
class Callback;

enum class LogLevel { Info, Warning, Error, Exception };

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;
    /// The path of the object that the line is about, or empty.
    std::string context;
};

class EngineLog {
public:
    static void Write(LogLevel level, std::string_view text, std::string_view context = {});
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    /// Writes a text the first time only: for a missing asset that is asked for again and again.
    static void WarningOnce(std::string_view text);
    /// Logs the exception being handled. Call it in a catch block.
    static void CurrentException(std::string_view context);

    /// Subscribers hear every later line on the main thread, when `Deliver` runs (once a frame).
    static void Subscribe(const Callback<void(const LogLine&)>& subscriber);
    static void Unsubscribe(const Callback<void(const LogLine&)>& subscriber);
    static void Deliver();

    /// The last few hundred lines, oldest first.
    static std::vector<LogLine> Recent();
    static int ExceptionCount();
};
