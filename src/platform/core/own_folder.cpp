#include "platform/core/own_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <grp.h>
#include <gshadow.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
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
        if (!mRead) mRead = ReadUsers() && ReadGroups() && ReadShadowGroups();
        return mAnswers[{group, user}] = *mRead && Decide(group, user);
    }

private:
    struct User {
        std::string name;
        uid_t id;
        gid_t group;
    };
    struct Group {
        std::string name;
        gid_t id;
        std::vector<std::string> members;
    };

    bool ReadUsers() {
        return ReadDatabase<passwd>(
            mDatabases.users, ::setpwent, ::getpwent_r, ::endpwent, ::fgetpwent_r,
            [&](const passwd& user) { mUsers.push_back({user.pw_name, user.pw_uid, user.pw_gid}); });
    }

    bool ReadGroups() {
        return ReadDatabase<group>(
            mDatabases.groups, ::setgrent, ::getgrent_r, ::endgrent, ::fgetgrent_r, [&](const group& each) {
                Group& taken = mGroups.emplace_back(Group{.name = each.gr_name, .id = each.gr_gid, .members = {}});
                for (char** member = each.gr_mem; member && *member; ++member) taken.members.emplace_back(*member);
            });
    }

    /// The shadow entries name a group's members too, who may take it with `sg` without its password, and its
    /// administrators, who may make anyone a member: each counts as a member of every group of that name. A user who
    /// may not read them (on Debian, all but root and the group "shadow") is given none, and goes by the rest.
    bool ReadShadowGroups() {
        // The system's go with the system's groups, and none with a file of groups unless a file of them is given.
        if (mDatabases.shadowGroups.empty() && !mDatabases.groups.empty()) return true;
        return ReadDatabase<sgrp>(mDatabases.shadowGroups, ::setsgent, ::getsgent_r, ::endsgent, ::fgetsgent_r,
                                  [&](const sgrp& each) {
                                      for (Group& group : mGroups) {
                                          if (group.name != each.sg_namp) continue;
                                          for (char** list : {each.sg_mem, each.sg_adm})
                                              for (char** member = list; member && *member; ++member)
                                                  group.members.emplace_back(*member);
                                      }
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

/// An entry of an access list (`setfacl`), as the kernel keeps it: who it names, and what it lets them do (as rwx).
struct ListEntry {
    enum Tag : uint16_t { Owner = 0x01, User = 0x02, OwnGroup = 0x04, Group = 0x08, Mask = 0x10, Others = 0x20 };
    uint16_t tag, perms;
    uint32_t id;
};

/// The access list of a file or folder that names users or groups besides its owner, its group and others; empty when
/// it has none, and nothing when it cannot be read.
std::optional<std::vector<ListEntry>> AccessList(const fs::path& path) {
    constexpr uint32_t kVersion = 2;
    std::vector<char> bytes(256);
    for (;;) {
        const ssize_t size = ::lgetxattr(path.c_str(), "system.posix_acl_access", bytes.data(), bytes.size());
        if (size < 0 && errno == ERANGE && bytes.size() < 64 * 1024) {
            bytes.resize(bytes.size() * 4);
            continue;
        }
        if (size < 0) {
            if (errno == ENODATA || errno == ENOTSUP) return std::vector<ListEntry>{};
            return std::nullopt;
        }
        uint32_t version = 0;
        const auto body = static_cast<size_t>(size) - sizeof version;
        if (static_cast<size_t>(size) < sizeof version || body % sizeof(ListEntry) != 0) return std::nullopt;
        std::memcpy(&version, bytes.data(), sizeof version);
        if (version != kVersion) return std::nullopt;
        std::vector<ListEntry> entries(body / sizeof(ListEntry));
        std::memcpy(entries.data(), bytes.data() + sizeof version, body);
        return entries;
    }
}

/// Whether the bits of the group (`wanted`, such as S_IWGRP) let anyone in but the owner. Without an access list they
/// are the group's; with one they are only its mask, and every user and group that the list names is asked of too.
bool OthersInGroupBits(const fs::path& path, const struct stat& status, mode_t wanted, Groups& groups) {
    if ((status.st_mode & wanted) == 0) return false;
    const auto list = AccessList(path);
    if (!list) return true;
    if (list->empty()) return !groups.OnlyOf(status.st_gid, status.st_uid);
    const uint16_t let = (status.st_mode & wanted) >> 3;
    return std::ranges::any_of(*list, [&](const ListEntry& entry) {
        if ((entry.perms & let) == 0) return false;
        switch (entry.tag) {
            case ListEntry::User: return entry.id != status.st_uid;
            case ListEntry::OwnGroup: return !groups.OnlyOf(status.st_gid, status.st_uid);
            case ListEntry::Group: return !groups.OnlyOf(entry.id, status.st_uid);
            default: return false;
        }
    });
}

/// Who else owns it. A link's own mode means nothing, so that is all there is to know of a link.
Stranger WhoElseOwns(const struct stat& status, Place place) {
    const bool ownerTrusted = status.st_uid == ::geteuid() || (place == Place::Above && status.st_uid == 0);
    return ownerTrusted ? Stranger::None : Stranger::Owns;
}

/// The one test of the folder, of what it holds and of what lies above it: who else owns it or may change it. A group
/// that has no member but the owner is the owner's own.
Stranger WhoElseMayChange(const fs::path& path, const struct stat& status, Place place, Groups& groups) {
    if (const Stranger owner = WhoElseOwns(status, place); owner != Stranger::None) return owner;
    if (place == Place::Above && (status.st_mode & S_ISVTX) != 0) return Stranger::None;
    if ((status.st_mode & S_IWOTH) != 0) return Stranger::MayChange;
    if (OthersInGroupBits(path, status, S_IWGRP, groups)) return Stranger::MayChange;
    return Stranger::None;
}

/// Whether anyone else may read or enter it: others, or a group or user of its access list, its own group too, that is
/// not its owner alone.
bool OpenToOthers(const fs::path& path, const struct stat& status, Groups& groups) {
    if ((status.st_mode & S_IRWXO) != 0) return true;
    return OthersInGroupBits(path, status, S_IRWXG, groups);
}

/// A path as a shell takes it.
std::string Quoted(const std::string& path) {
    if (path.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/._-+") == path.npos)
        return path;
    std::string quoted = "'";
    for (const char each : path) quoted += each == '\'' ? std::string("'\\''") : std::string(1, each);
    return quoted + "'";
}

/// What the user may do where others may change it: keep them from it, the folder and all that it holds, or above the
/// folder that one alone.
std::string KeepOthersFrom(const fs::path& path, Place place) {
    return fmt::format("; keep them from it (chmod {}go-w {})", place == Place::Within ? "-R " : "",
                       Quoted(path.string()));
}

bool IsWithin(const fs::path& path, const fs::path& folder) {
    const auto [end, unused] = std::ranges::mismatch(folder, path);
    return end == folder.end();
}

/// `$HOME` where it names a folder from the root, and else the home that the user database gives the user, as under
/// `env -i` or a service: a relative one would name another folder in each folder that the program is started from.
/// Nothing where neither does.
std::optional<fs::path> HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && fs::path(home).is_absolute()) return fs::path(home);
    std::vector<char> buffer(16 * 1024);
    passwd entry = {};
    passwd* found = nullptr;
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        fs::path(found->pw_dir).is_absolute())
        return fs::path(found->pw_dir);
    return std::nullopt;
}

/// The user's home, or nothing where it is not known or is the root folder.
std::optional<fs::path> Home() {
    auto home = HomeFolder();
    if (home == fs::path("/")) return std::nullopt;
    return home;
}

/// Whether it lies in the user's home, where what root owns is what a program run with `sudo -E` left, and not the
/// machine's.
bool InHome(const fs::path& path) {
    const auto home = Home();
    return home && IsWithin(path, *home);
}

/// The outermost folder of root's between the user's home and this one of root's, as `sudo -E` makes each that was
/// missing on the way: one `chown -R` of it gives back all that it made.
fs::path LeftToRoot(fs::path path) {
    const auto home = Home();
    for (fs::path above = path.parent_path(); home && above != *home && IsWithin(above, *home);
         above = above.parent_path()) {
        struct stat status = {};
        if (::lstat(above.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != 0) break;
        path = above;
    }
    return path;
}

/// The name of the program's user, as `chown` takes it.
std::string UserName() {
    std::vector<char> buffer(16 * 1024);
    passwd entry = {};
    passwd* found = nullptr;
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found) return found->pw_name;
    return std::to_string(::geteuid());
}

/// What the user may run where root owns what should be theirs, as a program run with `sudo -E` leaves it.
std::string MakeItYours(const fs::path& path) {
    return fmt::format("make it yours (sudo chown -R {} {})", UserName(), Quoted(path.string()));
}

constexpr const char* kUseYourOwn = "; use a folder of your own";

/// Whether the user may remove it with all that it holds, as `rm -r` would: a folder of another user's that holds
/// something is emptied only where the user may change it, and one that cannot be read may hold anything.
bool MayRemoveAll(const fs::path& path) {
    struct stat status = {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return true;
    std::error_code error;
    fs::directory_iterator entry(path, error);
    if (error) return false;
    if (entry == fs::directory_iterator()) return true;
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK | X_OK, AT_EACCESS) != 0) return false;
    for (; !error && entry != fs::directory_iterator(); entry.increment(error))
        if (!MayRemoveAll(entry->path())) return false;
    return !error;
}

