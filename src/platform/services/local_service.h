// What the local phone services have in common: files in the data folder, and failures on order.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/engine_log.h"
#include "platform/core/files.h"
#include "platform/core/json.h"

class LocalService {
public:
    /// The folder of the data folder where the services keep their state and journals.
    static constexpr std::string_view kFolder = "services";

    /// In the folder `kFolder` of the data folder.
    static std::string PathOf(std::string_view fileName);

    /// Adds a line to a journal.
    static void Record(std::string_view fileName, const std::string& line);

    /// A missing or damaged file gives a fresh state.
    template <class State>
    static State Load(std::string_view fileName) {
        try {
            return FromJson<State>(Files::Read(PathOf(fileName)).value_or("{}"));
        } catch (const JsonError&) {
            EngineLog::Warning(PathOf(fileName) + " is damaged");
            return {};
        }
    }
    template <class State>
    [[nodiscard]] static bool Save(std::string_view fileName, const State& state) {
        return Files::Write(PathOf(fileName), ToJson(state), kDurable);
    }

    /// How a state that must not be lost was found.
    enum class Found { Fresh, Read, Restored, Lost };
    template <class State>
    struct Kept {
        State state;
        Found found = Found::Fresh;
    };

    /// For a state that must not be lost: a damaged file is set aside as ".damaged" and logged, and the last good copy
    /// (".last") is read instead. A file that reads becomes the copy when the copy differs. `Lost`, with a fresh state,
    /// when neither can be read; `Fresh` when there is neither.
    template <class State>
    static Kept<State> LoadKept(std::string_view fileName) {
        const std::string path = PathOf(fileName), copy = path + kLastGoodCopy;
        const auto text = Files::Read(path);
        if (text) {
            if (auto state = TryRead<State>(*text)) {
                // A file stored before it had a copy, or whose copy failed, gets one now rather than at the next save,
                // which a player who stays signed in may never make.
                if (Files::Read(copy) != text && !Files::Write(copy, *text, kDurable))
                    EngineLog::Warning("cannot keep a copy of " + path);
                return {std::move(*state), Found::Read};
            }
            SetAside(path);
        }
        const auto copyText = Files::Read(copy);
        if (!copyText) return {{}, text ? Found::Lost : Found::Fresh};
        if (auto state = TryRead<State>(*copyText)) {
            EngineLog::Warning(path + " was restored from its last good copy");
            if (!Files::Write(path, *copyText, kDurable)) EngineLog::Warning("cannot write " + path);
            return {std::move(*state), Found::Restored};
        }
        SetAside(copy);
        return {{}, Found::Lost};
    }
    /// The file, and then its last good copy.
    template <class State>
    [[nodiscard]] static bool SaveKept(std::string_view fileName, const State& state) {
        const std::string text = ToJson(state);
        if (!Files::Write(PathOf(fileName), text, kDurable)) return false;
        if (!Files::Write(PathOf(fileName) + kLastGoodCopy, text, kDurable))
            EngineLog::Warning("cannot keep a copy of " + PathOf(fileName));
        return true;
    }

    /// How the next call is to end. The setting lists outcomes between commas, and its last one stays:
    /// "cancel,ok" cancels once. Empty for "ok".
    static std::string NextFault(const std::string& setting);

private:
    static constexpr const char* kLastGoodCopy = ".last";
    /// What the services keep cannot be downloaded again.
    static constexpr Files::WriteOptions kDurable = {.durable = true};

    template <class State>
    static std::optional<State> TryRead(std::string_view text) {
        try {
            return FromJson<State>(text);
        } catch (const JsonError&) {
            return std::nullopt;
        }
    }
    /// Logs it, and keeps it as ".damaged" for whoever looks into it.
    static void SetAside(const std::string& path);
};
