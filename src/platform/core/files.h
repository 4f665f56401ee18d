// Whole-file reads and writes. Nothing here throws.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Files {
public:
    static bool Exists(const std::string& path);
    static std::optional<std::string> Read(const std::string& path);
    /// Makes the folder, writes a temporary file and renames it: a kill leaves the old file or the new one.
    [[nodiscard]] static bool Write(const std::string& path, std::string_view bytes);
    /// Adds to the end of a journal.
    [[nodiscard]] static bool Append(const std::string& path, std::string_view bytes);
    static bool Rename(const std::string& from, const std::string& to);
    static bool Remove(const std::string& path);
    static bool MakeFolder(const std::string& path);
    /// Every file below a folder, relative to it and sorted.
    static std::vector<std::string> List(const std::string& folder);

    /// The folder of the running program.
    static std::string ProgramFolder();
    /// True for a name that stays inside the folder it is joined to: not empty, not absolute, no ".." part.
    static bool IsSafeRelativePath(std::string_view path);
};
