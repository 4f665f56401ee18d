#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "platform/core/own_folder.h"
#include "platform/core/text.h"
#include "tests/support/engine_test.h"
#include "tests/support/other_user.h"

using namespace testing;

/// A folder whose making lets another user act first, once: what they do then, as they could in the moment between
/// the check of a folder and its making.
std::string raceAt;
std::function<void()> race;

extern "C" int mkdir(const char* path, mode_t mode) {
    if (!raceAt.empty() && raceAt == path) {
        raceAt.clear();
        race();
    }
    return static_cast<int>(syscall(SYS_mkdirat, AT_FDCWD, path, mode));
}

namespace {

/// Users and groups as the check reads them, in files of the system's format: the test's user is "ann".
UserDatabases Databases(const TempFolder& folder, const std::string& users, const std::string& groups,
                        const std::string& shadowGroups = "") {
    EXPECT_TRUE(Files::Write(folder / "passwd", users) && Files::Write(folder / "group", groups) &&
                Files::Write(folder / "gshadow", shadowGroups));
    return {.users = folder / "passwd", .groups = folder / "group", .shadowGroups = folder / "gshadow"};
}

std::string Ann(gid_t group) {
    return Format("ann:x:{0}:{1}::/home/ann:/bin/sh\n", geteuid(), group);
}

/// A group that the user shares with "bob".
UserDatabases SharedGroup(const TempFolder& folder) {
    return Databases(folder, Ann(getegid()) + "bob:x:4000:4000::/home/bob:/bin/sh\n",
                     Format("staff:x:{0}:ann,bob\n", getegid()));
}

/// What each refusal says the user may do.
std::string KeepOthersFrom(const std::string& path) {
    return "; keep them from it (chmod go-w " + path + ")";
}
std::string KeepOthersFromAll(const std::string& path) {
    return "; keep them from it (chmod -R go-w " + path + ")";
}
constexpr const char* kUseYourOwn = "; use a folder of your own";
constexpr const char* kWithoutTheLink = "; name it without that link";

TEST(OwnFolder, IsMadeForItsUserAloneOrTightenedWhereOthersCouldOnlyReadIt) {
    TempFolder folder, elsewhere;
    const std::string identity = folder / "services/identity.json", shared = elsewhere / "shared.txt",
                      logs = elsewhere / "logs";
    ASSERT_TRUE(Files::Write(identity, "{}") && Files::Write(shared, "x") && Files::Write(logs + "/a.log", "x"));
    std::filesystem::create_symlink(shared, folder / "link");
    std::filesystem::create_symlink("../../" + std::filesystem::path(elsewhere.Path()).filename().string() + "/logs",
                                    folder / "services/logs");
    std::filesystem::create_symlink("..", folder / "services/up");
    // As an earlier version left them.
    for (const std::string& each : {folder.Path(), folder / "services"}) ASSERT_EQ(chmod(each.c_str(), 0755), 0);
    ASSERT_EQ(chmod(identity.c_str(), 0644), 0);

    const OwnFolder own = Files::ClaimOwnFolder(folder.Path());
    EXPECT_EQ(own.problem, "");
    EXPECT_EQ(own.path, std::filesystem::canonical(folder.Path()));
    EXPECT_EQ(ModeOf(folder.Path()), 0700);
    EXPECT_EQ(ModeOf(folder / "services"), 0700);
    EXPECT_EQ(ModeOf(identity), 0600);
    EXPECT_EQ(ModeOf(folder / "link"), 0777) << "the link itself, which no mode can change";

    // A data folder given by a link to it is known by its own name from then on, and is the game's own.
    const std::string linked = elsewhere / "data", link = folder / "data";
    ASSERT_TRUE(Files::MakeFolder(linked + "/services/"));
    for (const std::string& each : {linked, linked + "/services"}) ASSERT_EQ(chmod(each.c_str(), 0755), 0);
    std::filesystem::create_symlink(linked, link);
    EXPECT_EQ(Files::ClaimOwnFolder(link).path, std::filesystem::canonical(linked));
    EXPECT_EQ(ModeOf(linked), 0700);
    EXPECT_EQ(ModeOf(linked + "/services"), 0700);

    // A new one, and the folders above it that are missing too, whatever the umask.
    const Umask umask(0);
    EXPECT_EQ(Files::ClaimOwnFolder(folder / "new/data").problem, "");
    EXPECT_EQ(ModeOf(folder / "new"), 0700);
    EXPECT_EQ(ModeOf(folder / "new/data"), 0700);
}

TEST(OwnFolder, ALinkOutOfItToWhatOthersMayReadIsRefusedNamingTheLinkAndLeftAsItWas) {
    TempFolder elsewhere, databases;
    const std::string logs = elsewhere / "logs", log = logs + "/a.log", notes = elsewhere / "notes.txt";
    ASSERT_TRUE(Files::Write(log, "x") && Files::Write(notes, "x"));
    const std::string up = "../../" + std::filesystem::path(elsewhere.Path()).filename().string();
    struct Case {
        std::string name, link, target;
        mode_t logs, log, notes;
        std::string problem;
    };
    const Case cases[] = {
        {"a folder", "services/logs", up + "/logs", 0755, 0600, 0600,
         "it holds services/logs, a link to " + up + "/logs: other users may read " + logs +
             "; make it yours alone (chmod -R go= " + logs + ") or remove the link"},
        {"what the folder holds", "services/logs", up + "/logs", 0700, 0644, 0600,
         "it holds services/logs, a link to " + up + "/logs: other users may read " + log +
             "; make it yours alone (chmod -R go= " + logs + ") or remove the link"},
        {"a file", "notes", notes, 0700, 0600, 0640,
         "it holds notes, a link to " + notes + ": other users may read " + notes +
             "; make it yours alone (chmod -R go= " + notes + ") or remove the link"},
    };
    for (const Case& each : cases) {
        TempFolder folder;
        ASSERT_TRUE(Files::Write(folder / "services/identity.json", "{}"));
        ASSERT_EQ(chmod((folder / "services").c_str(), 0755), 0);
        std::filesystem::create_symlink(each.target, folder / each.link);
        for (const auto& [path, mode] : {std::pair(logs, each.logs), {log, each.log}, {notes, each.notes}})
            ASSERT_EQ(chmod(path.c_str(), mode), 0);

        const OwnFolder own = Files::ClaimOwnFolder(folder.Path(), SharedGroup(databases));
        EXPECT_EQ(own.problem, each.problem) << each.name;
        EXPECT_EQ(own.path, "") << each.name;
        for (const auto& [path, mode] : {std::pair(logs, each.logs), {log, each.log}, {notes, each.notes}})
            EXPECT_EQ(ModeOf(path), mode) << each.name << ": " << path << " is not the game's to change";
        EXPECT_EQ(ModeOf(folder / "services"), 0755) << each.name << ": a refused folder is left as it was";
        std::filesystem::remove(folder / each.link);
    }

    // Read by the user's own group alone, it is the user's; and so is a target outside that no one else may read.
    TempFolder folder;
    std::filesystem::create_symlink(logs, folder / "logs");
    ASSERT_EQ(chmod(logs.c_str(), 0750), 0);
    ASSERT_EQ(chmod(log.c_str(), 0640), 0);
    const UserDatabases ownGroup = Databases(databases, Ann(getegid()), Format("ann:x:{0}:\n", getegid()));
    EXPECT_EQ(Files::ClaimOwnFolder(folder.Path(), ownGroup).problem, "");
    EXPECT_EQ(ModeOf(logs), 0750) << "left as it was";
    EXPECT_EQ(ModeOf(log), 0640) << "left as it was";
    EXPECT_THAT(Files::ClaimOwnFolder(folder.Path(), SharedGroup(databases)).problem,
                HasSubstr("other users may read " + logs + ";"));

    // A hard link is the file itself, whose other names may lie outside: its mode is not the game's to change either,
    // a file's or a fifo's.
    TempFolder aloneDatabases;
    const UserDatabases alone = Databases(aloneDatabases, Ann(getegid()), Format("ann:x:{0}:\n", getegid()));
    const std::string fifo = elsewhere / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& outside : {notes, fifo}) {
        TempFolder linked;
        const std::string kept = linked / "files/notes.json";
        ASSERT_TRUE(Files::MakeFolder(linked / "files/"));
        std::filesystem::create_hard_link(outside, kept);
        for (const mode_t mode : {0644, 0640}) {
            ASSERT_EQ(chmod(outside.c_str(), mode), 0);
            const OwnFolder claimed = Files::ClaimOwnFolder(linked.Path(), SharedGroup(databases));
            EXPECT_EQ(claimed.problem,
                      "it holds files/notes.json, which has other names too: other users may read it; "
                      "make it yours alone (chmod go= " +
                          kept + ") or put a copy in its place")
                << outside << std::oct << mode;
            EXPECT_EQ(ModeOf(outside), mode) << outside << ": left as it was";
            // Read by the user's own group alone, it is the user's, and it is left as it is.
            EXPECT_EQ(Files::ClaimOwnFolder(linked.Path(), alone).problem == "", mode == 0640) << outside;
            EXPECT_EQ(ModeOf(outside), mode) << outside << ": left as it was";
        }
    }
}

