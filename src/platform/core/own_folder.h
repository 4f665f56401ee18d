// Whether a data folder may be used: that no one but its user can change it, what it holds or where its links lead.
#pragma once

#include <string>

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
};

/// Where the machine names its users and groups, to tell who else is in a group. Left empty, the system's own
/// databases, which may also draw on a directory service; otherwise files written as /etc/passwd and /etc/group are.
struct UserDatabases {
    std::string users, groups;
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
/// refused is left as it was.
OwnFolder ClaimOwnFolder(const std::string& folder, const UserDatabases& databases = {});

}  // namespace Files
