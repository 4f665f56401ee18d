/*
 * Finds files by name in sets that are zip archives in memory or folders on disk. Every bundle
 * passes through `Open`, which puts a weak pointer to it at the front of a list, so lookups see
 * the newest first and a bundle closes when its last holder lets go. Built-in bundles are held
 * strongly and searched before that list. A shared counter rises on each opening and closing, and
 * gives each bundle its serial as well.
 */
#include "platform/scene/assets.h"

#include <algorithm>

#include "platform/core/files.h"
#include "platform/core/text.h"

namespace {

int version = 0;
uint64_t heldBytes = 0;
std::vector<std::weak_ptr<const Bundle>> openBundles;
std::vector<std::shared_ptr<Bundle>> builtIn;

std::string_view FileName(std::string_view path) {
    // With no slash, `rfind` gives `npos`, and adding 1 wraps to 0: the whole path is the name.
    return path.substr(path.rfind('/') + 1);
}

std::string_view Extension(std::string_view path) {
    // Only the file name is searched, so the dot in "v1.2/readme" starts no extension. Without a
    // dot, `min` turns `npos` into the size and the result is empty.
    const std::string_view name = FileName(path);
    return name.substr(std::min(name.rfind('.'), name.size()));
}

std::string_view WithoutExtension(std::string_view path) {
    return path.substr(0, path.size() - Extension(path).size());
}

bool EndsWithPath(std::string_view path, std::string_view end) {
    // The match must start at a folder boundary: "ui/close" ends with "close", but "ui/enclose"
    // does not.
    return path.ends_with(end) && (path.size() == end.size() || path[path.size() - end.size() - 1] == '/');
}

}  // namespace

std::string Asset::Name() const {
    return std::string(WithoutExtension(FileName(mPath)));
}

std::string Asset::Id() const {
    const auto bundle = GetBundle();
    // The serial sets apart two openings of the same file, which share a path. A closed bundle
    // gives an empty id, so such ids are not unique.
    return bundle ? Format("{0}:{1}", bundle->mSerial, mPath) : "";
}

std::string Asset::Bytes() const {
    const auto bundle = GetBundle();
    if (!bundle) return "";
    // A folder's file is read from disk on each call, and one that has gone since gives empty
    // text.
    if (!bundle->mFolder.empty()) return Files::Read(bundle->mFolder + "/" + mPath).value_or("");
    const auto entry = bundle->mEntries.find(mPath);
    return entry == bundle->mEntries.end() ? "" : entry->second;
}

Bundle::Bundle(std::string name, std::string folder, ZipEntries entries)
    : mName(std::move(name)),
      mFolder(std::move(folder)),
      mEntries(std::move(entries)),
      mSerial(++version),
      mHeldBytes(mFolder.empty() ? UnpackedZipSize(mEntries) : 0) {
    heldBytes += mHeldBytes;
    for (const auto& [path, bytes] : mEntries) {
        // Indexed under both "close" and "close.svg", so that `Find` can look up either form by
        // its last part alone.
        mPathsByName.emplace(WithoutExtension(FileName(path)), path);
        mPathsByName.emplace(FileName(path), path);
    }
}

Bundle::~Bundle() {
    ++version;
    heldBytes -= mHeldBytes;
}

uint64_t Bundle::HeldBytes() {
    return heldBytes;
}

std::shared_ptr<Bundle> Bundle::Open(std::string name, std::string folder, ZipEntries entries) {
    // The constructor is private, which rules out `make_shared`. A `shared_ptr` must own the
    // bundle, or `weak_from_this` in `Find` would hand out empty assets.
    const std::shared_ptr<Bundle> bundle(new Bundle(std::move(name), std::move(folder), std::move(entries)));
    std::erase_if(openBundles, [](const auto& open) { return open.expired(); });
    openBundles.insert(openBundles.begin(), bundle);
    return bundle;
}

std::shared_ptr<Bundle> Bundle::FromEntries(std::string name, ZipEntries entries) {
    return Open(std::move(name), "", std::move(entries));
}

std::shared_ptr<Bundle> Bundle::FromZip(std::string name, std::string_view bytes) {
    auto entries = ReadZip(bytes);
    return entries ? FromEntries(std::move(name), std::move(*entries)) : nullptr;
}

std::shared_ptr<Bundle> Bundle::FromFolder(std::string name, std::string folder) {
    ZipEntries entries;
    // Makes an entry with no bytes. The list is taken once, so files added to the folder later are
    // not found.
    for (std::string& path : Files::List(folder)) entries[std::move(path)];
    return Open(std::move(name), std::move(folder), std::move(entries));
}

std::vector<std::string> Bundle::Paths() const {
    std::vector<std::string> paths;
    for (const auto& [path, bytes] : mEntries) paths.push_back(path);
    return paths;
}

Asset Bundle::Find(std::string_view name, std::string_view extensions) const {
    const std::string* best = nullptr;
    for (auto [entry, end] = mPathsByName.equal_range(FileName(name)); entry != end; ++entry) {
        const std::string& path = entry->second;
        if (!EndsWithPath(WithoutExtension(path), name) && !EndsWithPath(path, name)) continue;
        if (!extensions.empty() && std::ranges::count(SplitWords(extensions), Extension(path)) == 0) continue;
        // The shortest path wins, so "close" prefers "ui/close.svg" to "ui/old/close.svg". At
        // equal length the first one met stays.
        if (!best || path.size() < best->size()) best = &path;
    }
    return best ? Asset(weak_from_this(), *best) : Asset();
}

Asset Resources::Find(std::string_view path, std::string_view extensions) {
    for (const auto& source : builtIn) {
        if (Asset asset = source->Find(path, extensions)) return asset;
    }
    return {};
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const Asset asset = Find(path, ".txt .json .xml .tsv");
    return asset ? std::optional(std::string(WithoutByteOrderMark(asset.Bytes()))) : std::nullopt;
}

std::vector<Asset> Resources::List(std::string_view folder) {
    // The slash keeps "ui" from taking in "uikit/a.svg".
    const std::string prefix = folder.empty() ? "" : std::string(folder) + "/";
    std::map<std::string, Asset> found;
    for (const auto& source : builtIn) {
        for (const std::string& path : source->Paths()) {
            // `try_emplace` keeps the first source's file for a path, the same one that `Find`
            // would prefer.
            if (path.starts_with(prefix)) found.try_emplace(path, source, path);
        }
    }
    std::vector<Asset> assets;
    for (auto& [path, asset] : found) assets.push_back(std::move(asset));
    return assets;
}

void Resources::SetSources(std::vector<std::shared_ptr<Bundle>> sources) {
    builtIn = std::move(sources);
}
const std::vector<std::shared_ptr<Bundle>>& Resources::Sources() {
    return builtIn;
}

Asset Assets::Find(std::string_view name, std::string_view extensions) {
    if (Asset asset = Resources::Find(name, extensions)) return asset;
    for (const auto& open : openBundles) {
        const auto bundle = open.lock();
        // The lock keeps the bundle open during the search only. The asset returned does not hold
        // it.
        if (Asset asset = bundle ? bundle->Find(name, extensions) : Asset()) return asset;
    }
    return {};
}

std::shared_ptr<const Bundle> Assets::FindBundle(std::string_view name) {
    for (const auto& open : openBundles) {
        if (auto bundle = open.lock(); bundle && bundle->Name() == name) return bundle;
    }
    return nullptr;
}

int Assets::Version() {
    return version;
}