/// "which belongs to another user; ...", said of what lies in or above the folder, with what the user may do: a folder
/// above that is root's is not theirs to close.
std::string Which(Stranger stranger, const fs::path& path, const struct stat& status, Place place) {
    if (stranger == Stranger::MayChange) {
        const bool yours = status.st_uid == ::geteuid();
        return std::string("which other users may change") + (yours ? KeepOthersFrom(path, place) : kUseYourOwn);
    }
    if (place == Place::Above) return std::string("which belongs to another user") + kUseYourOwn;
    // Only what root left in the home is the user's to take back: a system's tree, reached through a link, is not.
    if (status.st_uid == 0)
        return InHome(path) ? "which belongs to root; " + MakeItYours(path)
                            : std::string("which belongs to root") + kUseYourOwn;
    // Only root can empty a folder of theirs that the user may not change.
    const char* remove = MayRemoveAll(path) ? "rm -r " : "sudo rm -r ";
    return fmt::format("which belongs to another user; remove it ({}{})", remove, Quoted(path.string()));
}

/// What the user may run to remove a link.
std::string RemoveTheLink(const fs::path& link) {
    return "remove the link (rm " + Quoted(link.string()) + ")";
}

/// "it belongs to another user; ...", said of the folder itself or, where `link` names the link, of what it leads to,
/// with what the user may do where another user owns it.
std::string It(Stranger stranger, const fs::path& path, const struct stat& status, const fs::path& link = {}) {
    if (stranger == Stranger::MayChange) return "other users may change it" + KeepOthersFrom(path, Place::Within);
    if (!link.empty()) return "it belongs to another user; " + RemoveTheLink(link);
    if (status.st_uid == 0 && InHome(path))
        return "it belongs to root; " + MakeItYours(LeftToRoot(path)) + " or use a folder of your own";
    return std::string("it belongs to another user") + kUseYourOwn;
}

