// Another user of the same machine, as a test that runs as root can play one.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class OtherUser {
public:
    /// Says why a test that needs another user is skipped.
    static constexpr const char* kWhyNot = "only root can act as another user of the machine";

    /// Nothing unless this test runs as root, and so may act as "nobody".
    static std::optional<OtherUser> Find();

    uid_t Id() const { return mUser; }
    /// Runs the steps in a process of their own, as that user and with the umask 0, as one who means harm would. False
    /// when they threw.
    bool Do(const std::function<void()>& steps) const;
    /// Writes the file as that user.
    bool Write(const std::string& path, const std::string& bytes) const;

private:
    OtherUser(uid_t user, gid_t group) : mUser(user), mGroup(group) {}

    uid_t mUser;
    gid_t mGroup;
};

/// A folder that the other user made in the temporary folder, open to all as `umask 000; mkdir` makes it. It goes
/// with the test.
class OthersFolder {
public:
    explicit OthersFolder(const OtherUser& user);
    OthersFolder(const OthersFolder&) = delete;
    ~OthersFolder();

    const std::string& Path() const { return mPath; }
    std::string operator/(std::string_view name) const { return mPath + "/" + std::string(name); }

private:
    std::string mPath;
};

/// The permission bits of a file, folder or link (not what it leads to); 0 where there is none.
mode_t ModeOf(const std::string& path);

/// Gives the folder a default access list that lets one more user in, as `setfacl -d -m u:ID:rwx` does to share a
/// folder: what is made in it from then on carries an entry for that user, whatever the umask. False where the file
/// system keeps no access lists.
bool ShareByDefault(const std::string& folder, uid_t user);
/// The access lists that a file or folder carries, not what a link leads to: "access", "default" or both.
std::vector<std::string> AccessListsOf(const std::string& path);

/// Sets the umask for as long as it lives.
class Umask {
public:
    explicit Umask(mode_t mask) : mBefore(umask(mask)) {}
    ~Umask() { umask(mBefore); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t mBefore;
};
