#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <csignal>
#include <cstdlib>

#include "platform/core/files.h"
#include "platform/core/folder_lock.h"
#include "standin/backend.h"
#include "standin/battle/battle_server.h"
#include "standin/guard/secrets.h"
#include "standin/server.h"

namespace {

namespace fs = std::filesystem;

constexpr int kBadFlagStatus = 2;

/// A data folder that cannot be used; nothing in it has been read or changed.
struct RefusedFolder : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Options {
    fs::path dataFolder;
    fs::path cdnFolder = Files::ProgramFolder() + "/cdn";
    int port = 51980;
    uint64_t seed = std::random_device()();
    bool checkFolder = false;
};

fs::path DefaultDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    return (data && *data ? fs::path(data) : fs::path(home ? home : ".") / ".local/share") / "vellomar-standin";
}

/// The data folder, if no one but this user can change what it holds.
fs::path ClaimDataFolder(const fs::path& folder) {
    const OwnFolder own = Files::ClaimOwnFolder(folder);
    if (!own.problem.empty())
        throw RefusedFolder(fmt::format("cannot use the data folder {}: {}", folder.string(), own.problem));
    return own.path;
}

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
    const fs::path dataFolder = ClaimDataFolder(options.dataFolder);
    const FolderLock lock(dataFolder);
    Backend backend(dataFolder, options.cdnFolder, options.seed);
    const BattleServer battleServer(backend);
    // Afresh at every start, and only for those who may read the data folder's accounts anyway.
    const StandInServer server(backend, options.port, WriteKeyFile(dataFolder / kAdminKeyFile));
    fmt::print("listening {}\n", server.Address());
    std::fflush(stdout);

    int signal = 0;
    sigwait(&stopSignals, &signal);
}

}  // namespace

int main(int argc, char** argv) {
    Options options{.dataFolder = DefaultDataFolder()};
    CLI::App flags("A local stand-in for Vellomar's CDN, web API and battle server.", "vellomar-standin");
    flags.add_option("--data-dir", options.dataFolder, "Where the accounts are kept");
    flags.add_option("--cdn-dir", options.cdnFolder, "The packed content to serve");
    flags.add_option("--port", options.port, "The HTTP port; 0 picks a free one")->check(CLI::Range(0, 65535));
    flags.add_option("--seed", options.seed, "Makes every draw repeatable");
    flags.add_flag("--check-folder", options.checkFolder,
                   "Only checks the data folder, making it if it is missing, and prints its own name");

    try {
        flags.parse(argc, argv);
        // For a script that keeps files of its own beside the stand-in's, before it makes or writes any: the folder
        // passes or fails as it would for a stand-in, but no lock is taken and nothing is opened in it.
        if (options.checkFolder) {
            fmt::print("{}\n", ClaimDataFolder(options.dataFolder).string());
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
    } catch (const FolderInUse& error) {
        fmt::print(stderr, "vellomar-standin: {}\n", error.what());
        return kBadFlagStatus;
    } catch (const std::exception& error) {
        fmt::print(stderr, "vellomar-standin: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