/// What the user may do where the folder, or what a link leads to, is reached through a link that is not theirs alone.
constexpr const char* kWithoutTheLink = "; name it without that link";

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
    /// What in the claimed folder may carry an access list to be dropped: all but links and files with other names.
    std::vector<fs::path> listed;
    std::vector<fs::path> searched;
    /// What the link being followed leads to.
    fs::path leadsTo;
};

/// Why others could put a folder of their own in the place of this one, by way of one above it, or nothing.
std::optional<std::string> ProblemAbove(const fs::path& folder, Claim& claim) {
    for (fs::path above = folder.parent_path(); !above.empty(); above = above.parent_path()) {
        struct stat status = {};
        if (::lstat(above.c_str(), &status) == 0) {
            if (const Stranger stranger = WhoElseMayChange(above, status, Place::Above, claim.groups);
                stranger != Stranger::None)
                return fmt::format("it lies in {}, {}", above.string(), Which(stranger, above, status, Place::Above));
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
            return fmt::format("it is reached through {}, a link of another user{}", next.string(), kWithoutTheLink);
        // Where others could put another link in its place.
        struct stat holder = {};
        if (::lstat(reached.c_str(), &holder) == 0) {
            if (const Stranger stranger = WhoElseMayChange(reached, holder, Place::Above, claim.groups);
                stranger != Stranger::None)
                return fmt::format(
                    "it is reached through {}, in a folder {}{}", next.string(),
                    stranger == Stranger::Owns ? "which belongs to another user" : "which other users may change",
                    kWithoutTheLink);
        }
        std::error_code error;
        const fs::path target = fs::read_symlink(next, error);
        if (error || ++links > kMostLinks)
            return fmt::format("it is reached through {}, which cannot be read{}", next.string(), kWithoutTheLink);
        if (target.is_absolute()) reached = "/";
        for (auto each = target.end(); each != target.begin();) names.push_back(*--each);
    }
    return std::nullopt;
}

/// Why what others may read by way of a link is refused: it lies outside the folder, where it is not the program's to
/// take from them, and what the link brings into the folder would be theirs to read.
std::string OpenOutside(const fs::path& open, const Claim& claim) {
    return fmt::format("other users may read {}; make it yours alone (chmod -R go= {}) or remove the link",
                       open.string(), Quoted(claim.leadsTo.string()));
}

/// Why what others may read or enter, found at `path` in the folder or by a link from it, is refused; or nothing, and
/// what lies in the claimed folder is then to be taken from them. `inside` names it as it lies in the folder. A file
/// with other names, which may lie outside the folder, is the same file there: where no one else may read it, it is
/// left as it is, and where others may, it is refused as what a link leads to outside is.
std::optional<std::string> ProblemOfOpen(const fs::path& path, const struct stat& status, Claim& claim,
                                         const std::string& inside) {
    if ((status.st_mode & kOpenToOthers) == 0) return std::nullopt;
    if (!IsWithin(path, claim.own)) {
        if (OpenToOthers(path, status, claim.groups)) return OpenOutside(path, claim);
        return std::nullopt;
    }
    if (!S_ISDIR(status.st_mode) && status.st_nlink > 1) {
        if (!OpenToOthers(path, status, claim.groups)) return std::nullopt;
        return fmt::format(
            "it holds {}, which has other names too: other users may read it; make it yours alone "
            "(chmod go= {}) or put a copy in its place",
            inside, Quoted(path.string()));
    }
    claim.readable.push_back(path);
    return std::nullopt;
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
    if (error) return "it leads nowhere: " + error.message() + "; " + RemoveTheLink(link) + " or make what it names";
    if (auto problem = ProblemAbove(reached, claim)) return problem;
    struct stat status = {};
    if (::lstat(reached.c_str(), &status) != 0) return "it cannot be read: " + std::string(std::strerror(errno));
    if (const Stranger stranger = WhoElseMayChange(reached, status, Place::Within, claim.groups);
        stranger != Stranger::None)
        return It(stranger, reached, status, link);
    const fs::path outer = std::exchange(claim.leadsTo, reached);
    const ScopeExit back([&] { claim.leadsTo = outer; });
    if (auto problem = ProblemOfOpen(reached, status, claim, reached.lexically_relative(claim.own).string()))
        return problem;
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
        const Stranger stranger = link ? WhoElseOwns(status, Place::Within)
                                       : WhoElseMayChange(entry->path(), status, Place::Within, claim.groups);
        if (stranger != Stranger::None) {
            // Closed or given back as a whole, the folder is mended in one command, whatever else an earlier version
            // left open in it or a program run with `sudo -E` made there.
            const bool whole =
                IsWithin(entry->path(), claim.own) && (stranger == Stranger::MayChange || status.st_uid == 0);
            return fmt::format("it holds {}, {}", inside(),
                               Which(stranger, whole ? claim.own : entry->path(), status, Place::Within));
        }
        if (link) {
            if (auto problem = ProblemWhereItLeads(entry->path(), claim)) {
                std::error_code unread;
                return fmt::format("it holds {}, a link to {}: {}", inside(),
                                   fs::read_symlink(entry->path(), unread).string(), *problem);
            }
            continue;
        }
        if (auto problem = ProblemOfOpen(entry->path(), status, claim, inside())) return problem;
        if (IsWithin(entry->path(), claim.own) && (S_ISDIR(status.st_mode) || status.st_nlink == 1))
            claim.listed.push_back(entry->path());
    }
    if (error) return "it cannot be read: " + error.message();
    return std::nullopt;
}

