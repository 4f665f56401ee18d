// The folder that the pack step made.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "net/records/cdn_records.h"

class CdnTree {
public:
    /// Throws when the folder holds no hash list.
    explicit CdnTree(const std::filesystem::path& folder);

    /// A file's bytes; absent when there is none, or the path leads out of the tree.
    std::optional<std::string> Read(std::string_view path) const;
    std::optional<std::string> ReadTable(std::string_view key) const;

    std::filesystem::path TableFolder() const;
    const HashPack& HashList() const { return mHashList; }

private:
    std::filesystem::path mFolder;
    HashPack mHashList;
};
