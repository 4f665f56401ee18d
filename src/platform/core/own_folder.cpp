#include "platform/core/own_folder.h"

#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/core/engine_log.h"

namespace fs = std::filesystem;

namespace {

constexpr mode_t kOthersWrite = S_IWGRP | S_IWOTH, kOthersAll = S_IRWXG | S_IRWXO;

/// Why others could put a folder of their own in the place of one in this folder, or nothing. Root and the user may
/// own it, and others may write to it only where each may change no name but their own.
const char* UntrustedAbove(const struct stat& folder) {
    if (folder.st_uid != ::geteuid() && folder.st_uid != 0) return "which belongs to another user";
    if ((folder.st_mode & kOthersWrite) != 0 && (folder.st_mode & S_ISVTX) == 0) return "which other users may change";
    return nullptr;
}

OwnFolder Refused(std::string problem) {
    return {.path = {}, .problem = std::move(problem)};
}

/// Why others could put a folder of their own in the place of this one, by way of one above it, or nothing.
std::optional<std::string> ProblemAbove(const fs::path& folder) {
    for (fs::path above = folder.parent_path(); !above.empty(); above = above.parent_path()) {
        struct stat status = {};
        if (::lstat(above.c_str(), &status) == 0) {
            if (const char* problem = UntrustedAbove(status))
                return fmt::format("it lies in {}, {}", above.string(), problem);
        }
        if (above == above.root_path()) break;
    }
    return std::nullopt;
}

/// Why the folder would be reached through a link that another user could have placed or may change, or nothing: the
/// folder itself given as such a link, or one on the way to it, would let them choose which folder the program uses.
std::optional<std::string> ProblemOnTheWay(const fs::path& folder) {
    constexpr int kMostLinks = 40;
    std::vector<fs::path> names(folder.begin(), folder.end());
    std::ranges::reverse(names);
    fs::path reached = "/";
    for (int links = 0; !names.empty();) {
        const fs::path name = std::move(names.back());
        names.pop_back();
        if (name.empty() || name == "." || name.has_root_directory()) continue;
        if (name == "..") {
            reached = reached.parent_path();
            continue;
        }
        const fs::path next = reached / name;
        struct stat status = {};
        // What is missing will be made, and checked once it has been.
        if (::lstat(next.c_str(), &status) != 0) break;
        if (!S_ISLNK(status.st_mode)) {
            reached = next;
            continue;
        }
        if (status.st_uid != ::geteuid() && status.st_uid != 0)
            return fmt::format("it is reached through {}, a link of another user", next.string());
        // Where others could put another link in its place.
        struct stat holder = {};
        if (::lstat(reached.c_str(), &holder) == 0) {
            if (const char* problem = UntrustedAbove(holder))
                return fmt::format("it is reached through {}, in a folder {}", next.string(), problem);
        }
        std::error_code error;
        const fs::path target = fs::read_symlink(next, error);
        if (error || ++links > kMostLinks)
            return fmt::format("it is reached through {}, which cannot be read", next.string());
        if (target.is_absolute()) reached = "/";
        for (auto each = target.end(); each != target.begin();) names.push_back(*--each);
    }
    return std::nullopt;
}

/// What a claim has found so far: what others may only read, to be taken from them once all has passed, and the
/// folders already looked through, so that links that lead back to one another are followed once.
struct Claim {
    std::vector<fs::path> readable;
    std::vector<fs::path> searched;
};

std::optional<std::string> ProblemWithin(const fs::path& folder, Claim& claim);

/// Why what a link in the folder leads to could be changed by others, or nothing. It is held to the same test as the
/// folder: the link's target, every link and folder on the way to it, and all that it holds if it is a folder. One
/// that leads nowhere is refused too, as another user could make what it names first.
std::optional<std::string> ProblemWhereItLeads(const fs::path& link, Claim& claim) {
    std::error_code error;
    const fs::path target = fs::read_symlink(link, error);
    if (error) return "it cannot be read: " + error.message();
    const fs::path given = target.is_absolute() ? target : link.parent_path() / target;
    if (auto problem = ProblemOnTheWay(given)) return problem;
    const fs::path reached = fs::canonical(given, error);
    if (error) return "it leads nowhere: " + error.message();
    if (auto problem = ProblemAbove(reached)) return problem;
    struct stat status = {};
    if (::lstat(reached.c_str(), &status) != 0) return "it cannot be read: " + std::string(std::strerror(errno));
    if (status.st_uid != ::geteuid()) return "it belongs to another user";
    if ((status.st_mode & kOthersWrite) != 0) return "other users may change it";
    if ((status.st_mode & kOthersAll) != 0) claim.readable.push_back(reached);
    if (S_ISDIR(status.st_mode)) return ProblemWithin(reached, claim);
    return std::nullopt;
}

/// What in the folder another user owns or may change, or nothing. Gathers what others may only read.
std::optional<std::string> ProblemWithin(const fs::path& folder, Claim& claim) {
    if (std::ranges::find(claim.searched, folder) != claim.searched.end()) return std::nullopt;
    claim.searched.push_back(folder);
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        struct stat status = {};
        if (::lstat(entry->path().c_str(), &status) != 0) continue;
        const auto inside = [&] { return entry->path().lexically_relative(folder).string(); };
        if (status.st_uid != ::geteuid()) return fmt::format("it holds {}, which belongs to another user", inside());
        if (S_ISLNK(status.st_mode)) {
            if (auto problem = ProblemWhereItLeads(entry->path(), claim)) {
                std::error_code unread;
                return fmt::format("it holds {}, a link to {}: {}", inside(),
                                   fs::read_symlink(entry->path(), unread).string(), *problem);
            }
            continue;
        }
        if ((status.st_mode & kOthersWrite) != 0)
            return fmt::format("it holds {}, which other users may change", inside());
        if ((status.st_mode & kOthersAll) != 0) claim.readable.push_back(entry->path());
    }
    if (error) return "it cannot be read: " + error.message();
    return std::nullopt;
}

