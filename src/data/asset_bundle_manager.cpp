/*
 * Finds an asset by bundle, name and allowed extensions, and hands it out as a sound clip or as
 * text.
 */
#include "data/asset_bundle_manager.h"

#include "platform/core/text.h"
#include "platform/scene/assets.h"

namespace {

// TODO(#7): look in `mAssetBundleDic`, and log what is missing.
Asset FindAsset(std::string_view astrBundleName, std::string_view astrAssetName, std::string_view astrExtensions) {
    // A bundle that is not found gives an empty `Asset`, the same as a missing asset.
    const auto bundle = Assets::FindBundle(astrBundleName);
    return bundle ? bundle->Find(astrAssetName, astrExtensions) : Asset();
}

}  // namespace

template <>
AudioClipPtr AssetBundleManager::InstantiateToAssetBundle(std::string_view astrBundleName,
                                                          std::string_view astrAssetName, bool) {
    return AudioClip::Load(FindAsset(astrBundleName, astrAssetName, AudioClip::kExtension));
}

template <>
std::optional<std::string> AssetBundleManager::InstantiateToAssetBundle(std::string_view astrBundleName,
                                                                        std::string_view astrAssetName, bool) {
    const Asset asset = FindAsset(astrBundleName, astrAssetName, ".json .txt .xml .tsv");
    // Tested before the bytes are read, so a missing asset gives `nullopt` while an empty file
    // gives an empty string.
    if (!asset) return std::nullopt;
    return std::string(WithoutByteOrderMark(asset.Bytes()));
}
