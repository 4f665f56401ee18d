#include "platform/app/settings.h"

#include "platform/core/engine_log.h"
#include "platform/core/json.h"
#include "platform/core/text.h"
#include "platform/scene/assets.h"

namespace {
std::map<std::string, std::string, std::less<>> values;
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

void Settings::Load(const std::map<std::string, std::string>& overrides) {
    values = {overrides.begin(), overrides.end()};
    for (const Asset& file : Resources::List("settings")) {
        try {
            values.merge(FromJson<std::map<std::string, std::string>>(file.Bytes()));
        } catch (const JsonError& error) {
            EngineLog::Error(Format("{0}: {1}", file.Path(), error.what()));
        }
    }
}
