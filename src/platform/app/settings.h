// Settings of the build: the flat objects in resources/settings/*.json, overridden by `--set KEY=VALUE`.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

class Settings {
public:
    static std::optional<std::string> Find(std::string_view key);
    /// Empty when it is not set.
    static std::string Get(std::string_view key) { return Find(key).value_or(""); }
    static bool GetFlag(std::string_view key);
    static void Set(std::string key, std::string value);

    static void Load(const std::map<std::string, std::string>& overrides);
};
