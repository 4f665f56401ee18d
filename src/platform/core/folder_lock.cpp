#include "platform/core/folder_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/core/files.h"

namespace {

/// More than a process id takes.
constexpr size_t kLongestHolder = 32;

/// The process id that the lock file names, or nothing.
std::string HolderIn(int file) {
    std::string holder(kLongestHolder, '\0');
    holder.resize(std::max<ssize_t>(0, ::pread(file, holder.data(), holder.size(), 0)));
    holder.erase(std::min(holder.size(), holder.find_first_not_of("0123456789")));
    return holder;
}

/// The process that holds the lock file, when it is one of this user's programs that still runs; empty when none holds
/// it, or when what holds it is only a descriptor that outlived the process that it names, or another user's.
std::string RunningHolderOf(const std::filesystem::path& file) {
    const int old = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (old < 0) return "";
    std::string holder;
    if (::flock(old, LOCK_EX | LOCK_NB) != 0) holder = HolderIn(old);
    ::close(old);
    // Only a process of this user may be looked into.
    return ProgramOfProcess(holder).empty() ? "" : holder;
}

}  // namespace

std::string ProgramOfProcess(const std::string& process) {
    // What the kernel adds to the name of a program whose file has been replaced or removed since it started.
    constexpr std::string_view kReplaced = " (deleted)";
    if (process.empty()) return "";
    std::error_code error;
    std::string program = std::filesystem::read_symlink("/proc/" + process + "/exe", error).filename().string();
    if (error) return "";
    if (program.ends_with(kReplaced)) program.resize(program.size() - kReplaced.size());
    return program;
}

FolderInUse::FolderInUse(const std::filesystem::path& folder, std::string holderId)
    : std::runtime_error(fmt::format("the data folder {} is in use by {}", folder.string(),
                                     holderId.empty() ? "another process" : "process " + holderId)),
      holder(std::move(holderId)),
      program(ProgramOfProcess(holder)) {}

FolderLock::FolderLock(const std::filesystem::path& folder, File kind) : mFolder(folder) {
    const std::filesystem::path file = folder / kFileName;
    if (kind == File::New) {
        if (std::string holder = RunningHolderOf(file); !holder.empty()) throw FolderInUse(folder, std::move(holder));
        mFile = Files::ReplaceWithNewPrivateFile(file, O_RDWR);
    } else {
        // Not through a link, which would let the lock stand in some other file.
        mFile = Files::OpenPrivateFile(file, O_RDWR);
    }
    if (mFile < 0) {
        const int reason = errno;
        throw std::runtime_error(
            fmt::format("cannot open {}: {}", file.string(), reason == ELOOP ? "it is a link" : std::strerror(reason)));
    }
    if (::flock(mFile, LOCK_EX | LOCK_NB) != 0) {
        std::string holder = HolderIn(mFile);
        ::close(mFile);
        throw FolderInUse(folder, std::move(holder));
    }
    const std::string holder = fmt::format("{}\n", ::getpid());
    if (::ftruncate(mFile, 0) != 0 || ::pwrite(mFile, holder.data(), holder.size(), 0) != std::ssize(holder)) {
        const int reason = errno;
        ::close(mFile);
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), std::strerror(reason)));
    }
    // Whoever held the folder before may have been killed in mid-write.
    Files::ClearLeftoverWrites(folder);
}

FolderLock::~FolderLock() {
    ::close(mFile);
}