TEST(OwnFolder, AGroupThatOthersMayBeInIsRefusedAndOneOfTheOwnerAloneIsTheOwners) {
    // As Debian gives each user a group of their own, and umask 002 leaves ~/.local/share open to it.
    const gid_t own = getegid(), other = own + 1;
    const std::string ann = Ann(own), bob = "bob:x:4000:4000::/home/bob:/bin/sh\n";
    struct Case {
        std::string name, users, groups, shadowGroups;
        bool accepted;
    };
    const std::string alone = Format("ann:x:{0}:\n", own);
    const Case cases[] = {
        {"the user's own group", ann + bob, alone, "", true},
        {"named in it, the user's own group another", Ann(other) + bob, Format("solo:x:{0}:ann\n", own), "", true},
        {"both", ann, Format("ann:x:{0}:ann\n", own), "", true},
        {"a group of two", ann + bob, Format("ann:x:{0}:ann,bob\n", own), "", false},
        {"another user's own group too", ann + Format("bob:x:4000:{0}::/:/bin/sh\n", own),
         Format("ann:x:{0}:ann\n", own), "", false},
        {"another entry of the same group", ann + bob, Format("ann:x:{0}:\nalso:x:{0}:bob\n", own), "", false},
        {"a name that is no user", ann, Format("ann:x:{0}:ann,carol\n", own), "", false},
        {"no member at all", Ann(other), Format("empty:x:{0}:\n", own), "", false},
        {"a group the databases do not know", ann, Format("ann:x:{0}:\n", other), "", false},
        // Who `sg` lets take the group without its password, and who may make anyone a member of it.
        {"the user alone in its shadow entry", ann + bob, alone, "ann:!::ann\n", true},
        {"another group's shadow entry", ann + bob, alone, "staff:!::bob\n", true},
        {"a member in its shadow entry alone", ann + bob, alone, "ann:!::ann,bob\n", false},
        {"an administrator in its shadow entry", ann + bob, alone, "ann:!:bob:\n", false},
        {"the shadow entry of another name of it", ann + bob, alone + Format("alias:x:{0}:\n", own), "alias:!::bob\n",
         false},
    };
    for (const Case& each : cases) {
        TempFolder home, databases;
        const std::string share = home / "share", data = share + "/vellomar";
        ASSERT_TRUE(Files::Write(data + "/files/preferences.json", "{}"));
        ASSERT_EQ(chown(home.Path().c_str(), geteuid(), own), 0);
        for (const std::string& each : {home.Path(), share, data}) ASSERT_EQ(chmod(each.c_str(), 0775), 0);
        ASSERT_EQ(chmod((data + "/files/preferences.json").c_str(), 0664), 0);

        const OwnFolder claimed =
            Files::ClaimOwnFolder(data, Databases(databases, each.users, each.groups, each.shadowGroups));
        if (each.accepted) {
            EXPECT_EQ(claimed.problem, "") << each.name;
            EXPECT_EQ(ModeOf(share), 0775) << each.name << ": above the folder, nothing is changed";
            EXPECT_EQ(ModeOf(data), 0700) << each.name;
            EXPECT_EQ(ModeOf(data + "/files/preferences.json"), 0600) << each.name;
        } else {
            EXPECT_EQ(claimed.problem, "it lies in " + share + ", which other users may change" + KeepOthersFrom(share))
                << each.name;
            EXPECT_EQ(ModeOf(data), 0775) << each.name << ": left as it was";
        }
        // The folder itself and what it holds are held to the same rule.
        for (const std::string& each : {home.Path(), share}) ASSERT_EQ(chmod(each.c_str(), 0755), 0);
        ASSERT_EQ(chmod(data.c_str(), 0770), 0);
        ASSERT_EQ(chmod((data + "/files/preferences.json").c_str(), 0660), 0);
        EXPECT_EQ(Files::ClaimOwnFolder(data, Databases(databases, each.users, each.groups, each.shadowGroups)).problem,
                  each.accepted ? "" : "other users may change it" + KeepOthersFromAll(data))
            << each.name;
        ASSERT_EQ(chmod(data.c_str(), 0700), 0);
        EXPECT_EQ(Files::ClaimOwnFolder(data, Databases(databases, each.users, each.groups, each.shadowGroups)).problem,
                  each.accepted
                      ? ""
                      : "it holds files/preferences.json, which other users may change" + KeepOthersFromAll(data))
            << each.name;
    }

    // Databases that cannot be read tell no one's group from another's.
    TempFolder home;
    ASSERT_EQ(chmod(home.Path().c_str(), 0775), 0);
    EXPECT_EQ(
        Files::ClaimOwnFolder(home / "data", {.users = home / "none", .groups = home / "none", .shadowGroups = {}})
            .problem,
        "it lies in " + home.Path() + ", which other users may change" + KeepOthersFrom(home.Path()));
}

