// Downloads the asset bundles, opens them and hands out their assets.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/audio_clip.h"

// TODO(#7): the manifest, downloads, loading and unloading, and the other kinds of asset.
class AssetBundleManager {
public:
    /// Empty when the bundle is not loaded or has no such asset.
    template <class T>
    static T InstantiateToAssetBundle(std::string_view astrBundleName, std::string_view astrAssetName, bool abIsCopy);
};

template <>
AudioClipPtr AssetBundleManager::InstantiateToAssetBundle(std::string_view, std::string_view, bool);
/// A text asset.
template <>
std::optional<std::string> AssetBundleManager::InstantiateToAssetBundle(std::string_view, std::string_view, bool);
