// Reads the sound list and caches clips: interface sounds and music all at once, effects and voices on first use.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/core/enum_names.h"

NAMED_ENUM(E_RESOURCE_LOAD_TYPE, eRL_UNKNOWN = 0, eRL_EDITOR = 1, eRL_RESOURCE = 2, eRL_ASSETBUNDLE = 3);
NAMED_ENUM(E_SOUNDTYPE, eST_VOICE = 0, eST_EFFECT = 1, eST_MAX = 2);

class sMGRGameSound_Loader {
public:
    static constexpr std::string_view SND_RSC_PATH = "Sound/";
    // Authoring folders; not used at run time.
    static constexpr std::string_view UISND_EDITOR_PATH = "Assets/AssetBundles/BundleRes/Sound/";
    static constexpr std::string_view EFFSND_EDITOR_PATH = "Assets/AssetBundles/BundleRes/Sound/";
    static constexpr std::string_view SND_EDITOR_PATH2 = "Assets/AssetBundles/BundleRes/";
    static constexpr std::string_view SND_EDITOR_LIST_PATH = "Assets/AssetBundles/BundleRes/Sound/UI/soundlist.txt";

    static bool isLoaded() { return mbLoaded; }
    static void Init(E_RESOURCE_LOAD_TYPE aeLoadType);
    static void LoadUISoundResource();
    /// Both log a warning and give null for a clip that is not there.
    static AudioClipPtr GetUIAudioClip(std::string_view astrName);
    static AudioClipPtr GetEffectAudioClip(std::string_view astrName, E_SOUNDTYPE aeType);
    static void UnloadEffClip();

private:
    using ClipCache = std::map<std::string, AudioClipPtr, std::less<>>;

    static std::optional<std::string> LoadSoundList();
    static AudioClipPtr LoadUIClip(const std::string& astrPath, const std::string& astrResource);
    static AudioClipPtr LoadEffectClip(std::string_view astrFolder, std::string_view astrName);

    static inline E_RESOURCE_LOAD_TYPE meLoadType = E_RESOURCE_LOAD_TYPE::eRL_UNKNOWN;
    static inline ClipCache mUIAudioClipDic;
    static inline ClipCache mEffAudioClipDic;
    static inline bool mbLoaded = false;
};
