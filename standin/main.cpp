#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <optional>

#include "platform/core/files.h"
#include "platform/core/folder_lock.h"
#include "platform/core/own_folder.h"
#include "platform/core/text.h"
#include "platform/io/peer_owner.h"
#include "standin/backend.h"
#include "standin/battle/battle_server.h"
#include "standin/database.h"
#include "standin/guard/secrets.h"
#include "standin/guard/spare_files.h"
#include "standin/server.h"

namespace {

namespace fs = std::filesystem;

constexpr int kBadFlagStatus = 2;
/// In the data folder. Each player that `./play` starts holds it shared for as long as it plays.
constexpr const char* kPlayersFile = "players";
/// In the data folder: `./play` holds it while a player starts, so that none finds a stand-in that has not yet taken
/// its lock.
constexpr const char* kStartFile = "start";
/// In the data folder: `./play` writes the stand-in's first line there, and its log.
constexpr const char* kAddressFile = "address";
constexpr const char* kLogFile = "log";
/// How often the stand-in looks whether its players have gone.
constexpr timespec kPlayerLookInterval = {.tv_sec = 0, .tv_nsec = 250'000'000};

/// A data folder that cannot be used, as it fails the check or another program holds it; nothing in it has been read
/// or changed.
struct RefusedFolder : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Options {
    fs::path dataFolder;
    fs::path cdnFolder = Files::ProgramFolder() + "/cdn";
    int port = 51980;
    /// The game's own chance; without it, from the secure source.
    std::optional<uint64_t> seed = std::nullopt;
    /// How long a live match keeps the stand-in after the last player has left; none when it serves until stopped.
    std::optional<int> stopWhenIdle = std::nullopt;
    bool checkFolder = false;
};

/// Puts new files in the place of those that more than one program opens in the data folder, which others could have
/// opened too while the folder was open to them: `./play`'s, the players' and the lock, which a lock of theirs would
/// hold, the accounts, which they could read, and the others that are written in place, such as `./play`'s `address`
/// and `log`, which they would read as they are written.
void ReplaceSharedFiles(const OwnFolder& own) {
    const fs::path folder = own.path;
    try {
        const FolderLock lock(folder, FolderLock::File::New);
        for (const char* name : {kStartFile, kPlayersFile}) {
            const int file = Files::ReplaceWithNewPrivateFile(folder / name, O_RDWR);
            if (file < 0) throw std::runtime_error(fmt::format("cannot replace {}", (folder / name).string()));
            close(file);
        }
        Database::ReplaceWithCopy(folder / Database::kFileName);
        Files::ReplaceTakenFiles(own, {kAddressFile, kLogFile});
    } catch (const FolderInUse&) {
        // A stand-in of this user runs there, and its files are in use: the folder is private from now on all the
        // same.
    }
}

/// The data folder, if no one but this user can change what it holds. When others could open what it holds until
/// now, what they may have opened is replaced.
OwnFolder ClaimDataFolder(const fs::path& folder) {
    OwnFolder own = Files::ClaimOwnFolder(folder);
    if (!own.problem.empty())
        throw RefusedFolder(fmt::format("cannot use the data folder {}: {}", folder.string(), own.problem));
    if (own.takenFromOthers) ReplaceSharedFiles(own);
    return own;
}

/// Held for as long as the stand-in serves; a folder in use by another program is refused as one that fails the check.
FolderLock LockDataFolder(const fs::path& folder) {
    try {
        return FolderLock(folder);
    } catch (const FolderInUse& inUse) {
        throw RefusedFolder(inUse.what());
    }
}

/// Tells when the players of `./play` have all gone. A game that is killed or crashes lets go of the file with its
/// process, and the stand-in stays while that game's match is live, so that the game started again rejoins it.
class PlayerWatch {
public:
    using Clock = std::chrono::steady_clock;

    PlayerWatch(const fs::path& folder, std::chrono::seconds grace) : mGrace(grace) {
        const fs::path file = folder / kPlayersFile;
        mFile = Files::OpenPrivateFile(file, O_RDWR);
        if (mFile < 0) throw std::runtime_error("cannot open " + file.string());
        // The player that started the stand-in holds it by now.
        Look();
    }
    PlayerWatch(const PlayerWatch&) = delete;
    PlayerWatch& operator=(const PlayerWatch&) = delete;
    /// After everything else has gone: a player who starts meanwhile waits for the file, and finds no stand-in.
    ~PlayerWatch() { close(mFile); }

