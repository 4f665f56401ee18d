#include "platform/core/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <linux/close_range.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>

#include "platform/core/engine_log.h"
#include "platform/core/scope_exit.h"
#include "platform/core/text.h"

namespace fs = std::filesystem;

namespace {

constexpr mode_t kPrivateFolder = 0700, kSharedFile = 0666, kSharedFolder = 0777;
/// `Write` writes `PATH.PID-N.tmp`, and renames it.
constexpr std::string_view kTemporaryEnding = ".tmp";

/// A name that no other write of this process takes at the same time.
std::string TemporaryOf(const std::string& path) {
    static std::atomic<int> serial;
    return fmt::format("{}.{}-{}{}", path, ::getpid(), serial++, kTemporaryEnding);
}

bool IsNumber(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

/// The process that wrote a temporary file of `Write`, or nothing for a name of another kind.
std::optional<pid_t> WriterOf(std::string_view name) {
    if (!name.ends_with(kTemporaryEnding)) return std::nullopt;
    name.remove_suffix(kTemporaryEnding.size());
    const size_t dash = name.rfind('-');
    const size_t dot = dash == name.npos ? name.npos : name.rfind('.', dash);
    if (dot == name.npos || !IsNumber(name.substr(dash + 1))) return std::nullopt;
    const std::string_view pid = name.substr(dot + 1, dash - dot - 1);
    const auto number = IsNumber(pid) ? ParseInt(pid) : std::nullopt;
    if (!number || *number <= 0) return std::nullopt;
    return static_cast<pid_t>(*number);
}

bool Runs(pid_t pid) {
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

/// Drops the access lists that a file or folder took from the default list of the folder it was made in (as
/// `setfacl -d` leaves on a shared `~/.local/share`), so that its mode alone says who may use it, and a folder passes
/// none on to what is made in it. False when one is there and cannot be dropped.
bool DropLists(const std::string& path, int descriptor, bool folder) {
    for (const char* list : {"system.posix_acl_access", folder ? "system.posix_acl_default" : nullptr}) {
        if (!list) break;
        const int dropped = descriptor >= 0 ? ::fremovexattr(descriptor, list) : ::lremovexattr(path.c_str(), list);
        // A file system without access lists keeps none.
        if (dropped != 0 && errno != ENODATA && errno != ENOTSUP) return false;
    }
    return true;
}

/// Makes the folders of the path that are missing.
bool MakeFolders(fs::path path, bool shared) {
    if (!path.empty() && !path.has_filename()) path = path.parent_path();
    std::error_code error;
    if (path.empty() || fs::is_directory(path, error)) return true;
    if (const fs::path parent = path.parent_path(); parent != path && !MakeFolders(parent, shared)) return false;
    if (::mkdir(path.c_str(), shared ? kSharedFolder : kPrivateFolder) != 0) {
        return errno == EEXIST && fs::is_directory(path, error);
    }
    // The umask may have taken away some of the user's own rights too, and a default access list of the folder above
    // would let others in.
    return shared || (::chmod(path.c_str(), kPrivateFolder) == 0 && DropLists(path, -1, true));
}

bool WriteBytes(const std::string& path, std::string_view bytes, int mode, Files::WriteOptions options) {
    // A folder that could not be kept from others is no place for the file either.
    if (!MakeFolders(fs::path(path).parent_path(), options.shared)) return false;
    // A link in a folder that others could write to would have the game write where they chose.
    const int file = options.shared
                         ? ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | mode, kSharedFile)
                         : Files::OpenPrivateFile(path, O_WRONLY | mode);
    if (file < 0) return false;
    bool good = true;
    while (good && !bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) break;
        if (written > 0) bytes.remove_prefix(written);
    }
    good = good && bytes.empty() && (!options.durable || ::fsync(file) == 0);
    return ::close(file) == 0 && good;
}

/// So that a rename in it outlasts a power cut.
bool SyncFolder(const fs::path& folder) {
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool synced = ::fsync(descriptor) == 0;
    return ::close(descriptor) == 0 && synced;
}

}  // namespace

bool Files::Exists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

