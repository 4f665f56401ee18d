/*
 * Copies the packed content into a temporary folder, writes the further bundles there and lists
 * them in the copy's manifest, so that the program's own content stays as it was.
 */
#include "tests/support/extra_bundles.h"

#include <filesystem>
#include <stdexcept>

#include "net/records/cdn_records.h"
#include "platform/core/files.h"
#include "platform/core/md5.h"
#include "platform/core/zip.h"

ExtraBundles::ExtraBundles(const Bundles& bundles) {
    std::filesystem::copy(Files::ProgramFolder() + "/cdn", mCdn.Path(), std::filesystem::copy_options::recursive);
    const std::string manifestFile = mCdn / "bundles/Android/Android";
    const std::string name = std::string(AssetBundleManifest::kAssetName) + ".json";
    const auto packed = ReadZip(Files::Read(manifestFile).value_or(""));
    if (!packed || !packed->contains(name)) throw std::runtime_error("the packed content has no manifest");
    auto manifest = FromJson<AssetBundleManifest>(packed->at(name));
    for (const auto& [bundle, bytes] : bundles) {
        // The hash is taken from the very bytes that are written below, so that entry and file
        // agree.
        manifest.bundles.push_back({bundle, Md5Hex(bytes)});
        if (!Files::Write(mCdn / ("bundles/Android/" + bundle), bytes))
            throw std::runtime_error("cannot write " + bundle);
    }
    // The manifest file is itself an archive, written anew with this one entry.
    if (!Files::Write(manifestFile, WriteZip({{name, ToJson(manifest)}})))
        throw std::runtime_error("cannot write the manifest");
}
