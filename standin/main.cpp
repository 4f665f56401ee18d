#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>

#include "platform/core/files.h"
#include "standin/backend.h"
#include "standin/battle/battle_server.h"
#include "standin/guard/secrets.h"
#include "standin/server.h"

namespace {

namespace fs = std::filesystem;

constexpr int kBadFlagStatus = 2;

struct Options {
    fs::path dataFolder;
    fs::path cdnFolder = Files::ProgramFolder() + "/cdn";
    int port = 51980;
    uint64_t seed = std::random_device()();
};

fs::path DefaultDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    return (data && *data ? fs::path(data) : fs::path(home ? home : ".") / ".local/share") / "vellomar-standin";
}

void ServeUntilStopped(const Options& options) {
    // Blocked before any thread starts, so that only the wait below takes them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stopSignals, signal);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    const fs::path dataFolder = fs::absolute(options.dataFolder);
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

    try {
        flags.parse(argc, argv);
        ServeUntilStopped(options);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& help) {
        return flags.exit(help);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "vellomar-standin: {}\n", error.what());
        return kBadFlagStatus;
    } catch (const std::exception& error) {
        fmt::print(stderr, "vellomar-standin: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
