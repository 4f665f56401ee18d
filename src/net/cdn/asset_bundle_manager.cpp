#include "net/cdn/asset_bundle_manager.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <limits>

#include "net/cdn/connecting_info.h"
#include "platform/app/device.h"
#include "platform/app/preferences.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/files.h"
#include "platform/core/md5.h"
#include "platform/core/zip.h"
#include "platform/io/http_request.h"
#include "platform/render/image.h"
#include "platform/scene/bundle_load.h"
#include "platform/scene/game_time.h"
#include "platform/scene/templates.h"

namespace {

constexpr std::pair<PlatformKind, const char*> kPlatformFolders[] = {
    {PlatformKind::MacOS, "OSX"},       {PlatformKind::Windows, "Windows"}, {PlatformKind::IOS, "iOS"},
    {PlatformKind::Android, "Android"}, {PlatformKind::Web, "WebGL"},
};

/// Bundles have a folder of their own in the cache folder, beside the tables, the services and the preferences.
constexpr std::string_view kBundleFolder = "bundles";
/// The bundles' hashes have keys of their own among the preferences, which no key of the game's begins with.
constexpr std::string_view kStoredHashPrefix = "AssetBundle/";
/// A bundle comes to its file under this ending, and takes the file's place once its hash is the manifest's.
constexpr std::string_view kDownloadEnding = ".download";
/// Some hundreds of names and hashes.
constexpr HttpLimit kManifestLimit = {.bytes = 1 << 20};
/// And as they are unpacked: a small archive may unpack to hundreds of megabytes.
constexpr uint64_t kManifestUnpackedBytes = 16 << 20;

bool IsStoredHash(std::string_view aText) {
    return aText.size() == 32 &&
           std::ranges::all_of(aText, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

/// Names come from the manifest and the tables. A bundle lands inside its folder and nowhere else.
bool IsSafeName(std::string_view astrBundleName) {
    if (!Files::IsSafeRelativePath(astrBundleName)) return false;
    const auto folder = std::filesystem::path(Device::CacheFolder()) / kBundleFolder;
    const auto file = std::filesystem::path(AssetBundleManager::GetPathForAssetBundleFile(astrBundleName));
    const auto inFolder = file.lexically_normal().lexically_relative(folder.lexically_normal());
    return !inFolder.empty() && inFolder != "." && inFolder.has_filename() && *inFolder.begin() != "..";
}

/// Earlier versions kept a bundle's hash under its bare name, among the game's own preferences. Such an entry is
/// taken over once, when it holds a hash; any other value there is the game's own, and stays.
std::string StoredHash(std::string_view astrBundleName) {
    const std::string key = AssetBundleManager::StoredHashKey(astrBundleName);
    if (!Preferences::HasKey(key) && Preferences::HasKey(astrBundleName)) {
        if (const std::string old = Preferences::GetString(astrBundleName); IsStoredHash(old)) {
            Preferences::SetString(key, old);
            Preferences::DeleteKey(astrBundleName);
        }
    }
    return Preferences::GetString(key);
}

bool IsCurrent(const AssetBundleManifest::Entry& aBundle) {
    if (!IsSafeName(aBundle.name) || !Files::Exists(AssetBundleManager::GetPathForAssetBundleFile(aBundle.name)))
        return false;
    const std::string stored = StoredHash(aBundle.name);
    return !stored.empty() && EqualsIgnoreCase(stored, aBundle.hash);
}

/// Null when the bytes are no bundle with a manifest in it, or unpack to far more than a manifest takes.
std::shared_ptr<AssetBundleManifest> ReadManifest(std::string_view aBytes) {
    auto entries = ReadZip(aBytes, kManifestUnpackedBytes);
    if (!entries) return nullptr;
    const auto bundle = Bundle::FromEntries(OrEmpty(Utility::GetPlatformName()), std::move(*entries));
    try {
        return FromJson<std::shared_ptr<AssetBundleManifest>>(bundle->Find(AssetBundleManifest::kAssetName).Bytes());
    } catch (const JsonError&) {
        return nullptr;
    }
}

int64_t ContentLength(const HttpRequest& aRequest) {
    const std::string header = aRequest.HasError() ? "" : OrEmpty(aRequest.ResponseHeader("Content-Length"));
    const auto length = ParseInt64(header);
    if (header.empty()) {
        Debug::LogError("CoGetDownloadAssetBundleSize // Content-Length Error");
    } else if (!length) {
        Debug::LogError("CoGetDownloadAssetBundleSize // long.TryParse Error");
    }
    return length.value_or(0);
}

}  // namespace

std::optional<std::string> Utility::GetPlatformForAssetBundles(PlatformKind aPlatform) {
    for (const auto& [platform, folder] : kPlatformFolders) {
        if (platform == aPlatform) return folder;
    }
    return std::nullopt;
}

std::optional<std::string> Utility::GetPlatformName() {
    return GetPlatformForAssetBundles(Device::Platform());
}

namespace AssetBundles {

std::string AssetBundleManager::GetPathForAssetBundleFile(std::string_view astrBundleName) {
    return Format("{0}/{1}/{2}", Device::CacheFolder(), kBundleFolder, astrBundleName);
}

std::string AssetBundleManager::StoredHashKey(std::string_view astrBundleName) {
    return Format("{0}{1}", kStoredHashPrefix, astrBundleName);
}

std::string AssetBundleManager::GetPathForAssetBundleFile_StreamingAssets(std::string_view astrBundleName) {
    const bool isPhone = Device::Platform() == PlatformKind::IOS || Device::Platform() == PlatformKind::Android;
    const auto folder = Utility::GetPlatformForAssetBundles(isPhone ? Device::Platform() : PlatformKind::Windows);
    return Format("{0}/resources/StreamingAssets/{1}/{2}", Files::ProgramFolder(), folder, astrBundleName);
}

void AssetBundleManager::CheckBaseDownloadingURL() {
    if (mstrBaseDownloadingURL.empty())
        mstrBaseDownloadingURL = Format("{0}{1}/", sConnectingInfo::AssetUrl(), Utility::GetPlatformName());
}

void AssetBundleManager::FailDownload(std::string_view astrWarning) {
    Debug::LogWarning(astrWarning);
    mbIsDownloadError = true;
}

namespace {

/// What an earlier run left half-done, cut by a kill before or after its bytes had all come. The folder is this game's
/// alone while it runs, and no bundle of this run is downloaded before there is a manifest, so no transfer owns them.
/// A bundle of the manifest whose own name ends so is whole, and stays.
void ClearHalfDoneDownloads(const AssetBundleManifest& aManifest) {
    const std::string folder = Format("{0}/{1}", Device::CacheFolder(), kBundleFolder);
    for (const std::string& name : Files::List(folder)) {
        if (!name.ends_with(HttpRequest::kPartialEnding) && !name.ends_with(kDownloadEnding)) continue;
        if (std::ranges::find(aManifest.bundles, name, &AssetBundleManifest::Entry::name) == aManifest.bundles.end())
            Files::Remove(folder + "/" + name);
    }
}

}  // namespace

Routine AssetBundleManager::CoLoadAssetBundleManifestToDownload() {
    if (mAssetBundleManifest) co_return;
    CheckBaseDownloadingURL();
    const HttpRequest request =
        HttpRequest::Get(mstrBaseDownloadingURL + OrEmpty(Utility::GetPlatformName()), {}, kManifestLimit);
    co_await request;
    if (request.HasError()) co_return FailDownload("CoLoadAssetBundleManifestToDownload // " + request.Error());
    mAssetBundleManifest = ReadManifest(request.Body());
    if (!mAssetBundleManifest)
        co_return FailDownload("CoLoadAssetBundleManifestToDownload // the manifest cannot be opened");
    // The first entry of a name is the one that counts, as in a search of the list.
    mManifestHashes.clear();
    for (const auto& bundle : mAssetBundleManifest->bundles) mManifestHashes.try_emplace(bundle.name, bundle.hash);
    static bool cleared = false;
    if (!std::exchange(cleared, true)) ClearHalfDoneDownloads(*mAssetBundleManifest);
}

std::optional<AssetBundleManager::BundleNames> AssetBundleManager::GetAllAssetBundles() {
    if (!mAssetBundleManifest) return std::nullopt;
    BundleNames names;
    for (const auto& bundle : mAssetBundleManifest->bundles) names.push_back(bundle.name);
    return names;
}

std::optional<AssetBundleManager::BundleNames> AssetBundleManager::GetDownloadAssetBundleList() {
    if (!mAssetBundleManifest) return std::nullopt;
    BundleNames names;
    for (const auto& bundle : mAssetBundleManifest->bundles) {
        if (!IsCurrent(bundle)) names.push_back(bundle.name);
    }
    return names;
}

Routine AssetBundleManager::CoGetDownloadAssetBundleSize(BundleNames aAssetBundleList,
                                                         Callback<void(int64_t)> aCallback) {
    int64_t total = 0;
    const auto add = [&total](const std::string& name, int64_t length) {
        // Lengths as large as can be told must not wrap around to a small or negative total.
        if (__builtin_add_overflow(total, length, &total))
            total = length > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
        if (length > 0) mBundleLengths[name] = length;
    };
    // A few at a time, and all of them within one deadline: thousands of bundles, or a host that answers none, would
    // otherwise hold the title for hours. What has not answered by then counts as a size that could not be read.
    // Unscaled, as the game's time may stand still meanwhile.
    const double start = Time::Real();
    std::vector<std::pair<std::string, HttpRequest>> asking;
    auto next = aAssetBundleList.begin();
    for (;;) {
        for (; next != aAssetBundleList.end() && std::ssize(asking) < kSizeQueriesAtOnce; ++next)
            asking.emplace_back(*next, HttpRequest::Head(mstrBaseDownloadingURL + *next));
        std::erase_if(asking, [&](const auto& query) {
            if (!query.second.IsDone()) return false;
            add(query.first, ContentLength(query.second));
            return true;
        });
        if (next == aAssetBundleList.end() && asking.empty()) break;
        if (Time::Real() - start > sfSizeQueryTime) {
            const auto unread = asking.size() + static_cast<size_t>(aAssetBundleList.end() - next);
            Debug::LogError(Format("CoGetDownloadAssetBundleSize // TimeOut : {0} sizes unread", unread));
            break;
        }
        co_await NextFrame();
    }
    aCallback(total);
}

Routine AssetBundleManager::CoDownloadAssetBundle(std::string astrAssetBundleName,
                                                  Callback<void(float)> aCallbackProgress) {
    if (!mAssetBundleManifest) co_return;
    if (!IsSafeName(astrAssetBundleName))
        co_return FailDownload("CoDownloadAssetBundle // unsafe name : " + astrAssetBundleName);

    // Straight to its file as it comes, so that the largest bundle takes no memory.
    const std::string file = GetPathForAssetBundleFile(astrAssetBundleName);
    const std::string download = Format("{0}.{1}{2}", file, ::getpid(), kDownloadEnding);
    if (!Files::MakeFolder(std::filesystem::path(file).parent_path().string()))
        co_return FailDownload("CoDownloadAssetBundle // cannot write : " + astrAssetBundleName);
    // A host that sends a reply twice may put the copy of an earlier one on a kept connection: the request then goes
    // once more on a new one. So a bundle is hashed once, as it comes to its file.
    const auto listed = mManifestHashes.find(astrAssetBundleName);
    const HttpCheck isListed = [hash = listed == mManifestHashes.end() ? std::string()
                                                                       : listed->second](const HttpAnswer& answer) {
        const auto got = Md5HexOfFile(answer.file.string());
        return !hash.empty() && got && EqualsIgnoreCase(hash, *got);
    };
    const HttpRequest request = HttpRequest::Download(mstrBaseDownloadingURL + astrAssetBundleName, download, {},
                                                      LimitOf(astrAssetBundleName), isListed);
    mfAssetBundleProgress = 0;
    // A bundle that stalls fails as every transfer does, by the wall clock (`HttpLimit::stallWindow`).
    while (!request.IsDone()) {
        if (request.Progress() != mfAssetBundleProgress) {
            mfAssetBundleProgress = request.Progress();
            aCallbackProgress(std::clamp(mfAssetBundleProgress, 0.f, 1.f));
        }
        co_await NextFrame();
    }
    if (request.IsTimedOut()) co_return FailDownload("CoDownloadAssetBundle // TimeOut");
    if (request.HasError()) co_return FailDownload("CoDownloadAssetBundle // " + request.Error());
    Store(astrAssetBundleName, download, !request.FailedItsCheck());
}

HttpLimit AssetBundleManager::LimitOf(const std::string& astrBundleName) {
    const auto length = mBundleLengths.find(astrBundleName);
    // No deadline, however long the bundle takes: only a stall ends it.
    HttpLimit limit = kDownloadLimit;
    if (length != mBundleLengths.end()) limit.bytes = std::min(length->second, HttpLimit::kMostBytes);
    limit.stallWindow = std::chrono::seconds(static_cast<int>(sfWaitDownloadTime));
    return limit;
}

void AssetBundleManager::Store(const std::string& astrBundleName, const std::string& astrDownload, bool abListed) {
    if (!abListed) {
        Files::Remove(astrDownload);
        return FailDownload("CoDownloadAssetBundle // hash mismatch : " + astrBundleName);
    }
    // What cannot be opened in the memory that a bundle may take would fail each time the game needs it.
    if (!UnpackedZipFileSize(astrDownload)) {
        Files::Remove(astrDownload);
        return FailDownload(Format("CoDownloadAssetBundle // cannot be unpacked within {0} bytes : {1}",
                                   kMostUnpackedZipBytes, astrBundleName));
    }
    if (!Files::Rename(astrDownload, GetPathForAssetBundleFile(astrBundleName))) {
        Files::Remove(astrDownload);
        return FailDownload("CoDownloadAssetBundle // cannot write : " + astrBundleName);
    }
    Preferences::SetString(StoredHashKey(astrBundleName), mManifestHashes.at(astrBundleName));
}

Routine AssetBundleManager::CoLoadAssetBundleToDownloadAssets(std::string astrBundleName,
                                                              Callback<void(const std::string&)> aCallback) {
    if (mAssetBundleDic.contains(astrBundleName)) co_return;
    std::shared_ptr<Bundle> bundle;
    if (IsSafeName(astrBundleName))
        bundle = co_await CoOpenBundleFile(astrBundleName, GetPathForAssetBundleFile(astrBundleName));
    if (!bundle) co_return Debug::LogWarning("CoLoadAssetBundleToDownloadAssets // cannot open : " + astrBundleName);
    // Another routine may have opened it meanwhile, and handed out its assets.
    mAssetBundleDic.try_emplace(astrBundleName, std::exchange(bundle, {}));
    aCallback(astrBundleName);
}

void AssetBundleManager::Load(const Bundle& aBundle, std::string_view astrName, Asset& aAsset) {
    aAsset = aBundle.Find(astrName);
}

void AssetBundleManager::Load(const Bundle& aBundle, std::string_view astrName, std::optional<std::string>& aAsset) {
    if (const Asset file = aBundle.Find(astrName, ".txt .json .xml .tsv")) aAsset = WithoutByteOrderMark(file.Bytes());
}

void AssetBundleManager::Load(const Bundle& aBundle, std::string_view astrName, Template& aAsset) {
    aAsset = Template::Load(aBundle.Find(astrName, ".xml"));
}

void AssetBundleManager::Load(const Bundle& aBundle, std::string_view astrName, Ref<SceneObject>& aAsset) {
    aAsset = Template::Load(aBundle.Find(astrName, ".xml")).Instantiate();
}

void AssetBundleManager::Load(const Bundle& aBundle, std::string_view astrName, AudioClipPtr& aAsset) {
    aAsset = AudioClip::Load(aBundle.Find(astrName, AudioClip::kExtension));
}

void AssetBundleManager::Load(const Bundle& aBundle, std::string_view astrName, ImagePtr& aAsset) {
    if (aBundle.Find(astrName)) aAsset = Image::TryFind(astrName);
}

void AssetBundleManager::WarnOfMissingAsset(std::string_view astrBundleName, std::string_view astrAssetName) {
    Debug::LogWarning(Format("@@ Cannot found assetbundle file {0} // name {1}", astrBundleName, astrAssetName));
}

std::optional<std::string> AssetBundleManager::GetScenePathToAssetBundle(std::string_view astrBundleName,
                                                                         std::string_view astrSceneName) {
    const auto bundle = Assets::FindBundle(astrBundleName);
    if (!bundle) return std::nullopt;
    std::optional<std::string> firstMatch;
    for (const std::string& path : bundle->Paths()) {
        const Asset file(bundle, path);
        if (!path.ends_with(".xml") || !Contains(path, astrSceneName) || !Template::Load(file).IsScene()) continue;
        if (file.Name() == astrSceneName) return path;
        if (!firstMatch) firstMatch = path;
    }
    return firstMatch;
}

void AssetBundleManager::UnloadAllAssetBundle() {
    mAssetBundleDic.clear();
}

void AssetBundleManager::UnloadAssetBundle(const BundleNames& aBundleNameList) {
    for (const std::string& name : aBundleNameList) UnloadAssetBundle(name);
}

void AssetBundleManager::UnloadAssetBundle(const std::string& astrBundleName) {
    mAssetBundleDic.erase(astrBundleName);
}

}  // namespace AssetBundles
