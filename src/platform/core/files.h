// Whole-file reads and writes. Nothing here throws.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// How a file is written.
struct FileWriteOptions {
    /// Flushed to the disk before it takes the old file's place, and its folder after that, so that a power cut leaves
    /// the old file or the new one: for what cannot be downloaded again.
    bool durable = false;
    /// As the umask allows, for what is made for others to read (packed content). Otherwise a file is for its user
    /// alone (0600), and so is each folder made for it (0700).
    bool shared = false;
};

/// A folder that no one but its user can change, or why it is not one.
struct OwnFolder {
    /// Its name with no link in it, so that no link changed later leads elsewhere. Empty when it may not be used.
    std::string path;
    /// What is wrong with it, such as "it belongs to another user". Empty when it may be used.
    std::string problem;
};

class Files {
public:
    using WriteOptions = FileWriteOptions;

    static bool Exists(const std::string& path);
    static std::optional<std::string> Read(const std::string& path);
    /// Makes the folder, writes a temporary file and renames it: a kill leaves the old file or the new one.
    [[nodiscard]] static bool Write(const std::string& path, std::string_view bytes, WriteOptions options = {});
    /// Adds to the end of a journal, which is for its user alone.
    [[nodiscard]] static bool Append(const std::string& path, std::string_view bytes);
    static bool Rename(const std::string& from, const std::string& to);
    static bool Remove(const std::string& path);
    /// Each folder that it makes is for its user alone.
    static bool MakeFolder(const std::string& path);
    /// For a folder that holds what would let another user of the machine act as this one. One that is missing is
    /// made for its user alone. One that exists is used only if it and all that it holds belong to its user and no one
    /// else may change them, and if every folder above it belongs to its user or to root and keeps others from
    /// changing it, or at least from changing each other's names in it (as the temporary folder does). What its group
    /// and others may still read or enter there, as earlier versions left it, is then taken from them. A link in it is
    /// held to the same test as the folder, for what it leads to and every link and folder on the way there; one that
    /// leads nowhere is refused. A folder that is refused is left as it was.
    static OwnFolder ClaimOwnFolder(const std::string& folder);
    /// Every file below a folder, relative to it and sorted.
    static std::vector<std::string> List(const std::string& folder);

    /// The folder of the running program.
    static std::string ProgramFolder();
    /// True for a name that stays inside the folder it is joined to: not empty, not absolute, no ".." part.
    static bool IsSafeRelativePath(std::string_view path);
};