/// Takes from others what an earlier version left for them to read or enter, in the folder alone, and drops the access
/// lists there, which a default list of a folder above may have given it: from then on its modes alone say who may
/// use what it holds, and what is made in it later. The files that were taken, by their names in the folder.
std::vector<std::string> Tighten(const Claim& claim) {
    std::vector<std::string> taken;
    for (const fs::path& each : claim.readable) {
        struct stat status = {};
        if (::lstat(each.c_str(), &status) != 0) continue;
        if (::chmod(each.c_str(), status.st_mode & ~kOpenToOthers & 07777) != 0) {
            EngineLog::Warning("cannot make " + each.string() + " private: " + std::strerror(errno));
        } else if (S_ISREG(status.st_mode)) {
            taken.push_back(each.lexically_relative(claim.own).string());
        }
    }
    // Only once the modes are closed, as a list's mask is what the group's bits show until it has gone.
    for (const fs::path& each : claim.listed) {
        if (!Files::DropAccessLists(each))
            EngineLog::Warning("cannot drop the access list of " + each.string() + ": " + std::strerror(errno));
    }
    return taken;
}

/// What passes is made the user's alone, all that it holds: the home, or a folder that holds it, is not the game's to
/// close to others, as the pages that it shares.
std::optional<std::string> HoldsTheHome(const fs::path& path) {
    const auto home = Home();
    std::error_code error;
    const fs::path own = home ? fs::weakly_canonical(*home, error) : fs::path();
    if (!home || error || !IsWithin(own, path)) return std::nullopt;
    return fmt::format("it {} your home; name a folder in it for this program alone, as the default one in {}",
                       own == path ? "is" : "holds", Quoted((own / ".local/share").string()));
}