/// What an earlier version left for others to read or enter.
void TakeFromOthers(const std::vector<fs::path>& paths) {
    for (const fs::path& each : paths) {
        struct stat status = {};
        if (::lstat(each.c_str(), &status) == 0 && ::chmod(each.c_str(), status.st_mode & ~kOthersAll & 07777) != 0) {
            EngineLog::Warning("cannot make " + each.string() + " private: " + std::strerror(errno));
        }
    }
}

}  // namespace

OwnFolder Files::ClaimOwnFolder(const std::string& folder) {
    std::error_code error;
    const fs::path given = fs::absolute(folder, error);
    if (error) return Refused(error.message());
    if (auto problem = ProblemOnTheWay(given)) return Refused(*std::move(problem));
    // Its own name, without links, as far as it exists, and the rest as it will be made.
    fs::path path = fs::weakly_canonical(given, error);
    if (error) return Refused(error.message());
    if (!path.has_filename() && path.has_relative_path()) path = path.parent_path();
    if (auto problem = ProblemAbove(path)) return Refused(*std::move(problem));
    struct stat status = {};
    if (::lstat(path.c_str(), &status) != 0) {
        if (!Files::MakeFolder(path) || ::lstat(path.c_str(), &status) != 0)
            return Refused("it cannot be made: " + std::string(std::strerror(errno)));
        // Another user may have made one of the missing folders above it first, their own or a link, in a folder
        // where anyone may make names, and so hold what was then made in it.
        if (auto problem = ProblemAbove(path)) return Refused(*std::move(problem));
    }
    if (!S_ISDIR(status.st_mode)) return Refused("it is not a folder");
    if (status.st_uid != ::geteuid()) return Refused("it belongs to another user");
    if ((status.st_mode & kOthersWrite) != 0) return Refused("other users may change it");
    Claim claim;
    if ((status.st_mode & kOthersAll) != 0) claim.readable.push_back(path);
    if (auto problem = ProblemWithin(path, claim)) return Refused(*std::move(problem));
    TakeFromOthers(claim.readable);
    return {.path = path, .problem = {}};
}
