// Settings of the build: the flat objects in resources/settings/*.json, overridden by `--set KEY=VALUE`.
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// The values that a setting takes. `accepts` tells one that the game can use; `takes` names them for a person.
struct SettingChoice {
    bool (*accepts)(std::string_view value);
    std::string takes;
};

class Settings {
public:
    static std::optional<std::string> Find(std::string_view key);
    /// Empty when it is not set.
    static std::string Get(std::string_view key) { return Find(key).value_or(""); }
    static bool GetFlag(std::string_view key);
    static void Set(std::string key, std::string value);

    /// Fails with `BadSetting` when a value, given or in a file, is one that its setting does not take, or when a key
    /// is given that no setting has.
    static void Load(const std::map<std::string, std::string>& overrides);

    /// Said once, beside the code that reads the setting, before `main` runs: `const bool x = Settings::Declare(...)`.
    static bool Declare(std::string key, SettingChoice choice);
    /// "Language=Korean: Language takes ..." when the key's declared choice refuses the value, "language=ko: there is
    /// no setting language; the nearest is Language" when neither a settings file nor a declaration has the key (a
    /// key that is near none of the known ones names none); nothing otherwise. The files are those of the resources,
    /// which must be found by then.
    static std::optional<std::string> Refusal(std::string_view key, std::string_view value);
    /// "a, b or c", for a choice's `takes`.
    static std::string OneOf(std::vector<std::string> values);
};

/// The name that the word was most likely meant to be, the case ignored: one within a slip of the keyboard of it, or
/// nothing when none is that near.
std::optional<std::string> NearestName(std::string_view word, const std::vector<std::string>& names);

struct BadSetting : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};
