#include "tests/support/other_user.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/core/random.h"

std::optional<OtherUser> OtherUser::Find() {
    const passwd* nobody = getpwnam("nobody");
    if (geteuid() != 0 || !nobody) return std::nullopt;
    return OtherUser(nobody->pw_uid, nobody->pw_gid);
}

bool OtherUser::Do(const std::function<void()>& steps) const {
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot fork");
    if (child == 0) {
        bool done = false;
        if (setgroups(0, nullptr) == 0 && setresgid(mGroup, mGroup, mGroup) == 0 &&
            setresuid(mUser, mUser, mUser) == 0) {
            umask(0);
            try {
                steps();
                done = true;
            } catch (...) {
            }
        }
        _exit(done ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

OthersFolder::OthersFolder(const OtherUser& user)
    : mPath(std::filesystem::temp_directory_path() / ("vellomar-test-" + NewGuid())) {
    if (!user.Do([this] { std::filesystem::create_directory(mPath); }))
        throw std::runtime_error("cannot make " + mPath);
}

OthersFolder::~OthersFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
}

bool OtherUser::Write(const std::string& path, const std::string& bytes) const {
    return Do([&] {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        if (!(std::ofstream(path, std::ios::binary) << bytes)) throw std::runtime_error("cannot write " + path);
    });
}

mode_t ModeOf(const std::string& path) {
    struct stat status = {};
    return lstat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

bool ShareByDefault(const std::string& folder, uid_t user) {
    // As the kernel keeps an entry: its kind, its rights as rwx, and whom it names.
    struct Entry {
        uint16_t tag, perms;
        uint32_t id;
    };
    constexpr uint32_t kVersion = 2, kAnyone = ~uint32_t{0};
    constexpr uint16_t kOwner = 0x01, kUser = 0x02, kOwnGroup = 0x04, kMask = 0x10, kOthers = 0x20;
    const Entry entries[] = {{kOwner, 07, kAnyone},
                             {kUser, 07, user},
                             {kOwnGroup, 05, kAnyone},
                             {kMask, 07, kAnyone},
                             {kOthers, 05, kAnyone}};
    std::string list(reinterpret_cast<const char*>(&kVersion), sizeof kVersion);
    list.append(reinterpret_cast<const char*>(entries), sizeof entries);
    return setxattr(folder.c_str(), "system.posix_acl_default", list.data(), list.size(), 0) == 0;
}

std::vector<std::string> AccessListsOf(const std::string& path) {
    std::vector<std::string> lists;
    for (const char* each : {"access", "default"}) {
        if (lgetxattr(path.c_str(), (std::string("system.posix_acl_") + each).c_str(), nullptr, 0) >= 0)
            lists.emplace_back(each);
    }
    return lists;
}
