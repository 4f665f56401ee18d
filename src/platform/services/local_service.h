// What the local phone services have in common: files in the data folder, and failures on order.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/engine_log.h"
#include "platform/core/files.h"
#include "platform/core/json.h"

class LocalService {
public:
    /// In the folder "services" of the data folder.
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
        return Files::Write(PathOf(fileName), ToJson(state));
    }

    /// How the next call is to end. The setting lists outcomes between commas, and its last one stays:
    /// "cancel,ok" cancels once. Empty for "ok".
    static std::string NextFault(const std::string& setting);
};
