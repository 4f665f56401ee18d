#include <CLI/CLI.hpp>
#include <iostream>

#include "platform/app/app.h"
#include "platform/app/settings.h"
#include "platform/core/files.h"
#include "platform/core/folder_lock.h"
#include "platform/core/own_folder.h"
#include "platform/core/text.h"
#include "platform/render/window.h"
#include "platform/scene/scenes.h"
#include "platform/services/local_service.h"

namespace {

constexpr int kBadUsage = 2;
constexpr int kSmallestSide = 160, kLargestSide = 8192;

struct CommandLine {
    AppOptions options;
    std::string scene = "sc_main";
    bool help = false, version = false;
    /// What another program of the game refused at its start, for the game to show as it shows its own refusals.
    std::optional<std::string> refusal;
};

void ReadSize(const std::string& text, AppOptions& options) {
    const auto sides = Split(text, 'x');
    options.width = ParseInt(sides.front()).value_or(0);
    options.height = ParseInt(sides.back()).value_or(0);
    const auto [shorter, longer] = std::minmax(options.width, options.height);
    if (sides.size() != 2 || shorter < kSmallestSide || longer > kLargestSide) {
        throw CLI::ValidationError("--size", Format("expected WxH, each from {0} to {1}", kSmallestSide, kLargestSide));
    }
}

/// A whole number as it is written: the flag parser would take "-1" as the largest, "010" as 8, and a number too large
/// as the largest too, each a seed other than the one given.
uint64_t ReadSeed(const std::string& text) {
    const auto seed = ParseDigits(text);
    if (!seed) throw CLI::ValidationError("--seed", "expected a whole number from 0 to 18446744073709551615");
    return *seed;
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
    options.dataDir = Files::DefaultDataFolder("vellomar");
    // Answered only once every other flag is known to be good, so that a slip beside them is not passed over.
    parser.set_help_flag();
    parser.add_flag("--help", line.help, "Print this help message and exit");
    parser.add_flag("--version", line.version, "Print the version and exit");
    parser.allow_extras();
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
    parser
        .add_option_function<std::string>(
            "--seed", [&](const std::string& seed) { options.seed = ReadSeed(seed); }, "Seed of the random numbers")
        ->type_name("N");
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
    // For `./play`, whose stand-in has no window: not one of the player's flags.
    parser.add_option("--show-refusal", line.refusal, "Only show TEXT as a refusal at start, and exit")
        ->type_name("TEXT")
        ->group("");
}

/// The long names of the flags, without their dashes.
std::vector<std::string> FlagNames(const CLI::App& parser) {
    std::vector<std::string> names;
    for (const CLI::Option* option : parser.get_options()) {
        for (const std::string& name : option->get_lnames()) names.push_back(name);
    }
    return names;
}

/// The first of the words that no flag took, told of in one line: a flag that the game does not have, with the one
/// nearest to it, or a word that belongs to no flag.
std::string Unexpected(const CLI::App& parser, const std::vector<std::string>& left) {
    const auto dashes = std::ranges::find(left, "--");
    const auto flag =
        std::ranges::find_if(left.begin(), dashes, [](const std::string& word) { return word.starts_with('-'); });
    if (flag != dashes) {
        const std::string name = flag->substr(0, flag->find('='));
        // A single dash is a slip too: "-headless" is meant as "--headless".
        const size_t letters = std::min(name.find_first_not_of('-'), name.size());
        const auto nearest = NearestName(std::string_view(name).substr(letters), FlagNames(parser));
        if (!nearest) return Format("there is no flag {0}", name);
        return Format("there is no flag {0}; the nearest is --{1}", name, *nearest);
    }
    if (dashes != left.end() && dashes + 1 != left.end()) {
        return Format("{0} was not expected: the game takes nothing after --", *(dashes + 1));
    }
    return Format("{0} was not expected: the game takes flags only, each value right after its own", left.front());
}

/// "--data-dir is given 2 times; it takes one", for the flag given too often, if that was what went wrong.
std::optional<std::string> Repeated(const CLI::App& parser) {
    for (const CLI::Option* option : parser.get_options()) {
        if (option->get_items_expected_max() == 1 && option->count() > 1)
            return Format("{0} is given {1} times; it takes one", option->get_name(), option->count());
    }
    return std::nullopt;
}

/// The flags as far as they have been read: whether the game was asked to run without a window, and so to show nothing.
const AppOptions* startFlags = nullptr;

/// Shows why the game cannot start in a box, where it would have opened a window.
void ShowRefusal(std::string_view message) {
    if (startFlags && !startFlags->headless) Window::ShowRefusal("Vellomar", std::string(message));
}

/// Says why the game cannot start: on the terminal, and in a box too where it would have opened a window.
int Fail(std::string_view message, int status) {
    std::cerr << "vellomar: " << message << "\n";
    ShowRefusal(message);
    return status;
}

/// Only another game is a second game: the folder may also be the stand-in's, or another program's.
std::string InUseLine(const FolderInUse& error) {
    if (!error.program.empty() && error.program == ProgramOfProcess("self")) {
        return Format("{0}: to play a second game at the same time, give it a folder of its own with --data-dir DIR",
                      error.what());
    }
    const std::string whose = error.program.empty() ? "" : Format(" ({0})", error.program);
    return Format("{0}{1}: give the game a folder of its own with --data-dir DIR", error.what(), whose);
}

int Play(CommandLine line) {
    // It holds the player's sign-in, so nothing in it is read or written before it is known to be the player's alone.
    const OwnFolder folder = Files::ClaimOwnFolder(line.options.dataDir);
    if (!folder.problem.empty()) {
        return Fail(Format("cannot use the data folder {0}: {1}", line.options.dataDir, folder.problem), kBadUsage);
    }
    line.options.dataDir = folder.path;
    try {
        // What others opened of the lock while they could would hold it for them, and what they opened of a journal
        // would read all that is added to it.
        if (folder.takenFromOthers) {
            const FolderLock replaced(folder.path, FolderLock::File::New);
            Files::ReplaceTakenFiles(folder, {LocalService::kFolder});
        }
        App::Init(line.options);
    } catch (const FolderInUse& error) {
        return Fail(InUseLine(error), kBadUsage);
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
    // A browser that the game opens would hold them for as long as it runs: `./play` gives the game the file that
    // tells the stand-in that a player plays.
    Files::MakeAllCloseOnExec();
    CLI::App parser("Vellomar, a card battle game of dice and minions", "vellomar");
    CommandLine line;
    DeclareFlags(parser, line);
    startFlags = &line.options;
    try {
        parser.parse(argc, argv);
        // A "--" with nothing after it asks for nothing.
        if (const auto left = parser.remaining(); !left.empty() && left != std::vector<std::string>{"--"})
            return Fail(Unexpected(parser, left), kBadUsage);
        if (line.help) {
            std::cout << parser.help();
            return EXIT_SUCCESS;
        }
        if (line.version) {
            std::cout << "vellomar " VELLOMAR_VERSION "\n";
            return EXIT_SUCCESS;
        }
        // The program that refused has told the terminal already.
        if (line.refusal) {
            ShowRefusal(*line.refusal);
            return EXIT_SUCCESS;
        }
        return Play(line);
    } catch (const CLI::ArgumentMismatch& error) {
        return Fail(Repeated(parser).value_or(error.what()), kBadUsage);
    } catch (const CLI::ParseError& error) {
        return Fail(error.what(), kBadUsage);
    } catch (const std::exception& error) {
        return Fail(error.what(), EXIT_FAILURE);
    }
}
