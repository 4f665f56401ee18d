/*
 * Turns sound names into audio clips, from built-in resources or from asset bundles. Init has to
 * come first, since the load type it stores decides where later reads go; LoadUISoundResource then
 * reads the sound list and loads the clips it names. Lookups of interface sounds and music consult
 * only that cache, while effects and voices are loaded when first asked for and kept until
 * UnloadEffClip or the next Init. All of this state is static, so the whole program shares one
 * pair of caches.
 */
#include "frame/sound/game_sound_loader.h"

#include "frame/log/debug.h"
#include "frame/strings/global_string.h"
#include "net/cdn/asset_bundle_manager.h"
#include "platform/core/json.h"
#include "platform/scene/assets.h"

using enum E_RESOURCE_LOAD_TYPE;

namespace {

// One entry of the sound list. Loading uses only path and resource, and resource, not sound_alias,
// is the name under which the clip is looked up later.
struct ClipName {
    int tid = 0;
    std::string sound_alias;
    int loaing_type = 0;
    std::string path;
    std::string resource;

    FIELDS(tid, sound_alias, loaing_type, path, resource);
};

struct SoundList {
    std::vector<ClipName> UISnd;
    std::vector<ClipName> BGM;

    FIELDS(UISnd, BGM);
};

// A missing or unreadable list is logged and becomes an empty one, so the caller has no failure to
// handle.
SoundList ReadSoundList(const std::optional<std::string>& aText) {
    if (!aText) {
        Debug::LogError("### Error : sound list file not found.");
        return {};
    }
    Debug::Log("sound list File Loading OK");
    try {
        return FromJson<SoundList>(*aText);
    } catch (const JsonError& error) {
        Debug::LogError(Format("### Error : sound list cannot be read : {0}", error.what()));
        return {};
    }
}

AudioClipPtr BuiltInClip(std::string_view astrPath) {
    return AudioClip::Load(Resources::Find(astrPath, AudioClip::kExtension));
}

AudioClipPtr BundledClip(std::string_view astrSuffix, std::string_view astrName) {
    return AssetBundleManager::InstantiateToAssetBundle<AudioClipPtr>(Format("sound/sound_{0}", astrSuffix), astrName,
                                                                      false);
}

/// Empty for a type that has none.
std::string_view FolderOf(E_SOUNDTYPE aeType) {
    if (aeType == E_SOUNDTYPE::eST_EFFECT) return "effect";
    if (aeType != E_SOUNDTYPE::eST_VOICE) return {};
    // Korean takes its voices from "kr"; every other language, Japanese for one, takes them from
    // "en".
    return sMGRGlobalString::GetCurLangIdx() == E_LANGUAGE_MODE::eLM_KR ? "kr" : "en";
}

}  // namespace

void sMGRGameSound_Loader::Init(E_RESOURCE_LOAD_TYPE aeLoadType) {
    meLoadType = aeLoadType;
    switch (aeLoadType) {
        case eRL_EDITOR: Debug::Log("SoundManager : EDITOR "); break;
        case eRL_RESOURCE: Debug::Log("SoundManager : RESOURCE "); break;
        case eRL_ASSETBUNDLE: Debug::Log("SoundManager : ASSETBUNDLE "); break;
        case eRL_UNKNOWN: Debug::LogError("SoundManager : UNKNOWN "); break;
    }
    // Clips of the former source are dropped and mbLoaded goes back to false, so GetUIAudioClip
    // gives null until the list is loaded again.
    mUIAudioClipDic.clear();
    mEffAudioClipDic.clear();
    mbLoaded = false;
}

void sMGRGameSound_Loader::LoadUISoundResource() {
    const SoundList list = ReadSoundList(LoadSoundList());
    for (const auto* entries : {&list.UISnd, &list.BGM}) {
        for (const ClipName& entry : *entries) {
            if (const AudioClipPtr clip = LoadUIClip(entry.path, entry.resource)) {
                // Interface sounds and music share one cache, and the first clip under a name
                // stays: a BGM entry named like a UISnd entry is loaded but not kept.
                mUIAudioClipDic.try_emplace(entry.resource, clip);
            } else {
                Debug::LogError("!!! Error : Cannot found file : " + entry.path + entry.resource);
            }
        }
    }
    // Set even when the list was empty or clips failed, so it tells that loading has run, not that
    // each clip is there.
    mbLoaded = true;
}

AudioClipPtr sMGRGameSound_Loader::GetUIAudioClip(std::string_view astrName) {
    if (!mbLoaded) {
        Debug::LogWarning("@@ sMGRGameSound_Loader is not loaded");
        return nullptr;
    }
    if (const auto cached = mUIAudioClipDic.find(astrName); cached != mUIAudioClipDic.end()) return cached->second;
    Debug::LogWarning(Format("@@ Cannot found UI Audio : {0}", astrName));
    return nullptr;
}

AudioClipPtr sMGRGameSound_Loader::GetEffectAudioClip(std::string_view astrName, E_SOUNDTYPE aeType) {
    if (const auto cached = mEffAudioClipDic.find(astrName); cached != mEffAudioClipDic.end()) return cached->second;
    const std::string_view folder = FolderOf(aeType);
    if (folder.empty()) return nullptr;
    const AudioClipPtr clip = LoadEffectClip(folder, astrName);
    // A failure is not cached, so the next request for this name tries the source again.
    if (!clip) {
        Debug::LogWarning(Format("@@ Cannot found Effect audio clip Path: sound_{0} Clip : {1}", folder, astrName));
        return nullptr;
    }
    Debug::Log(Format("@@ Lazy Loading : {0}", astrName));
    mEffAudioClipDic.emplace(astrName, clip);
    return clip;
}

void sMGRGameSound_Loader::UnloadEffClip() {
    Debug::Log("## UnloadEffClip ");
    // Interface sounds and music stay. An effect or voice asked for after this is loaded anew.
    mEffAudioClipDic.clear();
}

std::optional<std::string> sMGRGameSound_Loader::LoadSoundList() {
    switch (meLoadType) {
        case eRL_EDITOR:
        case eRL_RESOURCE: return Resources::LoadText(Format("{0}soundlist", SND_RSC_PATH));
        case eRL_ASSETBUNDLE:
            return AssetBundleManager::InstantiateToAssetBundle<std::optional<std::string>>("sound/sound_ui",
                                                                                            "soundlist", false);
        default: return std::nullopt;
    }
}

AudioClipPtr sMGRGameSound_Loader::LoadUIClip(const std::string& astrPath, const std::string& astrResource) {
    switch (meLoadType) {
        case eRL_EDITOR:
        // The parts are joined as they stand, so the path has to bring its own separator: "UI/"
        // and "click" give "Sound/UI/click".
        case eRL_RESOURCE: return BuiltInClip(std::string(SND_RSC_PATH) + astrPath + astrResource);
        case eRL_ASSETBUNDLE: return BundledClip(astrPath, astrResource);
        default: return nullptr;
    }
}

AudioClipPtr sMGRGameSound_Loader::LoadEffectClip(std::string_view astrFolder, std::string_view astrName) {
    switch (meLoadType) {
        case eRL_EDITOR: return nullptr;
        case eRL_RESOURCE: return BuiltInClip(astrName);
        case eRL_ASSETBUNDLE: return BundledClip(astrFolder, astrName);
        default: Debug::LogError("!-- Error Unknown loader type"); return nullptr;
    }
}
