// Files by name: the built-in resources, and the bundles that are open.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/zip.h"

class Bundle;

/// One file of a bundle. It becomes empty when the bundle is closed.
class Asset {
public:
    Asset() = default;
    Asset(std::weak_ptr<const Bundle> bundle, std::string path) : mBundle(std::move(bundle)), mPath(std::move(path)) {}

    explicit operator bool() const { return !mBundle.expired(); }
    /// Inside its bundle, with the extension.
    const std::string& Path() const { return mPath; }
    /// Without folder and extension.
    std::string Name() const;
    /// Tells it from every other asset, also from the same file of a bundle opened again. For caches.
    std::string Id() const;
    std::shared_ptr<const Bundle> GetBundle() const { return mBundle.lock(); }
    /// Empty for an empty asset.
    std::string Bytes() const;

private:
    std::weak_ptr<const Bundle> mBundle;
    std::string mPath;
};

/// A set of assets: a zip file or a folder. It is open for as long as someone holds it.
class Bundle : public std::enable_shared_from_this<Bundle> {
public:
    /// Null for bytes that are no archive.
    static std::shared_ptr<Bundle> FromZip(std::string name, std::string_view bytes);
    static std::shared_ptr<Bundle> FromFolder(std::string name, std::string folder);
    static std::shared_ptr<Bundle> FromEntries(std::string name, ZipEntries entries);
    ~Bundle();

    /// What the bundles that hold their files' bytes hold together, as `UnpackedZipSize` counts it. A bundle counts
    /// for as long as someone holds it, also after it has been closed and opened again.
    static uint64_t HeldBytes();

    const std::string& Name() const { return mName; }
    /// Sorted.
    std::vector<std::string> Paths() const;
    /// By path without extension, or by the end of such a path, down to the bare name. `extensions` lists those
    /// accepted, as in ".svg .png"; none accepts any, and then the name may carry its own.
    Asset Find(std::string_view name, std::string_view extensions = {}) const;

private:
    friend class Asset;
    Bundle(std::string name, std::string folder, ZipEntries entries);
    static std::shared_ptr<Bundle> Open(std::string name, std::string folder, ZipEntries entries);

    std::string mName;
    /// When set, the entries name files in it and hold no bytes.
    std::string mFolder;
    ZipEntries mEntries;
    std::multimap<std::string, std::string, std::less<>> mPathsByName;
    int mSerial;
    uint64_t mHeldBytes;
};

/// What is built into the game: resources/ and the files that the build generates.
class Resources {
public:
    /// As `Bundle::Find`.
    static Asset Find(std::string_view path, std::string_view extensions = {});
    /// A text resource (.txt, .json, .xml or .tsv) without its byte-order mark.
    static std::optional<std::string> LoadText(std::string_view path);
    /// Every built-in file below a folder, sorted.
    static std::vector<Asset> List(std::string_view folder);

    /// Replaces the built-in sets. Earlier ones hide later ones.
    static void SetSources(std::vector<std::shared_ptr<Bundle>> sources);
    static const std::vector<std::shared_ptr<Bundle>>& Sources();
};

class Assets {
public:
    /// Looks among the built-in resources, then in every open bundle, newest first.
    static Asset Find(std::string_view name, std::string_view extensions = {});
    /// An open bundle by name, or null.
    static std::shared_ptr<const Bundle> FindBundle(std::string_view name);
    /// Rises whenever a bundle opens or closes: a name that was missing may be there now.
    static int Version();
};
