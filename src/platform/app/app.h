// The application: start-up, the frame loop, pausing and quitting.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

struct AppOptions {
    std::string dataDir;
    bool headless = false;
    bool control = false;
    int width = 1280, height = 720;
    std::optional<uint64_t> seed;
    /// Overrides for `Settings`.
    std::map<std::string, std::string> settings;
};

class App {
public:
    /// A headless frame's length in seconds.
    static constexpr double kFrameSeconds = 1.0 / 60;

    /// Throws when the program cannot start; the text is one line for the user. It holds the data folder for as long
    /// as the program runs (to `Shutdown`), and throws `FolderInUse` while another program holds it.
    static void Init(AppOptions options);
    /// The resources beside the program, which `Init` finds too; before it only for what reads them early, such as
    /// the check of the flags.
    static void FindResources();
    /// Runs frames, or serves the control channel, until the application quits.
    static void Run();
    /// Runs the quit hooks, destroys every object and saves the preferences.
    static void Shutdown();

    /// One frame of that many real seconds.
    static void Frame(double seconds);
    /// One frame at the right pace: by the wall clock with a window, else as `Pacing` allows.
    static void Step(bool realtime = false);

    static const AppOptions& Options();
    static bool IsHeadless() { return Options().headless; }
    /// Ends the run after this frame.
    static void Quit();
    static bool IsQuitting();
    /// Goes to the background or comes back. Frames go on meanwhile, as a desktop window stays in view.
    static void SetPaused(bool paused);
    static bool IsPaused();

    /// Runs a step on the main thread at the start of the next frame. Any thread may call it.
    static void Post(std::function<void()> step);
};
