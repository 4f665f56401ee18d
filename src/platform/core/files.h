// Whole-file reads and writes. Nothing here throws. Whether a data folder may be used at all is `own_folder.h`.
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

namespace Files {

using WriteOptions = FileWriteOptions;

bool Exists(const std::string& path);
std::optional<std::string> Read(const std::string& path);
/// Makes the folder, writes a temporary file and renames it: a kill leaves the old file or the new one. The one way
/// that the game and the stand-in write a whole file. False, with nothing in the file's place, when any step fails.
[[nodiscard]] bool Write(const std::string& path, std::string_view bytes, WriteOptions options = {});
/// Removes the temporary files that `Write` left below a folder in processes that were killed before they could rename
/// them. Those of a process that still runs, on this folder or one inside it, stay.
void ClearLeftoverWrites(const std::string& folder);
/// Adds to the end of a journal, which is for its user alone.
[[nodiscard]] bool Append(const std::string& path, std::string_view bytes);
bool Rename(const std::string& from, const std::string& to);
bool Remove(const std::string& path);
/// Each folder that it makes is for its user alone, with no access list taken from the folder above. False when the
/// folder is not there afterwards, or one that it made could not be kept from others.
[[nodiscard]] bool MakeFolder(const std::string& path);
/// The mode of a file that is for its user alone.
inline constexpr unsigned kPrivateFileMode = 0600;
/// Opens a file for its user alone, making it when it is missing: never through a link (which would have it stand in
/// for some other file), close-on-exec, and 0600 whatever the umask, also when an earlier version left it open to
/// others, and with no access list taken from the folder's default one. The access is `O_RDWR` or `O_WRONLY`, with
/// `O_EXCL`, `O_APPEND` or `O_TRUNC` as wanted. -1 with `errno` set when it fails, `ELOOP` for a link; nothing is left
/// open then.
[[nodiscard]] int OpenPrivateFile(const std::string& path, int access);
/// Puts a new empty file for its user alone in the place of the file, and opens it as `OpenPrivateFile` does: what
/// others opened of the old one while they could then holds nothing that is written from now on, nor any lock that
/// is taken. -1 with `errno` set when it fails, with the old file left in place.
[[nodiscard]] int ReplaceWithNewPrivateFile(const std::string& path, int access);
/// Drops the access lists (`setfacl`) of a file or folder, not of what a link leads to, the default list of a folder
/// too, so that its mode alone says who may use it and what is made in it. False when one is there and stays.
[[nodiscard]] bool DropAccessLists(const std::string& path);
/// Every file below a folder, relative to it and sorted.
std::vector<std::string> List(const std::string& folder);

/// Makes every descriptor above the standard three close-on-exec, so that a program that this one starts gets none of
/// them: at the start, for those that whoever started it handed it, and after a library's call that opens some of its
/// own without the flag and with no hook to set it.
void MakeAllCloseOnExec();

/// The folder of the running program.
std::string ProgramFolder();
/// True for a name that stays inside the folder it is joined to: not empty, not absolute, no ".." part.
bool IsSafeRelativePath(std::string_view path);

}  // namespace Files
