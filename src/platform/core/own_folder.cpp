#include "platform/core/own_folder.h"

#include <fmt/format.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "platform/core/engine_log.h"
#include "platform/core/scope_exit.h"

namespace fs = std::filesystem;

namespace {

constexpr mode_t kOpenToOthers = S_IRWXG | S_IRWXO;

/// Reads entries of a user or group database with `next` (a `getpwent_r` or the like) and hands each to `take`. False
/// on an error before the end: who else is in a group is then not known.
template <class Entry>
bool ReadEntries(const auto& next, const auto& take) {
    constexpr size_t kFirstBuffer = 16 * 1024, kLargestBuffer = 16 * 1024 * 1024;
    std::vector<char> buffer(kFirstBuffer);
    for (;;) {
        Entry entry = {};
        Entry* found = nullptr;
        const int error = next(&entry, buffer.data(), buffer.size(), &found);
        // The entry is read again into a larger buffer.
        if (error == ERANGE && buffer.size() < kLargestBuffer) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        if (error == ENOENT) return true;
        if (error != 0 || !found) return false;
        take(*found);
    }
}

/// Reads a database of users or groups and hands each entry to `take`: the system's, through `open`, `next` and
/// `close` (as `setpwent`, `getpwent_r` and `endpwent`), or a file of its format, through `nextInFile` (as
/// `fgetpwent_r`). False when it cannot be read to its end.
template <class Entry>
bool ReadDatabase(const std::string& file, void (*open)(), int (*next)(Entry*, char*, size_t, Entry**), void (*close)(),
                  int (*nextInFile)(FILE*, Entry*, char*, size_t, Entry**), const auto& take) {
    if (file.empty()) {
        open();
        const ScopeExit end(close);
        return ReadEntries<Entry>(next, take);
    }
    FILE* stream = std::fopen(file.c_str(), "re");
    if (!stream) return false;
    const ScopeExit end([&] { std::fclose(stream); });
    return ReadEntries<Entry>([&](auto... rest) { return nextInFile(stream, rest...); }, take);
}

/// Who is in which group, as the machine's databases say. They are read once, when a group that may write to
/// something is first met.
class Groups {
public:
    explicit Groups(const UserDatabases& databases) : mDatabases(databases) {}

    /// Whether no one but the user is in the group: the user has it as their own or is named in it, no other name is
    /// in it, and no other user has it as their own.
    bool OnlyOf(gid_t group, uid_t user) {
        const auto known = mAnswers.find({group, user});
        if (known != mAnswers.end()) return known->second;
        if (!mRead) mRead = ReadUsers() && ReadGroups();
        return mAnswers[{group, user}] = *mRead && Decide(group, user);
    }

private:
    struct User {
        std::string name;
        uid_t id;
        gid_t group;
    };
    struct Group {
        gid_t id;
        std::vector<std::string> members;
    };

    bool ReadUsers() {
        return ReadDatabase<passwd>(
            mDatabases.users, ::setpwent, ::getpwent_r, ::endpwent, ::fgetpwent_r,
            [&](const passwd& user) { mUsers.push_back({user.pw_name, user.pw_uid, user.pw_gid}); });
    }

    bool ReadGroups() {
        return ReadDatabase<group>(mDatabases.groups, ::setgrent, ::getgrent_r, ::endgrent, ::fgetgrent_r,
                                   [&](const group& each) {
                                       Group& taken = mGroups.emplace_back(Group{.id = each.gr_gid, .members = {}});
                                       for (char** member = each.gr_mem; member && *member; ++member)
                                           taken.members.emplace_back(*member);
                                   });
    }

    /// Every entry of the group counts, as a login takes a user into each group that names them, whatever the name of
    /// the group; and so does every name of the user.
    bool Decide(gid_t group, uid_t user) const {
        std::vector<std::string_view> names;
        bool member = false;
        for (const User& each : mUsers) {
            if (each.id == user) {
                names.push_back(each.name);
                member = member || each.group == group;
            } else if (each.group == group) {
                return false;
            }
        }
        bool known = false;
        for (const Group& each : mGroups) {
            if (each.id != group) continue;
            known = true;
            for (const std::string& name : each.members) {
                if (std::ranges::find(names, name) == names.end()) return false;
                member = true;
            }
        }
        return known && member;
    }

