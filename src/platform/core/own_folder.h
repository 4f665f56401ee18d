// Whether a data folder may be used: that no one but its user can change it, what it holds or where its links lead.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/files.h"

/// A folder that no one but its user can change, or why it is not one.
struct OwnFolder {
    /// Its name with no link in it, so that no link changed later leads elsewhere. Empty when it may not be used.
    std::string path;
    /// What is wrong with it, such as "it belongs to another user". Empty when it may be used.
    std::string problem;
    /// Others could read or enter it, or what it holds, until the claim took that from them. What they opened then
    /// stays open to them, so the files that are shared with other programs or hold the lock are to be replaced.
    bool takenFromOthers = false;
    /// The files among them, by their names in the folder. What others opened of one then still reads all that is
    /// written into it in place, as a journal is: each is to be replaced (`Files::ReplaceTakenFiles`).
    std::vector<std::string> taken = {};
    /// The folder as the file system knows it when it passed, for a program that goes on to reach it some other way
    /// than by its name, such as through a descriptor, and must know that it reached the same folder.
    dev_t device = 0;
    ino_t inode = 0;
};

/// Where the machine names its users and groups, to tell who else is in a group. Left empty, the system's own
/// databases, which may also draw on a directory service; otherwise files written as /etc/passwd, /etc/group and
/// /etc/gshadow are (with a file of groups and none of shadow groups, there are none of those). The last lists members
/// too, who may take the group with `sg` or `newgrp`.
struct UserDatabases {
    std::string users, groups, shadowGroups;
};

namespace Files {

/// For a folder that holds what would let another user of the machine act as this one. One that is missing is
/// made for its user alone. One that exists is used only if it and all that it holds belong to its user and no one
/// else may change them, and if every folder above it belongs to its user or to root and keeps others from
/// changing it, or at least from changing each other's names in it (as the temporary folder does). A group that has
/// no member but the owner, as each user's own group on Debian, is no one else; each user and group that an access
/// list names is asked of too. What its group and others may still read or enter in it, as earlier versions left it,
/// is then taken from them, but for a file with other names, which may lie outside: that is left as it is, and refused
/// where others may read it. A link in it is held to the same test as
/// the folder, for what it leads to and every link and folder on the way there; one that leads nowhere is refused, and
/// so is one that leads out of the folder to what others may read, which is not the game's to change. A folder that is
/// refused is left as it was. Access lists in it are dropped once it passes, default lists too, so that its modes
/// alone say who may use what it holds and what is made in it later.
OwnFolder ClaimOwnFolder(const std::string& folder, const UserDatabases& databases = {});

/// Puts a copy for its user alone in the place of each file that the claim took from others and that the program writes
/// in place, as `Append` writes a journal: those that `writtenInPlace` names, by their names in the folder, and those
/// in a folder that it names. Any other is left to whoever writes it, a shell's redirection of the log too. For a
/// program that holds the folder's lock.
void ReplaceTakenFiles(const OwnFolder& folder, const std::vector<std::string_view>& writtenInPlace);

/// The folder of that name in `$XDG_DATA_HOME`, or in `~/.local/share` where that is unset, empty or relative: each
/// program's default data folder. The home is `$HOME` where that is absolute, and else the user database's.
std::string DefaultDataFolder(std::string_view name);

}  // namespace Files
