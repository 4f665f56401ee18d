/*
 * Loads the start settings and lets `--set` values replace them field by field. A static
 * initialiser declares each field of uStartSetting as a setting, with a check for its type;
 * InitSetting later reads the resource and lays the overrides on top. Both walk the struct with
 * Reflect::Visit, so they follow whatever FIELDS lists. WriteSetting goes the other way, from
 * memory to the project's JSON file.
 */
#include "frame/start_setting.h"

#include "frame/log/debug.h"
#include "platform/app/settings.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/text.h"
#include "platform/scene/assets.h"

namespace {

constexpr const char* kResource = "StartSetting";
constexpr const char* kProjectFile = "Assets/Resources/StartSetting.json";

// A missing or unreadable resource is logged and gives the struct's defaults: the title scene and
// every switch off.
uStartSetting ReadResource() {
    try {
        if (const auto text = Resources::LoadText(kResource)) return FromJson<uStartSetting>(*text);
        Debug::LogError("@@ Error : StartSetting is missing");
    } catch (const JsonError& error) {
        Debug::LogError(Format("@@ Error : StartSetting cannot be read : {0}", error.what()));
    }
    return {};
}

/// A value that the JSON of the resource could hold for a field of this type, and that names one of its members.
template <class T>
bool Fits(std::string_view text) {
    T value{};
    try {
        FillFromJson(text, value);
    } catch (const JsonError&) {
        return false;
    }
    // Parsing alone is not enough for an enum: the scene types are 0, 3 and 4, so a 1 names no
    // scene and is refused.
    if constexpr (NamedEnum<T>) return IsEnumMember(value);
    return true;
}

// The text that tells a user which values a field accepts. It covers bool and named enums, the two
// kinds of field that uStartSetting has.
template <class T>
std::string Takes() {
    if constexpr (std::is_same_v<T, bool>) {
        return "true or false";
    } else {
        std::vector<std::string> values;
        for (const auto& member : EnumTableOf<T>().Members()) values.push_back(ToText(member.value));
        return Settings::OneOf(std::move(values));
    }
}

/// Each key of the resource, so that a `--set` of it is refused when the game could not use it.
const bool declared = [] {
    // Only the names and types of its fields matter here; the values are not read.
    uStartSetting defaults;
    auto declare = [](std::string_view key, const auto& field) {
        using T = std::decay_t<decltype(field)>;
        Settings::Declare(std::string(key), {&Fits<T>, Takes<T>()});
    };
    Reflect::Visit(defaults, declare);
    return true;
}();

}  // namespace

void sStartSetting::InitSetting() {
    mSetting = ReadResource();
    auto applyOverride = [](std::string_view key, auto& field) {
        try {
            // A key that was not set leaves the field as the resource had it.
            if (const auto value = Settings::Find(key)) FillFromJson(*value, field);
        } catch (const JsonError&) {
            Debug::LogError(Format("@@ Error : the setting {0} cannot be {1}", key, Settings::Get(key)));
        }
    };
    Reflect::Visit(mSetting, applyOverride);
}

void sStartSetting::WriteSetting(E_START_SERVER_TYPE aServer, E_SATRT_SCENE_TYPE aScene, bool aSkipTuto,
                                 bool aProtectorCard, bool aDevLogin, bool aEditorRsc, bool aVBanner) {
    // The order is that of the struct's fields, scene before server, unlike the parameters. A swap
    // among the five switches would still compile.
    const uStartSetting setting{aScene, aServer, aSkipTuto, aProtectorCard, aDevLogin, aEditorRsc, aVBanner};
    if (setting == mSetting) return;
    mSetting = setting;
    const std::string json = ToJson(mSetting);
    if (!Files::Write(kProjectFile, json)) throw std::runtime_error(Format("cannot write {0}", kProjectFile));
    Debug::Log("write setting : " + json);
}
