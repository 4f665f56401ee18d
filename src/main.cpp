#include <CLI/CLI.hpp>
#include <iostream>

#include "platform/app/app.h"
#include "platform/app/settings.h"
#include "platform/core/files.h"
#include "platform/core/folder_lock.h"
#include "platform/core/text.h"
#include "platform/scene/scenes.h"

namespace {

constexpr int kBadUsage = 2;
constexpr int kSmallestSide = 160, kLargestSide = 8192;

struct CommandLine {
    AppOptions options;
    std::string scene = "sc_main";
};

std::string DefaultDataDir() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    return (data && *data ? data : std::string(home ? home : ".") + "/.local/share") + "/vellomar";
}

void ReadSize(const std::string& text, AppOptions& options) {
    const auto sides = Split(text, 'x');
    options.width = ParseInt(sides.front()).value_or(0);
    options.height = ParseInt(sides.back()).value_or(0);
    const auto [shorter, longer] = std::minmax(options.width, options.height);
    if (sides.size() != 2 || shorter < kSmallestSide || longer > kLargestSide) {
        throw CLI::ValidationError("--size", Format("expected WxH, each from {0} to {1}", kSmallestSide, kLargestSide));
    }
}

void ReadSetting(const std::string& text, AppOptions& options) {
    const size_t equals = text.find('=');
    if (equals == 0 || equals == text.npos) throw CLI::ValidationError("--set", "expected KEY=VALUE");
    std::string key = text.substr(0, equals), value = text.substr(equals + 1);
    if (const auto refusal = Settings::Refusal(key, value)) throw CLI::ValidationError("--set", *refusal);
    options.settings[std::move(key)] = std::move(value);
}

void ReadContentHost(std::string url, AppOptions& options) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        throw CLI::ValidationError("--content-host", "expected an http or https address");
    }
    if (url.ends_with('/')) url.pop_back();
    options.settings["DevelopmentHost"] = options.settings["CdnHost"] = url;
}

void DeclareFlags(CLI::App& parser, CommandLine& line) {
    AppOptions& options = line.options;
    options.dataDir = DefaultDataDir();
    parser.set_version_flag("--version", "vellomar " VELLOMAR_VERSION);
    parser.add_option("--data-dir", options.dataDir, "Where preferences and downloads are kept")->type_name("DIR");
    parser
        .add_option_function<std::string>(
            "--content-host", [&](const std::string& url) { ReadContentHost(url, options); },
            "Replaces both built-in content hosts")
        ->type_name("URL");
    parser.add_flag("--headless", options.headless, "Run without a window");
    parser.add_flag("--control", options.control, "Take JSON requests on stdin");
    parser
        .add_option_function<std::string>(
            "--size", [&](const std::string& size) { ReadSize(size, options); }, "Screen size in pixels (1280x720)")
        ->type_name("WxH");
    parser.add_option("--seed", options.seed, "Seed of the random numbers")->type_name("N");
    parser.add_option("--scene", line.scene, "Open this scene instead of the game")->type_name("NAME");
    parser
        .add_option_function<std::vector<std::string>>(
            "--set",
            [&](const std::vector<std::string>& all) {
                // The settings files name the keys that no code declares: found once for all the flags.
                App::FindResources();
                for (const auto& each : all) ReadSetting(each, options);
            },
            "Override a setting; may be repeated")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false);
}

int Fail(std::string_view message, int status) {
    std::cerr << "vellomar: " << message << "\n";
    return status;
}

int Play(CommandLine line) {
    // It holds the player's sign-in, so nothing in it is read or written before it is known to be the player's alone.
    const OwnFolder folder = Files::ClaimOwnFolder(line.options.dataDir);
    if (!folder.problem.empty()) {
        return Fail(Format("cannot use the data folder {0}: {1}", line.options.dataDir, folder.problem), kBadUsage);
    }
    line.options.dataDir = folder.path;
    try {
        App::Init(line.options);
    } catch (const FolderInUse& error) {
        return Fail(
            Format("{0}: to play a second game at the same time, give it a folder of its own with --data-dir DIR",
                   error.what()),
            kBadUsage);
    }
    const bool found = Scenes::Exists(line.scene);
    const bool loaded = found && Scenes::LoadNow(line.scene);
    if (loaded) App::Run();
    App::Shutdown();
    if (!found) return Fail("--scene: there is no scene " + line.scene, kBadUsage);
    return loaded ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App parser("Vellomar, a card battle game of dice and minions", "vellomar");
    CommandLine line;
    DeclareFlags(parser, line);
    try {
        parser.parse(argc, argv);
        return Play(line);
    } catch (const CLI::Success& request) {
        return parser.exit(request);
    } catch (const CLI::ParseError& error) {
        return Fail(error.what(), kBadUsage);
    } catch (const std::exception& error) {
        return Fail(error.what(), EXIT_FAILURE);
    }
}