/// Gives the file an access list that lets one more user in, as `setfacl -m u:ID:PERMS` does: its group bits are then
/// the list's mask, and tell nothing of its group. False where the file system keeps no such lists.
bool LetIn(const std::string& path, uid_t user, uint16_t perms) {
    struct Entry {
        uint16_t tag, perms;
        uint32_t id;
    };
    constexpr uint32_t kVersion = 2, kAnyone = ~uint32_t{0};
    const Entry entries[] = {
        {0x01, 07, kAnyone}, {0x02, perms, user}, {0x04, 05, kAnyone}, {0x10, 07, kAnyone}, {0x20, 05, kAnyone}};
    std::string list(reinterpret_cast<const char*>(&kVersion), sizeof kVersion);
    list.append(reinterpret_cast<const char*>(entries), sizeof entries);
    return setxattr(path.c_str(), "system.posix_acl_access", list.data(), list.size(), 0) == 0;
}

TEST(OwnFolder, AnAccessListThatLetsAnotherUserInIsTheirsWhateverItsGroup) {
    // The owner's own group, so that only what the list adds can let another in.
    TempFolder databases, home, elsewhere;
    const UserDatabases ownGroup = Databases(databases, Ann(getegid()) + "bob:x:4000:4000::/home/bob:/bin/sh\n",
                                             Format("ann:x:{0}:\n", getegid()));
    const std::string share = home / "share", data = share + "/vellomar", logs = elsewhere / "logs";
    ASSERT_TRUE(Files::Write(data + "/files/preferences.json", "{}") && Files::MakeFolder(logs + "/"));
    ASSERT_EQ(chmod(logs.c_str(), 0700), 0);
    std::filesystem::create_symlink(logs, data + "/logs");
    if (!LetIn(share, 4000, 07)) GTEST_SKIP() << "the file system keeps no access lists";
    EXPECT_EQ(ModeOf(share) & 0070, 0070) << "the mask, though the group itself may not write";
    EXPECT_EQ(Files::ClaimOwnFolder(data, ownGroup).problem,
              "it lies in " + share + ", which other users may change" + KeepOthersFrom(share));
    ASSERT_EQ(chmod(share.c_str(), 0700), 0);

    struct Case {
        std::string name, path;
        uint16_t perms;
        std::string problem;
    };
    const Case cases[] = {
        {"the folder", data, 07, "other users may change it"},
        {"a file in it", data + "/files/preferences.json", 06,
         "it holds files/preferences.json, which other users may change"},
        {"what a link leads to, read only", logs, 05,
         "it holds logs, a link to " + logs + ": other users may read " + logs + "; make it yours alone"},
    };
    for (const Case& each : cases) {
        ASSERT_TRUE(LetIn(each.path, 4000, each.perms)) << each.name;
        const mode_t before = ModeOf(each.path);
        EXPECT_THAT(Files::ClaimOwnFolder(data, ownGroup).problem, StartsWith(each.problem)) << each.name;
        EXPECT_EQ(ModeOf(each.path), before) << each.name << ": left as it was";
        ASSERT_EQ(chmod(each.path.c_str(), 0700), 0);
    }
    // A mask that lets no one in is no one else, whoever the list names.
    EXPECT_EQ(Files::ClaimOwnFolder(data, ownGroup).problem, "");
}