    /// True once players have come and all have gone, when no match is live or the grace since the last one left
    /// has passed. From then on the file stays held, so that no player joins a stand-in that is stopping.
    bool TimeToStop(bool matchLive) {
        if (!Look()) return false;
        if (!mLeftAt) mLeftAt = Clock::now();
        if (!matchLive || Clock::now() - *mLeftAt >= mGrace) return true;
        flock(mFile, LOCK_UN);
        return false;
    }

private:
    /// True, holding the file, when no player holds it and some player did before.
    bool Look() {
        if (flock(mFile, LOCK_EX | LOCK_NB) != 0) {
            mHadPlayers = true;
            mLeftAt.reset();
            return false;
        }
        if (mHadPlayers) return true;
        flock(mFile, LOCK_UN);
        return false;
    }

    std::chrono::seconds mGrace;
    int mFile = -1;
    bool mHadPlayers = false;
    std::optional<Clock::time_point> mLeftAt;
};

void ServeUntilStopped(const Options& options) {
    // Blocked before any thread starts, so that only the wait below takes them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stopSignals, signal);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    // Its accounts' sign-in identities and sessions are enough to act as them, so nothing there is read or written
    // before the folder is known to be this user's alone, nor while another stand-in uses it. `./play` asks the lock
    // whether a stand-in runs there.
    const fs::path dataFolder = ClaimDataFolder(options.dataFolder).path;
    std::optional<PlayerWatch> players;
    if (options.stopWhenIdle) players.emplace(dataFolder, std::chrono::seconds(*options.stopWhenIdle));
    const FolderLock lock = LockDataFolder(dataFolder);
    // Each caller is looked up as it is taken, and one socket kept for all of them halves the cost. The servers count
    // it among their own files at their first caller; under a low limit, each lookup opens one of its own instead.
    if (HasFilesToKeep(1)) KeepPeerLookupOpen();
    Backend backend(dataFolder, options.cdnFolder, options.seed);
    const BattleServer battleServer(backend);
    // Afresh at every start, and only for those who may read the data folder's accounts anyway.
    const StandInServer server(backend, options.port, WriteKeyFile(dataFolder / kAdminKeyFile));
    fmt::print("listening {}\n", server.Address());
    std::fflush(stdout);

    if (!players) {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        return;
    }
    while (sigtimedwait(&stopSignals, nullptr, &kPlayerLookInterval) < 0) {
        bool matchLive = false;
        backend.Transact([&] { matchLive = backend.matches.AnyRunning(); });
        if (players->TimeToStop(matchLive)) return;
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Held by no program that it may come to start.
    Files::MakeAllCloseOnExec();
    Options options{.dataFolder = Files::DefaultDataFolder("vellomar-standin")};
    CLI::App flags("A local stand-in for Vellomar's CDN, web API and battle server.", "vellomar-standin");
    flags.add_option("--data-dir", options.dataFolder, "Where the accounts are kept");
    flags.add_option("--cdn-dir", options.cdnFolder, "The packed content to serve");
    flags.add_option("--port", options.port, "The HTTP port; 0 picks a free one")->check(CLI::Range(0, 65535));
    // A whole number as it is written, as the game reads its own.
    flags
        .add_option_function<std::string>(
            "--seed",
            [&](const std::string& text) {
                options.seed = ParseDigits(text);
                if (!options.seed) {
                    throw CLI::ValidationError("--seed", "expected a whole number from 0 to 18446744073709551615");
                }
            },
            "Makes the game's draws repeatable (dice, boxes, quests)")
        ->type_name("N");
    flags
        .add_option("--stop-when-idle", options.stopWhenIdle,
                    "Stop once every player that held the data folder's players file has gone, and no match is live "
                    "or SECONDS have passed since")
        ->type_name("SECONDS")
        ->check(CLI::NonNegativeNumber);
    flags.add_flag("--check-folder", options.checkFolder,
                   "Only checks the data folder, making it if it is missing, and prints DEVICE:INODE and its own name, "
                   "each on a line");

    try {
        flags.parse(argc, argv);
        // For a script that keeps files of its own beside the stand-in's, before it makes or writes any: the folder
        // passes or fails as it would for a stand-in, but no lock is kept and nothing is opened in it, unless what
        // others could open is replaced. The first line is the folder as the file system knows it, so that the script
        // can tell that what it opens is the folder that passed; the second is its name.
        if (options.checkFolder) {
            const OwnFolder own = ClaimDataFolder(options.dataFolder);
            fmt::print("{}:{}\n{}\n", own.device, own.inode, own.path);
            return EXIT_SUCCESS;
        }
        ServeUntilStopped(options);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& help) {
        return flags.exit(help);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "vellomar-standin: {}\n", error.what());
        return kBadFlagStatus;
    } catch (const RefusedFolder& error) {
        fmt::print(stderr, "vellomar-standin: {}\n", error.what());
        return kBadFlagStatus;
    } catch (const std::exception& error) {
        fmt::print(stderr, "vellomar-standin: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
