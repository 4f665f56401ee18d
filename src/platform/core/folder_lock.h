// One program at a time on a data folder.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

/// The data folder is held by another program that runs.
struct FolderInUse : std::runtime_error {
    FolderInUse(const std::filesystem::path& folder, std::string holder);

    /// The process that holds it, as its lock file names it; empty when that cannot be read.
    std::string holder;
    /// The file name of that process's program, such as "vellomar-standin"; empty when it cannot be known.
    std::string program;
};

/// The file name of a running process's program, such as "vellomar", also when that file has been built again since it
/// started; empty when it cannot be known. The process is its id, or "self".
std::string ProgramOfProcess(const std::string& process);

/// Held for as long as a program uses a data folder, so that a second one on the same folder takes nothing from it and
/// changes nothing in it. The lock file in the folder names the process that holds it. Who takes it clears what earlier
/// holders left of their writes when they were killed.
class FolderLock {
public:
    static constexpr const char* kFileName = "lock";

    /// How the lock file is opened.
    enum class File {
        Kept,
        /// A new one takes the old one's place, for a folder that others could read until now: what they opened of the
        /// old one then, and any lock that they hold on it, no longer counts. A program of this user that holds the old
        /// one still holds the folder.
        New,
    };

    /// Throws `FolderInUse` while another process holds it, and `std::runtime_error` when the lock file cannot be
    /// opened or written.
    explicit FolderLock(const std::filesystem::path& folder, File file = File::Kept);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    const std::filesystem::path& Folder() const { return mFolder; }

private:
    std::filesystem::path mFolder;
    int mFile = -1;
};