TEST(OwnFolder, DropsTheAccessListsInItSoThatWhatIsMadeThereLaterKeepsToTheUmask) {
    // A home shared as `setfacl -d -m u:bob:rwx ~/.local/share` shares it, and a folder of the game that an earlier
    // version made there, with what it made in it: bob's entries, which its modes kept from letting him in until now.
    TempFolder home;
    const std::string share = home / "share", data = share + "/vellomar", made = share + "/made";
    ASSERT_TRUE(Files::MakeFolder(share + "/"));
    if (!ShareByDefault(share, 4000)) GTEST_SKIP() << "the file system keeps no access lists";
    ASSERT_EQ(mkdir(data.c_str(), 0700), 0);
    ASSERT_EQ(mkdir((data + "/services").c_str(), 0700), 0);
    const int journal = open((data + "/services/push.log").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    close(journal);
    for (const char* each : {"", "/services"})
        ASSERT_THAT(AccessListsOf(data + each), ElementsAre("access", "default"));
    ASSERT_THAT(AccessListsOf(data + "/services/push.log"), ElementsAre("access"));

    const Umask umask(077);
    for (const std::string& folder : {data, made}) {
        const OwnFolder own = Files::ClaimOwnFolder(folder);
        EXPECT_EQ(own.problem, "") << folder;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            EXPECT_THAT(AccessListsOf(entry.path()), IsEmpty()) << entry.path();
        EXPECT_THAT(AccessListsOf(folder), IsEmpty()) << folder;
        // As a shell's redirection makes a file.
        const std::string file = folder + "/address";
        close(open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666));
        EXPECT_EQ(ModeOf(file), 0600) << folder;
        EXPECT_THAT(AccessListsOf(file), IsEmpty()) << folder;
    }
    EXPECT_THAT(AccessListsOf(share), ElementsAre("default")) << "above the folder, nothing is changed";
}

