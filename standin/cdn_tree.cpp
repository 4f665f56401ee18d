/*
 * Reads files below one folder by request path. The constructor resolves that folder and loads the
 * hash list through `Read`, so a tree that exists has its list.
 */
#include "standin/cdn_tree.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/files.h"
#include "platform/core/json.h"

namespace fs = std::filesystem;

CdnTree::CdnTree(const fs::path& folder) : mFolder(fs::weakly_canonical(fs::absolute(folder) / ".")) {
    const auto list = Read("hashlist.json");
    if (!list) throw std::runtime_error("no packed content in " + folder.string());
    FillFromJson(*list, mHashList);
}

std::optional<std::string> CdnTree::Read(std::string_view path) const {
    if (path.find('\0') != path.npos) return std::nullopt;
    std::error_code error;
    // `relative_path` drops the leading slash, which would otherwise replace the folder. Links and
    // ".." are resolved before the comparison below, so it judges where the file really lies.
    const fs::path file = fs::canonical(mFolder / fs::path(path).relative_path(), error);
    if (error || !fs::is_regular_file(file, error)) return std::nullopt;
    if (*file.lexically_relative(mFolder).begin() == "..") return std::nullopt;
    return Files::Read(file);
}

std::optional<std::string> CdnTree::ReadTable(std::string_view key) const {
    if (key.find('/') != key.npos) return std::nullopt;
    return Read("tables/" + std::string(key) + ".txt");
}

fs::path CdnTree::TableFolder() const {
    return mFolder / "tables";
}
