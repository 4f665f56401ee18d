#include "platform/app/settings.h"

#include "platform/core/engine_log.h"
#include "platform/core/json.h"
#include "platform/core/text.h"
#include "platform/scene/assets.h"

namespace {

std::map<std::string, std::string, std::less<>> values;

/// Filled before `main`, so it is made on first use.
std::map<std::string, SettingChoice, std::less<>>& Choices() {
    static std::map<std::string, SettingChoice, std::less<>> choices;
    return choices;
}

}  // namespace

bool Settings::Declare(std::string key, SettingChoice choice) {
    return Choices().insert_or_assign(std::move(key), std::move(choice)).second;
}

std::optional<std::string> Settings::Refusal(std::string_view key, std::string_view value) {
    const auto found = Choices().find(key);
    if (found == Choices().end() || found->second.accepts(value)) return std::nullopt;
    return Format("{0}={1}: {0} takes {2}", key, value, found->second.takes);
}

std::optional<std::string> Settings::Find(std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

bool Settings::GetFlag(std::string_view key) {
    const std::string value = Get(key);
    return ParseBool(value).value_or(ParseInt(value).value_or(0) != 0);
}

void Settings::Set(std::string key, std::string value) {
    values[std::move(key)] = std::move(value);
}

std::string Settings::OneOf(std::vector<std::string> values) {
    if (values.size() < 2) return values.empty() ? "" : values.front();
    const std::string last = std::move(values.back());
    values.pop_back();
    return Format("{0} or {1}", Join(values, ", "), last);
}

void Settings::Load(const std::map<std::string, std::string>& overrides) {
    values = {overrides.begin(), overrides.end()};
    for (const Asset& file : Resources::List("settings")) {
        try {
            values.merge(FromJson<std::map<std::string, std::string>>(file.Bytes()));
        } catch (const JsonError& error) {
            EngineLog::Error(Format("{0}: {1}", file.Path(), error.what()));
        }
    }
    for (const auto& [key, value] : values) {
        if (const auto refusal = Refusal(key, value)) throw BadSetting(*refusal);
    }
}
