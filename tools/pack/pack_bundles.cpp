/*
 * Zips each bundle folder together with the generated portraits, and records the hash of each zip
 * in a manifest. The sources are gathered in memory first, so pictures and atlas lists can still
 * be added before anything is zipped.
 */
#include <filesystem>

#include "net/records/cdn_records.h"
#include "platform/core/files.h"
#include "platform/core/md5.h"
#include "platform/core/text.h"
#include "platform/core/zip.h"
#include "tools/pack/pack.h"

namespace {

constexpr std::string_view kPlatform = "Android";

BundleSources ReadBundleSources(const std::string& aFolder) {
    BundleSources bundles;
    for (const std::string& path : Files::List(aFolder)) {
        const std::string source = aFolder + "/" + path;
        // "a/b/c/d.pic" becomes entry "c/d.pic" of bundle "a/b". If there is no slash at all, npos
        // + 1 wraps round to 0 and the search fails again, so such a file is refused too.
        const size_t nameEnd = path.find('/', path.find('/') + 1);
        if (nameEnd == path.npos) throw std::runtime_error(source + ": is in no folder GROUP/NAME");
        bundles[path.substr(0, nameEnd)][path.substr(nameEnd + 1)] = ReadSource(source);
    }
    return bundles;
}

/// An atlas is a folder NAME_Atlas. The list of its pictures is the asset that the game asks a bundle for.
void AddAtlasLists(ZipEntries& aEntries) {
    // Collected apart because the loop is still walking aEntries. The merge keeps existing
    // entries, so a list supplied in the sources wins.
    ZipEntries lists;
    for (const auto& [path, bytes] : aEntries) {
        const std::string folder = path.substr(0, path.find('/'));
        if (folder != path && folder.ends_with("_Atlas")) lists[folder + ".txt"] += path + '\n';
    }
    aEntries.merge(lists);
}

}  // namespace

void PackBundles(const PackFolders& aFolders) {
    const std::string folder = Format("{0}/bundles/{1}/", aFolders.cdn, kPlatform);
    std::filesystem::remove_all(folder);

    BundleSources bundles = ReadBundleSources(aFolders.content + "/bundles");
    // Must come before the loop, or the atlas lists would lack the portraits.
    AddPortraits(aFolders, bundles);

    AssetBundleManifest manifest;
    for (auto& [name, entries] : bundles) {
        AddAtlasLists(entries);
        const std::string zip = WriteZip(entries);
        WriteOutput(folder + name, zip);
        manifest.bundles.push_back({.name = name, .hash = Md5Hex(zip)});
    }
    const std::string asset = Format("{0}.json", AssetBundleManifest::kAssetName);
    WriteOutput(folder + std::string(kPlatform), WriteZip({{asset, ToJson(manifest)}}));
}