    const UserDatabases& mDatabases;
    std::optional<bool> mRead;
    std::vector<User> mUsers;
    std::vector<Group> mGroups;
    std::map<std::pair<gid_t, uid_t>, bool> mAnswers;
};

/// Where a file or folder stands: in the folder, where it must be the user's alone, or above it, where root may own it
/// too and others may write to it if each may change no name in it but their own (as in the temporary folder).
enum class Place { Within, Above };

/// Who else could change a file, folder or link, if anyone.
enum class Stranger { None, Owns, MayChange };

/// Who else owns it. A link's own mode means nothing, so that is all there is to know of a link.
Stranger WhoElseOwns(const struct stat& status, Place place) {
    const bool ownerTrusted = status.st_uid == ::geteuid() || (place == Place::Above && status.st_uid == 0);
    return ownerTrusted ? Stranger::None : Stranger::Owns;
}

/// The one test of the folder, of what it holds and of what lies above it: who else owns it or may change it. A group
/// that has no member but the owner is the owner's own.
Stranger WhoElseMayChange(const struct stat& status, Place place, Groups& groups) {
    if (const Stranger owner = WhoElseOwns(status, place); owner != Stranger::None) return owner;
    if (place == Place::Above && (status.st_mode & S_ISVTX) != 0) return Stranger::None;
    if ((status.st_mode & S_IWOTH) != 0) return Stranger::MayChange;
    if ((status.st_mode & S_IWGRP) != 0 && !groups.OnlyOf(status.st_gid, status.st_uid)) return Stranger::MayChange;
    return Stranger::None;
}

/// Whether anyone else may read or enter it: others, or a group that has another member than its owner.
bool OpenToOthers(const struct stat& status, Groups& groups) {
    if ((status.st_mode & S_IRWXO) != 0) return true;
    return (status.st_mode & S_IRWXG) != 0 && !groups.OnlyOf(status.st_gid, status.st_uid);
}

/// "which belongs to another user", said of what lies in or above the folder.
const char* Which(Stranger stranger) {
    return stranger == Stranger::Owns ? "which belongs to another user" : "which other users may change";
}

/// "it belongs to another user", said of the folder itself or of what a link leads to.
const char* It(Stranger stranger) {
    return stranger == Stranger::Owns ? "it belongs to another user" : "other users may change it";
}

OwnFolder Refused(std::string problem) {
    return {.path = {}, .problem = std::move(problem), .takenFromOthers = false};
}

/// What a claim has found so far: what others may only read in the folder, to be taken from them once all has passed,
/// and the folders already looked through, so that links that lead back to one another are followed once.
struct Claim {
    Groups groups;
    /// The folder by its own name, once it is known.
    fs::path own;
    std::vector<fs::path> readable;
    std::vector<fs::path> searched;
    /// What the link being followed leads to.
    fs::path leadsTo;
};

/// Why others could put a folder of their own in the place of this one, by way of one above it, or nothing.
std::optional<std::string> ProblemAbove(const fs::path& folder, Claim& claim) {
    for (fs::path above = folder.parent_path(); !above.empty(); above = above.parent_path()) {
        struct stat status = {};
        if (::lstat(above.c_str(), &status) == 0) {
            if (const Stranger stranger = WhoElseMayChange(status, Place::Above, claim.groups);
                stranger != Stranger::None)
                return fmt::format("it lies in {}, {}", above.string(), Which(stranger));
        }
        if (above == above.root_path()) break;
    }
    return std::nullopt;
}

/// Why the folder would be reached through a link that another user could have placed or may change, or nothing: the
/// folder itself given as such a link, or one on the way to it, would let them choose which folder the program uses.
std::optional<std::string> ProblemOnTheWay(const fs::path& folder, Claim& claim) {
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
        if (WhoElseOwns(status, Place::Above) != Stranger::None)
            return fmt::format("it is reached through {}, a link of another user", next.string());
        // Where others could put another link in its place.
        struct stat holder = {};
        if (::lstat(reached.c_str(), &holder) == 0) {
            if (const Stranger stranger = WhoElseMayChange(holder, Place::Above, claim.groups);
                stranger != Stranger::None)
                return fmt::format("it is reached through {}, in a folder {}", next.string(), Which(stranger));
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

bool IsWithin(const fs::path& path, const fs::path& folder) {
    const auto [end, unused] = std::ranges::mismatch(folder, path);
    return end == folder.end();
}

/// A path as a shell takes it.
std::string Quoted(const std::string& path) {
    if (path.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/._-+") == path.npos)
        return path;
    std::string quoted = "'";
    for (const char each : path) quoted += each == '\'' ? std::string("'\\''") : std::string(1, each);
    return quoted + "'";
}

/// Why what others may read by way of a link is refused: it lies outside the folder, where it is not the program's to
/// take from them, and what the link brings into the folder would be theirs to read.
std::string OpenOutside(const fs::path& open, const Claim& claim) {
    return fmt::format("other users may read {}; make it yours alone (chmod -R go= {}) or remove the link",
                       open.string(), Quoted(claim.leadsTo.string()));
}

std::optional<std::string> ProblemWithin(const fs::path& folder, Claim& claim);

/// Why what a link in the folder leads to could be changed or read by others, or nothing. It is held to the same test
/// as the folder: the link's target, every link and folder on the way to it, and all that it holds if it is a
/// folder. One that leads nowhere is refused too, as another user could make what it names first.
std::optional<std::string> ProblemWhereItLeads(const fs::path& link, Claim& claim) {
    std::error_code error;
    const fs::path target = fs::read_symlink(link, error);
    if (error) return "it cannot be read: " + error.message();
    const fs::path given = target.is_absolute() ? target : link.parent_path() / target;
    if (auto problem = ProblemOnTheWay(given, claim)) return problem;
    const fs::path reached = fs::canonical(given, error);
    if (error) return "it leads nowhere: " + error.message();
    if (auto problem = ProblemAbove(reached, claim)) return problem;
    struct stat status = {};
    if (::lstat(reached.c_str(), &status) != 0) return "it cannot be read: " + std::string(std::strerror(errno));
    if (const Stranger stranger = WhoElseMayChange(status, Place::Within, claim.groups); stranger != Stranger::None)
        return It(stranger);
    const fs::path outer = std::exchange(claim.leadsTo, reached);
    const ScopeExit back([&] { claim.leadsTo = outer; });
    if ((status.st_mode & kOpenToOthers) != 0) {
        if (IsWithin(reached, claim.own)) {
            claim.readable.push_back(reached);
        } else if (OpenToOthers(status, claim.groups)) {
            return OpenOutside(reached, claim);
        }
    }
    if (S_ISDIR(status.st_mode)) return ProblemWithin(reached, claim);
    return std::nullopt;
}

/// What in the folder another user owns, may change or, outside the claimed folder, may read; or nothing. Gathers
/// what others may only read in the claimed folder.
std::optional<std::string> ProblemWithin(const fs::path& folder, Claim& claim) {
    if (std::ranges::find(claim.searched, folder) != claim.searched.end()) return std::nullopt;
    claim.searched.push_back(folder);
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        struct stat status = {};
        if (::lstat(entry->path().c_str(), &status) != 0) continue;
        const auto inside = [&] { return entry->path().lexically_relative(folder).string(); };
        const bool link = S_ISLNK(status.st_mode);
        const Stranger stranger =
            link ? WhoElseOwns(status, Place::Within) : WhoElseMayChange(status, Place::Within, claim.groups);
        if (stranger != Stranger::None) return fmt::format("it holds {}, {}", inside(), Which(stranger));
        if (link) {
            if (auto problem = ProblemWhereItLeads(entry->path(), claim)) {
                std::error_code unread;
                return fmt::format("it holds {}, a link to {}: {}", inside(),
                                   fs::read_symlink(entry->path(), unread).string(), *problem);
            }
            continue;
        }
        if ((status.st_mode & kOpenToOthers) == 0) continue;
        if (IsWithin(entry->path(), claim.own)) {
            claim.readable.push_back(entry->path());
        } else if (OpenToOthers(status, claim.groups)) {
            return OpenOutside(entry->path(), claim);
        }
    }
    if (error) return "it cannot be read: " + error.message();
    return std::nullopt;
}

/// What an earlier version left for others to read or enter, in the folder alone.
void TakeFromOthers(const std::vector<fs::path>& paths) {
    for (const fs::path& each : paths) {
        struct stat status = {};
        if (::lstat(each.c_str(), &status) == 0 &&
            ::chmod(each.c_str(), status.st_mode & ~kOpenToOthers & 07777) != 0) {
            EngineLog::Warning("cannot make " + each.string() + " private: " + std::strerror(errno));
        }
    }
}

}  // namespace

OwnFolder Files::ClaimOwnFolder(const std::string& folder, const UserDatabases& databases) {
    Claim claim{.groups = Groups(databases), .own = {}, .readable = {}, .searched = {}, .leadsTo = {}};
    std::error_code error;
    const fs::path given = fs::absolute(folder, error);
    if (error) return Refused(error.message());
    if (auto problem = ProblemOnTheWay(given, claim)) return Refused(*std::move(problem));
    // Its own name, without links, as far as it exists, and the rest as it will be made.
    fs::path path = fs::weakly_canonical(given, error);
    if (error) return Refused(error.message());
    if (!path.has_filename() && path.has_relative_path()) path = path.parent_path();
    if (auto problem = ProblemAbove(path, claim)) return Refused(*std::move(problem));
    struct stat status = {};
    if (::lstat(path.c_str(), &status) != 0) {
        if (!Files::MakeFolder(path) || ::lstat(path.c_str(), &status) != 0)
            return Refused("it cannot be made: " + std::string(std::strerror(errno)));
        // Another user may have made one of the missing folders above it first, their own or a link, in a folder
        // where anyone may make names, and so hold what was then made in it.
        if (auto problem = ProblemAbove(path, claim)) return Refused(*std::move(problem));
    }
    if (!S_ISDIR(status.st_mode)) return Refused("it is not a folder");
    if (const Stranger stranger = WhoElseMayChange(status, Place::Within, claim.groups); stranger != Stranger::None)
        return Refused(It(stranger));
    claim.own = path;
    if ((status.st_mode & kOpenToOthers) != 0) claim.readable.push_back(path);
    if (auto problem = ProblemWithin(path, claim)) return Refused(*std::move(problem));
    TakeFromOthers(claim.readable);
    return {.path = path, .problem = {}, .takenFromOthers = !claim.readable.empty()};
}
