// Downloads the asset bundles, and opens and closes them.
#pragma once

#include <map>

#include "platform/scene/assets.h"
#include "platform/scene/component.h"

class AudioClip;
struct HttpLimit;
class Image;
class Template;
enum class PlatformKind;
struct AssetBundleManifest;

class Utility {
public:
    /// The platform's folder on the CDN.
    static std::optional<std::string> GetPlatformForAssetBundles(PlatformKind aPlatform);
    static std::optional<std::string> GetPlatformName();
};

namespace AssetBundles {

class AssetBundleManager {
public:
    using BundleNames = std::vector<std::string>;

    /// A download that moves next to nothing for longer has failed (`HttpLimit::stallWindow`).
    static constexpr float sfWaitDownloadTime = 10;
    /// All the size queries of one call together, in seconds; each of them has its own deadline as well.
    static constexpr float sfSizeQueryTime = 30;
    static constexpr int kSizeQueriesAtOnce = 4;

    /// Any failed download sets it, and only the caller clears it.
    static bool IsDownloadError() { return mbIsDownloadError; }
    static void SetIsDownloadError(bool abError) { mbIsDownloadError = abError; }

    static void CheckBaseDownloadingURL();
    static Routine CoLoadAssetBundleManifestToDownload();
    /// Both lists are absent without a manifest.
    static std::optional<BundleNames> GetAllAssetBundles();
    static std::optional<BundleNames> GetDownloadAssetBundleList();
    /// In bytes. Asks a few at a time, within `sfSizeQueryTime`; a size that has not come by then counts as 0.
    static Routine CoGetDownloadAssetBundleSize(BundleNames aAssetBundleList, Callback<void(int64_t)> aCallback);
    static Routine CoDownloadAssetBundle(std::string astrAssetBundleName, Callback<void(float)> aCallbackProgress = {});

    /// Opens a downloaded bundle. No call back comes for one that is open already or cannot be opened.
    static Routine CoLoadAssetBundleToDownloadAssets(std::string astrBundleName,
                                                     Callback<void(const std::string&)> aCallback = {});

    /// An asset of an open bundle; empty, with a warning, when there is none. `T` is `Asset` (any file),
    /// `std::optional<std::string>` (a text), `Template`, `AudioClipPtr` or `ImagePtr`, which never change and so serve
    /// as their own copies, or `Ref<SceneObject>`, which is always a new copy of a template.
    template <class T>
    static T InstantiateToAssetBundle(std::string_view astrBundleName, std::string_view astrAssetName,
                                      bool /*abIsCopy*/ = false) {
        T asset;
        if (const auto bundle = Assets::FindBundle(astrBundleName)) Load(*bundle, astrAssetName, asset);
        if (!asset) WarnOfMissingAsset(astrBundleName, astrAssetName);
        return asset;
    }
    /// The scene of that name, or else the first whose path holds the name.
    static std::optional<std::string> GetScenePathToAssetBundle(std::string_view astrBundleName,
                                                                std::string_view astrSceneName);

    static void UnloadAllAssetBundle();
    static void UnloadAssetBundle(const BundleNames& aBundleNameList);
    static void UnloadAssetBundle(const std::string& astrBundleName);

    /// In the folder "bundles" of the cache folder, which holds nothing else.
    static std::string GetPathForAssetBundleFile(std::string_view astrBundleName);
    /// The preference that holds the hash of the bundle's file as it was last downloaded.
    static std::string StoredHashKey(std::string_view astrBundleName);
    static std::string GetPathForAssetBundleFile_StreamingAssets(std::string_view astrBundleName);

private:
    static void Load(const Bundle& aBundle, std::string_view astrName, Asset& aAsset);
    static void Load(const Bundle& aBundle, std::string_view astrName, std::optional<std::string>& aAsset);
    static void Load(const Bundle& aBundle, std::string_view astrName, Template& aAsset);
    static void Load(const Bundle& aBundle, std::string_view astrName, Ref<SceneObject>& aAsset);
    static void Load(const Bundle& aBundle, std::string_view astrName, std::shared_ptr<const AudioClip>& aAsset);
    static void Load(const Bundle& aBundle, std::string_view astrName, std::shared_ptr<const Image>& aAsset);
    static void WarnOfMissingAsset(std::string_view astrBundleName, std::string_view astrAssetName);

    static void FailDownload(std::string_view astrWarning);
    /// What a bundle may bring: the length that the size query heard, or else the bound of every reply.
    static HttpLimit LimitOf(const std::string& astrBundleName);
    /// Puts the downloaded file in the bundle's place when its hash is the one that the manifest lists for it
    /// (`abListed`) and it unpacks within the bound of a bundle, and removes it otherwise.
    static void Store(const std::string& astrBundleName, const std::string& astrDownload, bool abListed);

    static inline float mfAssetBundleProgress = 0;
    static inline std::string mstrBaseDownloadingURL;
    static inline std::shared_ptr<const AssetBundleManifest> mAssetBundleManifest;
    /// The manifest's hashes by bundle name, so that thousands of bundles cost no more than their number.
    static inline std::map<std::string, std::string, std::less<>> mManifestHashes;
    static inline std::map<std::string, std::shared_ptr<Bundle>> mAssetBundleDic;
    /// In bytes, as the size query heard them.
    static inline std::map<std::string, int64_t> mBundleLengths;
    static inline bool mbIsDownloadError = false;
};

}  // namespace AssetBundles

using AssetBundles::AssetBundleManager;
