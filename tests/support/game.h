// Plays the real program through its control channel, headless and in a data folder of its own.
#pragma once

#include <gmock/gmock.h>

#include "platform/core/json.h"
#include "platform/core/maths.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_folder.h"

/// What a player sees.
struct View {
    struct Item {
        std::string path;
        /// x, y, width and height in window pixels.
        std::array<float, 4> rect = {};
        std::string text;
        bool touch = false;

        Vector2 Centre() const { return {rect[0] + rect[2] / 2, rect[1] + rect[3] / 2}; }
        FIELDS(path, rect, text, touch);
    };

    std::string scene;
    double time = 0;
    int exceptions = 0;
    std::vector<Item> items;

    /// The first item whose path ends so, or null.
    const Item* Find(std::string_view pathEnd) const;
    /// Empty when it is not shown.
    std::string TextOf(std::string_view pathEnd) const;
    bool CanTouch(std::string_view pathEnd) const;
    /// True when some label holds the text.
    bool Shows(std::string_view text) const;
    FIELDS(scene, time, exceptions, items);
};

/// A request that fails throws, with the screen and the end of the log. At the end the game must have logged no
/// exception, and must quit cleanly. With VELLOMAR_SHOTS=DIR in the environment, `Shot` keeps pictures there.
class Game {
public:
    enum class Display { None, Window };

    /// The language is English, the seed 1 and the tutorials are skipped, unless the flags say otherwise.
    /// The program is the game beside the tests, or another that starts it with the flags that it is given.
    explicit Game(std::vector<std::string> flags = {}, Display display = Display::None,
                  std::string program = "vellomar");
    ~Game();

    /// Starts it again on the same data folder, after `Quit` or `Kill`.
    void Start();
    void Quit();
    void Kill();
    /// After a request has thrown: whether that was because the game had ended by itself, with status 0.
    bool HasQuitCleanly();
    const std::string& DataDir() const { return mFolder.Path(); }
    std::string Log() const;
    double ResidentMegabytes() const;
    /// The most that it has held in memory since it started.
    double PeakMegabytes() const;
    /// The processor time that its main thread has taken since it started, in seconds.
    double ProcessorSeconds() const;
    /// What it has had written to the disk since it started, from the kernel's count.
    double WrittenMegabytes() const;
    void ExpectExceptions(int count) { mExpectedExceptions += count; }

    void Step(int frames = 1, bool realtime = false);
    /// The longest that one request to step has taken since the last call, in seconds of the wall clock.
    double TakeSlowestStep() { return std::exchange(mSlowestStep, 0); }
    /// From now on `Step` asks for one frame at a time, so that the slowest step is the slowest frame.
    void StepFrameByFrame() { mbFrameByFrame = true; }
    void WaitScene(std::string_view scene, double seconds = 60) { Wait("scene", scene, seconds); }
    void WaitText(std::string_view text, double seconds = 60) { Wait("text", text, seconds); }
    void WaitShown(std::string_view path, double seconds = 60) { Wait("shown", path, seconds); }
    void WaitLog(std::string_view part, double seconds = 60) { Wait("log", part, seconds); }
    /// Looks every few frames until the condition holds, and gives that view.
    View WaitUntil(const std::function<bool(const View&)>& condition, double seconds = 60, bool realtime = false);
    View Look();

    /// These two first wait until the target can be touched, as a player would.
    void Tap(std::string_view path);
    void TapText(std::string_view text);
    /// "tap", "press", "move" or "release" at a pixel.
    void Pointer(std::string_view action, Vector2 at);
    void Drag(Vector2 from, Vector2 to);
    void Type(std::string_view text) { Do("type", "text", text); }
    void Key(std::string_view name) { Do("key", "name", name); }
    void Pause(bool paused) { Do("pause", "paused", paused); }
    void Shot(std::string_view name);
    /// Throws, with the screen and the end of the log.
    [[noreturn]] void Fail(const std::string& reason);

    /// Any line; gives the answer's text and does not judge it.
    std::string Send(const std::string& line);
    /// Tells whether a request with these keys and values succeeded.
    template <class... Members>
    bool Try(std::string_view request, const Members&... members) {
        return Send(Request(request, members...)).starts_with(kSuccess);
    }
    template <class... Members>
    std::string Do(std::string_view request, const Members&... members) {
        const std::string line = Request(request, members...);
        std::string answer = Send(line);
        if (!answer.starts_with(kSuccess)) Fail(line + " -> " + answer);
        return answer;
    }

private:
    static constexpr std::string_view kSuccess = R"({"ok":true)";

    template <class... Members>
    static std::string Request(std::string_view request, const Members&... members) {
        JsonWriter writer;
        writer.BeginObject();
        WriteMembers(writer, "do", request, members...);
        writer.EndObject();
        return writer.Text();
    }
    static void WriteMembers(JsonWriter& writer, std::string_view key, const auto& value, const auto&... rest) {
        writer(key, value);
        if constexpr (sizeof...(rest) > 0) WriteMembers(writer, rest...);
    }

    void Wait(std::string_view key, std::string_view value, double seconds) {
        Do("wait", key, value, "seconds", seconds);
    }
    /// A target on the move, as in a popup that springs open, would be gone from under the finger when it lifts.
    bool IsSlipping(std::string_view key, std::string_view target);
    void TapWhenReady(std::string_view key, std::string_view target);
    std::string LogTail() const;

    TempFolder mFolder;
    std::vector<std::string> mFlags;
    std::string mProgram;
    std::optional<ChildProcess> mProcess;
    int mExpectedExceptions = 0;
    double mSlowestStep = 0;
    bool mbFrameByFrame = false;
};