std::optional<std::string> Files::Read(const std::string& path) {
    // Close-on-exec, as a stream of the standard library would not be, so that a program started meanwhile on another
    // thread holds nothing of the game's.
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    const ScopeExit closed([file] { ::close(file); });
    struct stat status = {};
    if (::fstat(file, &status) != 0 || S_ISDIR(status.st_mode)) return std::nullopt;
    std::string bytes(static_cast<size_t>(status.st_size), '\0');
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t read = ::read(file, bytes.data() + done, bytes.size() - done);
        if (read < 0 && errno == EINTR) continue;
        // A file that has shrunk meanwhile is not read whole.
        if (read <= 0) return std::nullopt;
        done += static_cast<size_t>(read);
    }
    return bytes;
}

bool Files::Write(const std::string& path, std::string_view bytes, WriteOptions options) {
    const std::string temporary = TemporaryOf(path);
    // One that a killed run left under this name goes; anything put there again makes the open fail, not follow it.
    Remove(temporary);
    if (!WriteBytes(temporary, bytes, O_EXCL, options) || !Rename(temporary, path)) {
        Remove(temporary);
        return false;
    }
    // The new file is in place; only whether its name outlasts a power cut is in doubt.
    if (options.durable && !SyncFolder(fs::path(path).parent_path())) {
        EngineLog::Warning("cannot flush the folder of " + path + " to the disk");
    }
    return true;
}

void Files::ClearLeftoverWrites(const std::string& folder) {
    for (const std::string& name : List(folder)) {
        const auto writer = WriterOf(fs::path(name).filename().string());
        if (writer && !Runs(*writer)) Remove(folder + "/" + name);
    }
}

bool Files::Append(const std::string& path, std::string_view bytes) {
    return WriteBytes(path, bytes, O_APPEND, {});
}

int Files::OpenPrivateFile(const std::string& path, int access) {
    const int file = ::open(path.c_str(), access | O_CREAT | O_NOFOLLOW | O_CLOEXEC, kPrivateFileMode);
    // Whatever the umask or an access list that it took from its folder, and also one that an earlier version left open
    // to others.
    if (file >= 0 && (::fchmod(file, kPrivateFileMode) != 0 || !DropLists(path, file, false))) {
        const int reason = errno;
        ::close(file);
        errno = reason;
        return -1;
    }
    return file;
}

int Files::ReplaceWithNewPrivateFile(const std::string& path, int access) {
    const std::string temporary = TemporaryOf(path);
    Remove(temporary);
    const int file = OpenPrivateFile(temporary, access | O_EXCL);
    if (file >= 0 && !Rename(temporary, path)) {
        const int reason = errno;
        ::close(file);
        Remove(temporary);
        errno = reason;
        return -1;
    }
    return file;
}

bool Files::Rename(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool Files::Remove(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

bool Files::DropAccessLists(const std::string& path) {
    struct stat status = {};
    if (::lstat(path.c_str(), &status) != 0) return false;
    return S_ISLNK(status.st_mode) || DropLists(path, -1, S_ISDIR(status.st_mode));
}

bool Files::MakeFolder(const std::string& path) {
    return MakeFolders(path, false);
}

std::vector<std::string> Files::List(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code ignored;
        if (entry->is_regular_file(ignored)) names.push_back(entry->path().lexically_relative(folder));
    }
    std::ranges::sort(names);
    return names;
}

void Files::MakeAllCloseOnExec() {
    constexpr unsigned kFirstAfterStandard = 3;
    if (::close_range(kFirstAfterStandard, ~0U, CLOSE_RANGE_CLOEXEC) == 0) return;
    // A kernel before 5.11: one at a time. The list is read to its end first, as its own descriptor is among them.
    std::vector<int> open;
    std::error_code error;
    for (fs::directory_iterator entry("/proc/self/fd", error), end; !error && entry != end; entry.increment(error)) {
        const auto number = ParseInt(entry->path().filename().string());
        if (number && *number >= static_cast<int>(kFirstAfterStandard)) open.push_back(*number);
    }
    for (const int each : open) {
        const int flags = ::fcntl(each, F_GETFD);
        if (flags >= 0) ::fcntl(each, F_SETFD, flags | FD_CLOEXEC);
    }
}

std::string Files::ProgramFolder() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path();
}

bool Files::IsSafeRelativePath(std::string_view path) {
    if (path.empty() || path.starts_with('/') || path.find('\0') != path.npos) return false;
    return std::ranges::count(SplitWords(path, "/\\"), "..") == 0;
}
