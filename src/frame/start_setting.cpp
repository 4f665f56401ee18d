#include "frame/start_setting.h"

#include "frame/log/debug.h"
#include "platform/app/settings.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/scene/assets.h"

namespace {

constexpr const char* kResource = "StartSetting";
constexpr const char* kProjectFile = "Assets/Resources/StartSetting.json";

uStartSetting ReadResource() {
    try {
        if (const auto text = Resources::LoadText(kResource)) return FromJson<uStartSetting>(*text);
        Debug::LogError("@@ Error : StartSetting is missing");
    } catch (const JsonError& error) {
        Debug::LogError(Format("@@ Error : StartSetting cannot be read : {0}", error.what()));
    }
    return {};
}

}  // namespace

void sStartSetting::InitSetting() {
    mSetting = ReadResource();
    auto applyOverride = [](std::string_view key, auto& field) {
        try {
            if (const auto value = Settings::Find(key)) FillFromJson(*value, field);
        } catch (const JsonError&) {
            Debug::LogError(Format("@@ Error : the setting {0} cannot be {1}", key, Settings::Get(key)));
        }
    };
    Reflect::Visit(mSetting, applyOverride);
}

void sStartSetting::WriteSetting(E_START_SERVER_TYPE aServer, E_SATRT_SCENE_TYPE aScene, bool aSkipTuto,
                                 bool aProtectorCard, bool aDevLogin, bool aEditorRsc, bool aVBanner) {
    const uStartSetting setting{aScene, aServer, aSkipTuto, aProtectorCard, aDevLogin, aEditorRsc, aVBanner};
    if (setting == mSetting) return;
    mSetting = setting;
    const std::string json = ToJson(mSetting);
    if (!Files::Write(kProjectFile, json)) throw std::runtime_error(Format("cannot write {0}", kProjectFile));
    Debug::Log("write setting : " + json);
}