TEST(OwnFolder, WhatOthersOpenedOfAFileWrittenInPlaceWhileTheyCouldReadsNothingAddedOnceItIsReplaced) {
    TempFolder folder;
    const std::string journal = folder / "services/analytics.log", kept = folder / "files/preferences.json",
                      log = folder / "log";
    ASSERT_TRUE(Files::Append(journal, "before\n") && Files::Write(kept, "{}") && Files::Write(log, "1"));
    for (const std::string& each : {folder.Path(), folder / "services"}) ASSERT_EQ(chmod(each.c_str(), 0755), 0);
    for (const std::string& each : {journal, log}) ASSERT_EQ(chmod(each.c_str(), 0644), 0);
    const int opened = open(journal.c_str(), O_RDONLY | O_CLOEXEC);

    const OwnFolder own = Files::ClaimOwnFolder(folder.Path());
    EXPECT_EQ(own.problem, "");
    EXPECT_THAT(own.taken, UnorderedElementsAre("services/analytics.log", "log")) << "closed files are not taken";
    struct stat status = {}, before = {}, after = {};
    ASSERT_EQ(stat(folder.Path().c_str(), &status), 0);
    EXPECT_EQ(std::pair(own.device, own.inode), std::pair(status.st_dev, status.st_ino));
    ASSERT_EQ(stat(log.c_str(), &before), 0);
    Files::ReplaceTakenFiles(own, {"services"});
    ASSERT_TRUE(Files::Append(journal, "after\n"));
    EXPECT_EQ(Files::Read(journal), "before\nafter\n");
    EXPECT_EQ(ModeOf(journal), 0600);
    EXPECT_EQ(Files::Read(Format("/proc/self/fd/{0}", opened)), "before\n");
    // Another program may write there in place too, as a shell's redirection of the game's log does.
    ASSERT_EQ(stat(log.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "only what the program writes in place is replaced";
    close(opened);
}

TEST(OwnFolder, IsRefusedAsItIsWhereOthersMayChangeItOrWhatItHolds) {
    const auto inFolder = [](const std::string& inside) { return std::string("it holds ") + inside; };
    struct Case {
        std::string name, file;
        mode_t mode;
        std::string problem;
    };
    TempFolder databases;
    const Case cases[] = {
        {"the folder", "", 0777, "other users may change it"},
        {"its group", "", 0770, "other users may change it"},
        {"a sub-folder", "services/", 0757, inFolder("services, which other users may change")},
        {"a file", "files/preferences.json", 0666, inFolder("files/preferences.json, which other users may change")},
        {"a file of its group", "files/preferences.json", 0620, inFolder("files/preferences.json, which other")},
    };
    for (const Case& each : cases) {
        TempFolder folder;
        ASSERT_TRUE(Files::Write(folder / "files/preferences.json", "{}") && Files::MakeFolder(folder / "services/"));
        ASSERT_TRUE(Files::Write(folder / "services/identity.json", "{}"));
        ASSERT_EQ(chmod((folder / "services/identity.json").c_str(), 0644), 0);
        ASSERT_EQ(chmod((folder / each.file).c_str(), each.mode), 0);

        const OwnFolder own = Files::ClaimOwnFolder(folder.Path(), SharedGroup(databases));
        EXPECT_THAT(own.problem, StartsWith(each.problem)) << each.name;
        EXPECT_EQ(own.path, "") << each.name;
        EXPECT_EQ(ModeOf(folder / each.file), each.mode) << each.name << ": left as it was";
        EXPECT_EQ(ModeOf(folder / "services/identity.json"), 0644) << each.name << ": left as it was";
    }

    TempFolder folder;
    ASSERT_TRUE(Files::Write(folder / "data", "not a folder"));
    EXPECT_EQ(Files::ClaimOwnFolder(folder / "data").problem, "it is not a folder; use another folder");

    // Where others may change the folder's name, they may put another of theirs in its place; the temporary folder
    // keeps each user's names from the others.
    ASSERT_EQ(chmod(folder.Path().c_str(), 0777), 0);
    for (const std::string& each : {folder / "data", folder / "new"}) {
        EXPECT_EQ(Files::ClaimOwnFolder(each + "/more").problem,
                  "it lies in " + folder.Path() + ", which other users may change" + KeepOthersFrom(folder.Path()));
    }
    EXPECT_FALSE(Files::Exists(folder / "new")) << "a refused folder is not made";
    ASSERT_EQ(chmod(folder.Path().c_str(), 01777), 0);
    EXPECT_EQ(Files::ClaimOwnFolder(folder / "new").problem, "");
}

TEST(OwnFolder, IsRefusedAsItIsWhereALinkInItLeadsToWhatOthersMayChangeOrToNothing) {
    TempFolder elsewhere;
    ASSERT_TRUE(Files::Write(elsewhere / "open/identity.json", "{}") && Files::Write(elsewhere / "own/a.log", "x"));
    ASSERT_EQ(chmod((elsewhere / "open").c_str(), 0777), 0);
    struct Case {
        std::string link, target, problem;
    };
    const Case cases[] = {
        {"services", elsewhere / "open",
         "it holds services, a link to " + elsewhere / "open" + ": other users may change it"},
        {"files/deep/services", elsewhere / "open/identity.json",
         "it holds files/deep/services, a link to " + elsewhere / "open/identity.json" + ": it lies in " +
             elsewhere / "open" + ", which other users may change"},
        // Up and out of the folder, and a link that leads to another.
        {"files/deep/services", "../../../" + std::filesystem::path(elsewhere.Path()).filename().string() + "/open",
         "/open: other users may change it"},
        {"services", elsewhere / "hop",
         "it holds services, a link to " + elsewhere / "hop" + ": other users may change it"},
        // What another user could make first.
        {"services", elsewhere / "missing",
         "it holds services, a link to " + elsewhere / "missing" + ": it leads nowhere"},
        {"services", "services", "it holds services, a link to services: it is reached through"},
    };
    std::filesystem::create_symlink(elsewhere / "open", elsewhere / "hop");
    // A folder that others may change is no better when a link in it leads to the player's own closed one.
    std::filesystem::create_symlink(elsewhere / "own", elsewhere / "open/own");
    for (const Case& each : cases) {
        TempFolder folder;
        ASSERT_TRUE(Files::MakeFolder(folder / "files/deep/"));
        ASSERT_EQ(chmod(folder.Path().c_str(), 0755), 0);
        std::filesystem::create_symlink(each.target, folder / each.link);
        const OwnFolder own = Files::ClaimOwnFolder(folder.Path());
        EXPECT_THAT(own.problem, HasSubstr(each.problem)) << each.link << " to " << each.target;
        EXPECT_EQ(own.path, "");
        EXPECT_EQ(ModeOf(folder.Path()), 0755) << "left as it was";
    }
    TempFolder folder;
    std::filesystem::create_symlink(elsewhere / "open/own", folder / "logs");
    EXPECT_THAT(Files::ClaimOwnFolder(folder.Path()).problem,
                EndsWith("it is reached through " + elsewhere / "open/own" +
                         ", in a folder which other users may change" + kWithoutTheLink));

    // Links that lead back into the folder, or to one another, are looked through once.
    TempFolder mine;
    ASSERT_TRUE(Files::MakeFolder(mine / "a/") && Files::MakeFolder(elsewhere / "own/b/"));
    std::filesystem::create_symlink(mine.Path(), mine / "a/top");
    std::filesystem::create_symlink(elsewhere / "own", mine / "a/own");
    std::filesystem::create_symlink(mine.Path(), elsewhere / "own/b/back");
    EXPECT_EQ(Files::ClaimOwnFolder(mine.Path()).problem, "");
}

TEST(OwnFolder, IsRefusedWhereAnotherUserCouldHavePreparedIt) {
    const auto other = OtherUser::Find();
    if (!other) GTEST_SKIP() << OtherUser::kWhyNot;
    // As in a folder that another user made for the player, open to all, with an identity of their choosing.
    {
        const OthersFolder planted(*other);
        ASSERT_TRUE(other->Write(planted / "services/identity.json", R"({"users":[]})"));
        EXPECT_EQ(Files::ClaimOwnFolder(planted.Path()).problem,
                  std::string("it belongs to another user") + kUseYourOwn);
        EXPECT_EQ(ModeOf(planted / "services/identity.json"), 0666) << "left as it was";
        EXPECT_FALSE(Files::Exists(planted / "files"));
        // Below it, a folder of the player's own is no better: the other user may put another in its place.
        ASSERT_TRUE(Files::MakeFolder(planted / "mine/"));
        EXPECT_EQ(Files::ClaimOwnFolder(planted / "mine").problem,
                  "it lies in " + planted.Path() + ", which belongs to another user" + kUseYourOwn);
        EXPECT_EQ(Files::ClaimOwnFolder(planted / "new").problem,
                  "it lies in " + planted.Path() + ", which belongs to another user" + kUseYourOwn);
        EXPECT_FALSE(Files::Exists(planted / "new"));
        // Even one that others can neither change nor enter, as its files could be changed later.
        ASSERT_TRUE(other->Do([&] { std::filesystem::permissions(planted.Path(), std::filesystem::perms(0700)); }));
        EXPECT_EQ(Files::ClaimOwnFolder(planted.Path()).problem,
                  std::string("it belongs to another user") + kUseYourOwn);
    }

    // A link of the player's own to a folder that another user made open to all, with an identity of theirs in it.
    {
        const OthersFolder theirs(*other);
        ASSERT_TRUE(other->Write(theirs / "identity.json", R"({"users":[]})"));
        TempFolder folder;
        std::filesystem::create_symlink(theirs.Path(), folder / "services");
        EXPECT_EQ(Files::ClaimOwnFolder(folder.Path()).problem,
                  "it holds services, a link to " + theirs.Path() +
                      ": it belongs to another user; remove the link (rm " + folder / "services)");
        // And one of the player's own folders there, which they could swap for another.
        ASSERT_TRUE(Files::MakeFolder(theirs / "mine/"));
        std::filesystem::remove(folder / "services");
        std::filesystem::create_symlink(theirs / "mine", folder / "services");
        EXPECT_EQ(Files::ClaimOwnFolder(folder.Path()).problem, "it holds services, a link to " + theirs / "mine" +
                                                                    ": it lies in " + theirs.Path() +
                                                                    ", which belongs to another user" + kUseYourOwn);
    }

    // What another user left in the player's own folder while it was open to all, or placed through a link, or a
    // hard link to a file of theirs.
    const OthersFolder source(*other);
    ASSERT_TRUE(other->Write(source / "preferences.json", "{}"));
    const std::function<bool(const std::string&)> plants[] = {
        [&](const std::string& folder) {
            return other->Do(
                [&] { std::filesystem::create_hard_link(source / "preferences.json", folder + "/files"); });
        },
        [&](const std::string& folder) { return other->Write(folder + "/files/preferences.json", "{}"); },
        [&](const std::string& folder) {
            return other->Do([&] { std::filesystem::create_directory(folder + "/files"); });
        },
        [&](const std::string& folder) {
            return other->Do([&] { std::filesystem::create_symlink("/", folder + "/files"); });
        },
    };
    for (const auto& plant : plants) {
        TempFolder folder;
        ASSERT_EQ(chmod(folder.Path().c_str(), 0777), 0);
        ASSERT_TRUE(plant(folder.Path()));
        ASSERT_EQ(chmod(folder.Path().c_str(), 0700), 0);
        EXPECT_THAT(Files::ClaimOwnFolder(folder.Path()).problem, StartsWith("it holds files"));
        EXPECT_THAT(Files::ClaimOwnFolder(folder.Path()).problem,
                    EndsWith(", which belongs to another user; remove it (rm -r " + folder / "files)"));
    }
}

TEST(OwnFolder, IsRefusedWhereAnotherUserChoseItByALinkOrMadeAFolderAboveItFirst) {
    const auto other = OtherUser::Find();
    if (!other) GTEST_SKIP() << OtherUser::kWhyNot;
    // Where anyone may make names, as in the temporary folder.
    TempFolder shared, mine;
    ASSERT_EQ(chmod(shared.Path().c_str(), 01777), 0);
    ASSERT_EQ(chmod(mine.Path().c_str(), 0755), 0);
    const OthersFolder theirs(*other);

    // A link of theirs chooses which of the player's folders is filled, and a link of the player's in a folder of
    // theirs could be swapped for another.
    const std::string link = shared / "data", inTheirs = theirs / "data";
    ASSERT_TRUE(other->Do([&] { std::filesystem::create_symlink(mine.Path(), link); }));
    std::filesystem::create_symlink(mine.Path(), inTheirs);
    EXPECT_EQ(Files::ClaimOwnFolder(link).problem,
              "it is reached through " + link + ", a link of another user" + kWithoutTheLink);
    EXPECT_EQ(Files::ClaimOwnFolder(link + "/../data/sub").problem,
              "it is reached through " + link + ", a link of another user" + kWithoutTheLink);
    EXPECT_EQ(Files::ClaimOwnFolder(inTheirs).problem,
              "it is reached through " + inTheirs + ", in a folder which belongs to another user" + kWithoutTheLink);
    EXPECT_EQ(ModeOf(mine.Path()), 0755) << "left as it was";
    // The player's own link, in a folder that keeps each user's names from the others, and a path that goes up and
    // ends in a slash.
    std::filesystem::create_symlink(mine.Path(), shared / "own");
    EXPECT_EQ(Files::ClaimOwnFolder(shared / "own/sub/../").path, std::filesystem::canonical(mine.Path()));

    // A missing folder above it that they make first, a folder of theirs or a link to one, holds what is made in it.
    const std::function<void(const std::string&)> plants[] = {
        [&](const std::string& above) { ASSERT_TRUE(other->Do([&] { std::filesystem::create_directory(above); })); },
        [&](const std::string& above) {
            ASSERT_TRUE(other->Do([&] { std::filesystem::create_symlink(theirs.Path(), above); }));
        },
    };
    int serial = 0;
    for (const auto& plant : plants) {
        const std::string above = shared / Format("above{0}", serial++);
        raceAt = above;
        race = [&] { plant(above); };
        EXPECT_EQ(Files::ClaimOwnFolder(above + "/data").problem,
                  "it lies in " + above + ", which belongs to another user" + kUseYourOwn);
        EXPECT_EQ(raceAt, "") << "the folder was made";
    }

    // A folder above that is not theirs to close, as homes kept in a folder of root's shared by a group with setgid:
    // the player can only use another.
    TempFolder homes, databases;
    ASSERT_EQ(chmod(homes.Path().c_str(), 02775), 0);
    ASSERT_EQ(chown(homes.Path().c_str(), 0, 4100), 0);
    const UserDatabases staff =
        Databases(databases, Format("nobody:x:{0}:4100::/:/bin/sh\nbob:x:4000:4100::/:/bin/sh\n", other->Id()),
                  "staff:x:4100:\n");
    for (const std::string& each : {databases.Path(), databases / "passwd", databases / "group"})
        ASSERT_EQ(chmod(each.c_str(), 0755), 0);
    // What the other user is told is written where the test can read it.
    const OthersFolder theirsToo(*other);
    const std::string told = theirsToo / "told";
    ASSERT_TRUE(other->Do([&] {
        if (!Files::Write(told, Files::ClaimOwnFolder(homes / "nobody/data", staff).problem))
            throw std::runtime_error(told);
    }));
    EXPECT_EQ(Files::Read(told),
              "it lies in " + homes.Path() + ", which other users may change; use a folder of your own");
}

TEST(OwnFolder, WhatAProgramRunWithSudoLeftToRootIsRefusedWithTheCommandThatGivesItBack) {
    const auto other = OtherUser::Find();
    if (!other) GTEST_SKIP() << OtherUser::kWhyNot;
    // The other user's home, where root made a data folder, a folder and a file in one of theirs, and the folders that
    // would hold another, each that was missing on the way.
    const OthersFolder home(*other);
    ASSERT_TRUE(other->Do([&] {
        std::filesystem::permissions(home.Path(), std::filesystem::perms(0755));
        std::filesystem::create_directories(home / "mine/services");
        for (const char* each : {"mine", "mine/services"})
            std::filesystem::permissions(home / each, std::filesystem::perms(0700));
    }));
    const std::string local = home / ".local", share = local + "/share", data = home / "vellomar", mine = home / "mine";
    for (const std::string& each : {local, share, data, mine + "/files"}) ASSERT_EQ(mkdir(each.c_str(), 0755), 0);
    ASSERT_TRUE(Files::Write(mine + "/services/push.log", "x"));
    const std::string told = home / "told";
    const auto claim = [&](const std::vector<std::string>& folders) {
        EXPECT_TRUE(other->Do([&] {
            setenv("HOME", home.Path().c_str(), 1);
            std::string lines;
            for (const std::string& each : folders) lines += Files::ClaimOwnFolder(each).problem + "\n";
            if (!Files::Write(told, lines)) throw std::runtime_error(told);
        }));
        return SplitWords(Files::Read(told).value_or(""), "\n");
    };
    // Whatever root left in a folder of theirs, one command gives it all back.
    EXPECT_THAT(
        claim({data, mine, share + "/vellomar-standin"}),
        ElementsAre("it belongs to root; make it yours (sudo chown -R nobody " + data + ") or use a folder of your own",
                    AllOf(StartsWith("it holds "),
                          EndsWith(", which belongs to root; make it yours (sudo chown -R nobody " + mine + ")")),
                    "it cannot be made: Permission denied, as " + share +
                        " belongs to root; make it yours (sudo chown -R nobody " + local + ")"));
    for (const std::string& each : {mine, mine + "/files", mine + "/services/push.log"})
        ASSERT_EQ(lchown(each.c_str(), other->Id(), static_cast<gid_t>(-1)), 0);
    EXPECT_THAT(claim({mine}), IsEmpty()) << "it passes once the command has run";
}

}  // namespace

TEST(OwnFolder, TheDefaultFolderIsInTheDataHomeWhereThatIsAbsoluteAndElseInTheHomesOwn) {
    const char* before = std::getenv("XDG_DATA_HOME");
    const std::optional<std::string> kept = before ? std::optional<std::string>(before) : std::nullopt;
    const std::string home = std::getenv("HOME");
    // A relative one would name another folder in each folder that the game is started from, each with a new account.
    const std::pair<const char*, std::string> cases[] = {{"/srv/data", "/srv/data/vellomar"},
                                                         {"", home + "/.local/share/vellomar"},
                                                         {"data", home + "/.local/share/vellomar"},
                                                         {"./data", home + "/.local/share/vellomar"}};
    for (const auto& [data, folder] : cases) {
        setenv("XDG_DATA_HOME", data, 1);
        EXPECT_EQ(Files::DefaultDataFolder("vellomar"), folder) << data;
    }
    if (kept) {
        setenv("XDG_DATA_HOME", kept->c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
}

TEST(OwnFolder, WithoutAnAbsoluteHomeTheDefaultFolderIsInTheHomeOfTheUserDatabase) {
    // As under `env -i` or a service: a folder named from the working directory would be another in each one, and the
    // account made in one would be lost from the next.
    const char* before = std::getenv("HOME");
    const std::optional<std::string> kept = before ? std::optional<std::string>(before) : std::nullopt;
    const char* data = std::getenv("XDG_DATA_HOME");
    const std::optional<std::string> keptData = data ? std::optional<std::string>(data) : std::nullopt;
    unsetenv("XDG_DATA_HOME");
    const passwd* user = getpwuid(geteuid());
    ASSERT_TRUE(user);
    const std::string own = std::string(user->pw_dir) + "/.local/share/vellomar";
    for (const std::optional<std::string>& home :
         {std::optional<std::string>(), std::optional<std::string>(""), std::optional<std::string>("home/ann")}) {
        if (home) {
            setenv("HOME", home->c_str(), 1);
        } else {
            unsetenv("HOME");
        }
        EXPECT_EQ(Files::DefaultDataFolder("vellomar"), own) << home.value_or("unset");
    }
    setenv("HOME", "/srv/home", 1);
    EXPECT_EQ(Files::DefaultDataFolder("vellomar"), "/srv/home/.local/share/vellomar");
    if (kept) {
        setenv("HOME", kept->c_str(), 1);
    } else {
        unsetenv("HOME");
    }
    if (keptData) setenv("XDG_DATA_HOME", keptData->c_str(), 1);
}

TEST(OwnFolder, TheHomeAndWhatHoldsItAreRefusedAndLeftAsTheyWere) {
    // What passes is made the user's alone, all of it: a home so named would have its shared pages closed to others.
    const TempFolder folder;
    const std::string home = folder / "ann", page = home + "/public/index.html";
    std::filesystem::create_directories(home + "/public");
    ASSERT_TRUE(Files::Write(page, "<p>hello</p>"));
    for (const std::string& each : {home, home + "/public"})
        std::filesystem::permissions(each, std::filesystem::perms(0755));
    std::filesystem::permissions(page, std::filesystem::perms(0644));
    const char* before = std::getenv("HOME");
    const std::optional<std::string> kept = before ? std::optional<std::string>(before) : std::nullopt;
    setenv("HOME", home.c_str(), 1);
    const std::string own =
        "; name a folder in it for this program alone, as the default one in " + home + "/.local/share";
    EXPECT_EQ(Files::ClaimOwnFolder(home).problem, "it is your home" + own);
    EXPECT_EQ(Files::ClaimOwnFolder(home + "/public/..").problem, "it is your home" + own);
    EXPECT_EQ(Files::ClaimOwnFolder(folder.Path()).problem, "it holds your home" + own);
    EXPECT_EQ(Files::ClaimOwnFolder(home + "/games").problem, "");
    if (kept) {
        setenv("HOME", kept->c_str(), 1);
    } else {
        unsetenv("HOME");
    }
    for (const std::string& each : {home, home + "/public", page})
        EXPECT_EQ(static_cast<int>(std::filesystem::status(each).permissions()), each == page ? 0644 : 0755) << each;
}

TEST(OwnFolder, WhatAnotherUserLeftInItIsNamedWithTheRemovalThatThePlayerCanRun) {
    const auto other = OtherUser::Find();
    if (!other) GTEST_SKIP() << OtherUser::kWhyNot;
    // The player is the other user here, and what is left in their folder is a third user's, whose folders the player
    // can empty only where they may change them: elsewhere only root can remove it.
    constexpr uid_t kThird = 4000;
    struct Case {
        std::string name;
        std::function<void(const std::string&)> leave;
        std::string command;
    };
    const auto folder = [](const std::string& path, mode_t mode) {
        ASSERT_EQ(mkdir(path.c_str(), mode), 0);
        ASSERT_EQ(chmod(path.c_str(), mode), 0);
    };
    const Case cases[] = {
        {"a file", [](const std::string& files) { ASSERT_TRUE(Files::Write(files, "{}")); }, "rm -r"},
        {"an empty folder", [&](const std::string& files) { folder(files, 0755); }, "rm -r"},
        {"a folder that the player may change",
         [&](const std::string& files) {
             folder(files, 0777);
             ASSERT_TRUE(Files::Write(files + "/preferences.json", "{}"));
         },
         "rm -r"},
        {"a folder that holds what the player cannot remove",
         [&](const std::string& files) {
             folder(files, 0755);
             ASSERT_TRUE(Files::Write(files + "/preferences.json", "{}"));
         },
         "sudo rm -r"},
    };
    for (const Case& each : cases) {
        const OthersFolder data(*other);
        each.leave(data / "files");
        for (const std::string& path : {data / "files", data / "files/preferences.json"})
            if (Files::Exists(path)) ASSERT_EQ(lchown(path.c_str(), kThird, kThird), 0) << each.name;
        const std::string told = data / "told";
        const auto claim = [&] {
            EXPECT_TRUE(other->Do([&] {
                std::filesystem::permissions(data.Path(), std::filesystem::perms(0700));
                if (!Files::Write(told, Files::ClaimOwnFolder(data.Path()).problem)) throw std::runtime_error(told);
            })) << each.name;
            return Files::Read(told).value_or("");
        };
        const std::string command = each.command + " " + data / "files";
        EXPECT_EQ(claim(), "it holds files, which belongs to another user; remove it (" + command + ")") << each.name;
        // The command as the player runs it, or as root where it says so.
        const std::string asRoot = command.starts_with("sudo ") ? command.substr(5) : "";
        if (asRoot.empty()) {
            EXPECT_TRUE(other->Do([&] {
                if (std::system(command.c_str()) != 0) throw std::runtime_error(command);
            })) << each.name;
        } else {
            EXPECT_FALSE(other->Do([&] {
                if (std::system(asRoot.c_str()) != 0) throw std::runtime_error(command);
            })) << each.name
                << ": the player alone could have mended it";
            EXPECT_EQ(std::system(asRoot.c_str()), 0) << each.name;
        }
        EXPECT_EQ(claim(), "") << each.name << ": it passes once the command has run";
    }
}
