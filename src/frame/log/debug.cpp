/*
 * Puts the player's prefix before log lines and passes them to the engine's log.
 * `SetPlayerNickName` stores a name under the mutex, and `RefreshPrefix` rebuilds the prefix when
 * the next line that needs it is written. Info lines ask `Hushed` first, which also counts them,
 * so it must be called once per line.
 */
#include "frame/log/debug.h"

#include <mutex>

namespace {

std::mutex prefixMutex;
/// More than a nickname holds. A server's longer one would go into every line, and the log would crawl.
constexpr size_t kMostNameLetters = 32;

std::string Shortened(std::string_view name) {
    size_t end = 0;
    // Steps by whole code points, so the cut never splits a letter: forty letters of three bytes
    // become 32 letters in 96 bytes.
    for (size_t letters = 0; end < name.size() && letters < kMostNameLetters; ++letters) NextCodePoint(name, end);
    return std::string(name.substr(0, end));
}

}  // namespace

void Debug::SetPlayerNickName(std::optional<std::string> nickName) {
    const std::lock_guard lock(prefixMutex);
    mPlayerNickName = nickName ? std::optional(Shortened(*nickName)) : std::nullopt;
}

std::string Debug::RefreshPrefix() {
    const std::lock_guard lock(prefixMutex);
    // Both names start unset and so equal, which leaves the prefix empty until a name arrives. A
    // name taken away later gives "[ID:] ".
    if (mPlayerNickName != mNickName) {
        mNickName = mPlayerNickName;
        nickname = "[ID:" + mNickName.value_or("") + "] ";
        // Goes straight to the engine's log: `LogWarning` would come back here and lock the mutex
        // that this thread already holds.
        EngineLog::Warning("##### NewNickName : " + nickname);
    }
    // Returned as a copy, which callers can extend after the lock is gone.
    return nickname;
}

void Debug::Log(std::string_view message, const LogContext& context) {
    if (Hushed()) return;
    EngineLog::Write(LogLevel::Info, RefreshPrefix().append(message), context.path);
}

void Debug::LogWarning(std::string_view message, const LogContext& context) {
    EngineLog::Write(LogLevel::Warning, RefreshPrefix().append(message), context.path);
}

void Debug::LogError(std::string_view message, const LogContext& context) {
    EngineLog::Write(LogLevel::Error, message, context.path);
}

void Debug::LogErrorValue(const FormatArg& message) {
    EngineLog::Error(RefreshPrefix() + " msg:" + message.Print());
}

void Debug::Log(const FormatArg& message, std::string_view aTempFilter) {
    if (Hushed()) return;
    EngineLog::Info(std::string(aTempFilter) + RefreshPrefix() + message.Print());
}

void Debug::LogWarning(const FormatArg& message, std::string_view aTempFilter) {
    EngineLog::Warning(std::string(aTempFilter) + RefreshPrefix() + message.Print());
}

void Debug::LogNet(std::string_view message, const LogContext&) {
    // The text as second argument selects the filter form, which puts it before the prefix. The
    // context is not used.
    Log(message, "# Network #");
}
void Debug::LogLoading(std::string_view message, const LogContext&) {
    Log(message, "# Load #");
}
void Debug::LogSFG(std::string_view message, const LogContext&) {
    Log(message, "# SFG #");
}

void Debug::LogToFilter(std::string_view inLog, std::string_view inFilterName) {
    Log(Format("{0} <{1}>", inLog, inFilterName));
}

void Debug::LogException(const std::exception& exception, const LogContext& context) {
    // Carries no prefix and is not subject to a hush.
    EngineLog::Write(LogLevel::Exception, exception.what(), context.path);
}