/// Why the folder cannot be made, with what the user may run where a program run with `sudo -E` left the folder in
/// which it would be made to root, in the user's home.
std::string CannotBeMade(const fs::path& path, int reason) {
    std::string problem = "it cannot be made: " + std::string(std::strerror(reason));
    fs::path above = path.parent_path();
    struct stat status = {};
    while (::lstat(above.c_str(), &status) != 0 && above != above.parent_path()) above = above.parent_path();
    if (reason == EACCES && S_ISDIR(status.st_mode) && status.st_uid == 0 && ::geteuid() != 0 && InHome(above))
        problem += fmt::format(", as {} belongs to root; {}", above.string(), MakeItYours(LeftToRoot(above)));
    return problem;
}

}  // namespace

OwnFolder Files::ClaimOwnFolder(const std::string& folder, const UserDatabases& databases) {
    Claim claim{.groups = Groups(databases), .own = {}, .readable = {}, .listed = {}, .searched = {}, .leadsTo = {}};
    std::error_code error;
    const fs::path given = fs::absolute(folder, error);
    if (error) return Refused(error.message());
    if (auto problem = ProblemOnTheWay(given, claim)) return Refused(*std::move(problem));
    // Its own name, without links, as far as it exists, and the rest as it will be made.
    fs::path path = fs::weakly_canonical(given, error);
    if (error) return Refused(error.message());
    if (!path.has_filename() && path.has_relative_path()) path = path.parent_path();
    if (auto problem = HoldsTheHome(path)) return Refused(*std::move(problem));
    if (auto problem = ProblemAbove(path, claim)) return Refused(*std::move(problem));
    struct stat status = {};
    if (::lstat(path.c_str(), &status) != 0) {
        if (!Files::MakeFolder(path) || ::lstat(path.c_str(), &status) != 0) return Refused(CannotBeMade(path, errno));
        // Another user may have made one of the missing folders above it first, their own or a link, in a folder
        // where anyone may make names, and so hold what was then made in it.
        if (auto problem = ProblemAbove(path, claim)) return Refused(*std::move(problem));
    }
    if (!S_ISDIR(status.st_mode)) return Refused("it is not a folder; use another folder");
    if (const Stranger stranger = WhoElseMayChange(path, status, Place::Within, claim.groups);
        stranger != Stranger::None)
        return Refused(It(stranger, path, status));
    claim.own = path;
    if ((status.st_mode & kOpenToOthers) != 0) claim.readable.push_back(path);
    claim.listed.push_back(path);
    if (auto problem = ProblemWithin(path, claim)) return Refused(*std::move(problem));
    return {.path = path,
            .problem = {},
            .takenFromOthers = !claim.readable.empty(),
            .taken = Tighten(claim),
            .device = status.st_dev,
            .inode = status.st_ino};
}

void Files::ReplaceTakenFiles(const OwnFolder& folder, const std::vector<std::string_view>& writtenInPlace) {
    for (const std::string& name : folder.taken) {
        if (std::ranges::none_of(writtenInPlace, [&](std::string_view each) { return IsWithin(name, each); })) continue;
        const std::string path = (fs::path(folder.path) / name).string();
        // One that has gone meanwhile holds nothing more.
        const auto bytes = Files::Read(path);
        if (bytes && !Files::Write(path, *bytes)) EngineLog::Warning("cannot replace " + path);
    }
}

std::string Files::DefaultDataFolder(std::string_view name) {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative one is to be passed over, as the desktop's other programs pass it over: it would name another folder
    // in each folder that the program is started from.
    const bool given = data && fs::path(data).is_absolute();
    const fs::path share = given ? fs::path(data) : HomeFolder().value_or(".") / ".local/share";
    return (share / name).string();
}
