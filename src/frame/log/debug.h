// The game's log: the engine's, with a prefix that tells whose device wrote the line. Any thread may write.
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/engine_log.h"
#include "platform/core/maths.h"
#include "platform/core/ref.h"
#include "platform/core/text.h"

/// The scene object that a line is about, if any.
struct LogContext {
    LogContext() = default;
    template <class T>
    LogContext(const Ref<T>& object) : path(object ? object->Path() : "") {}

    std::string path;
};

class Debug {
public:
    /// While one lives, the info lines of its thread are counted instead of written: a flood of frames, each harmless,
    /// would otherwise write a few lines apiece and spend more on them than on the frames. Warnings and errors pass.
    class Hush {
    public:
        Hush() : mOuter(std::exchange(tHush, this)) {}
        ~Hush() { tHush = mOuter; }
        Hush(const Hush&) = delete;
        Hush& operator=(const Hush&) = delete;

        /// The lines left out so far.
        size_t Count() const { return mCount; }

    private:
        friend class Debug;
        Hush* mOuter;
        size_t mCount = 0;
    };

    static void Log(std::string_view message, const LogContext& context = {});
    static void LogWarning(std::string_view message, const LogContext& context = {});
    /// Writes the text as it is, without the prefix.
    static void LogError(std::string_view message, const LogContext& context = {});
    /// The form for a value that is not a text: prefix, " msg:" and the value.
    static void LogErrorValue(const FormatArg& message);
    static void Log(const FormatArg& message, std::string_view aTempFilter);
    static void LogWarning(const FormatArg& message, std::string_view aTempFilter);

    static void LogNet(std::string_view message, const LogContext& context = {});
    static void LogLoading(std::string_view message, const LogContext& context = {});
    static void LogSFG(std::string_view message, const LogContext& context = {});

    template <class... Args>
    static void LogFormat(const LogContext& context, std::string_view format, const Args&... args) {
        RefreshPrefix();
        if (Hushed()) return;
        EngineLog::Write(LogLevel::Info, Format(format, args...), context.path);
    }
    template <class... Args>
    static void LogWarningFormat(const LogContext& context, std::string_view format, const Args&... args) {
        LogWarning(Format(format, args...), context);
    }
    template <class... Args>
    static void LogErrorFormat(const LogContext& context, std::string_view format, const Args&... args) {
        LogError(RefreshPrefix() + Format(format, args...), context);
    }
    template <class... Args>
    static void LogFormat(std::string_view format, const Args&... args) {
        LogFormat(LogContext(), format, args...);
    }
    template <class... Args>
    static void LogWarningFormat(std::string_view format, const Args&... args) {
        LogWarningFormat(LogContext(), format, args...);
    }
    template <class... Args>
    static void LogErrorFormat(std::string_view format, const Args&... args) {
        LogErrorFormat(LogContext(), format, args...);
    }

    /// These two need the frame clock, so only the game has them.
    static void LogTime(const FormatArg& message);
    static void LogToFilterTime(std::string_view inLog, std::string_view inFilterName);
    static void LogToFilter(std::string_view inLog, std::string_view inFilterName);
    static void LogException(const std::exception& exception, const LogContext& context = {});

    static void DrawLine(Vector3 start, Vector3 end, Color color = kWhite);
    static void DrawRay(Vector3 start, Vector3 direction, Color color = kWhite);

    /// The player state hands over a copy at every change, because socket threads log too and cannot read its own.
    static void SetPlayerNickName(std::optional<std::string> nickName);

private:
    static std::string RefreshPrefix();
    /// Counts an info line that a hush leaves out.
    static bool Hushed() { return tHush && ++tHush->mCount; }
    /// The time now and since the last timed line, each after `gap` and its name.
    static std::string TakeTimes(std::string_view gap);

    static inline std::string nickname;
    static inline std::optional<std::string> mNickName, mPlayerNickName;
    static inline float mPrevTime = 0;
    static inline thread_local Hush* tHush = nullptr;
};

/// Writes lines without any decoration.
class MyLogger {
public:
    static void Log(std::string_view text) { EngineLog::Info(text); }
    static void LogWarning(std::string_view text) { EngineLog::Warning(text); }
    static void LogError(std::string_view text) { EngineLog::Error(text); }
};
