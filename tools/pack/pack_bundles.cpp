#include <filesystem>

#include "net/records/cdn_records.h"
#include "platform/core/files.h"
#include "platform/core/md5.h"
#include "platform/core/text.h"
#include "platform/core/zip.h"
#include "tools/pack/pack.h"

namespace {

constexpr std::string_view kPlatform = "Android";

std::map<std::string, ZipEntries> ReadBundleSources(const std::string& aFolder) {
    std::map<std::string, ZipEntries> bundles;
    for (const std::string& path : Files::List(aFolder)) {
        const std::string source = aFolder + "/" + path;
        const size_t nameEnd = path.find('/', path.find('/') + 1);
        if (nameEnd == path.npos) throw std::runtime_error(source + ": is in no folder GROUP/NAME");
        bundles[path.substr(0, nameEnd)][path.substr(nameEnd + 1)] = ReadSource(source);
    }
    return bundles;
}

}  // namespace

void PackBundles(const PackFolders& aFolders) {
    const std::string folder = Format("{0}/bundles/{1}/", aFolders.cdn, kPlatform);
    std::filesystem::remove_all(folder);

    AssetBundleManifest manifest;
    for (const auto& [name, entries] : ReadBundleSources(aFolders.content + "/bundles")) {
        const std::string zip = WriteZip(entries);
        WriteOutput(folder + name, zip);
        manifest.bundles.push_back({.name = name, .hash = Md5Hex(zip)});
    }
    const std::string asset = Format("{0}.json", AssetBundleManifest::kAssetName);
    WriteOutput(folder + std::string(kPlatform), WriteZip({{asset, ToJson(manifest)}}));
}
