/*
 * Plays the game in a child process by writing one JSON line per request and reading one line
 * back. All requests go through Send: Do turns a refusal into a failure with the screen and log,
 * while Try only reports it. Waiting and tapping are built from stepping some frames and looking
 * again. Quit checks the logged exceptions and the exit status, and the destructor calls it when
 * no exception is under way.
 */
#include "tests/support/game.h"

#include <unistd.h>

#include <csignal>
#include <fstream>

#include "platform/core/text.h"
#include "tests/support/stopwatch.h"

namespace {

constexpr int kFramesBetweenLooks = 6;
constexpr int kTapAttempts = 300;
/// A frame's movement that a tap does not mind.
constexpr float kStillPixels = 2;
constexpr int kDragSteps = 8;
constexpr size_t kLogTailBytes = 6000;

}  // namespace

const View::Item* View::Find(std::string_view pathEnd) const {
    // The slash put before both sides makes a match start at a whole path segment: "Ok" finds
    // "Popup/Ok" and a bare "Ok", but not "Popup/NotOk".
    const auto found = std::ranges::find_if(
        items, [end = "/" + std::string(pathEnd)](const Item& item) { return ("/" + item.path).ends_with(end); });
    return found == items.end() ? nullptr : &*found;
}

std::string View::TextOf(std::string_view pathEnd) const {
    const Item* item = Find(pathEnd);
    return item ? item->text : "";
}

bool View::CanTouch(std::string_view pathEnd) const {
    const Item* item = Find(pathEnd);
    return item && item->touch;
}

bool View::Shows(std::string_view text) const {
    return std::ranges::any_of(items, [text](const Item& item) { return Contains(item.text, text); });
}

Game::Game(std::vector<std::string> flags, Display display, std::string program)
    : mFlags(std::move(flags)), mProgram(std::move(program)) {
    // Kept among the flags, so a later Start is headless too.
    if (display == Display::None) mFlags.emplace_back("--headless");
    Start();
}

Game::~Game() {
    try {
        // While a test unwinds from an exception, Quit is skipped, so no second failure is piled
        // on the first. An exception from Quit itself becomes a test failure, as one leaving a
        // destructor would end the whole test program.
        if (mProcess && std::uncaught_exceptions() == 0) Quit();
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
}

void Game::Start() {
    std::vector<std::string> command = {mProgram, "--control",   "--data-dir", DataDir(),
                                        "--set",  "Language=en", "--set",      "SkipTutorial=true"};
    if (std::ranges::count(mFlags, "--seed") == 0) command.insert(command.end(), {"--seed", "1"});
    command.insert(command.end(), mFlags.begin(), mFlags.end());
    mProcess.emplace(std::move(command), mFolder / "log");
}

void Game::Quit() {
    // Asked before "quit", while the game still answers. The expected count falls back to 0, so a
    // restarted game begins with none allowed.
    EXPECT_EQ(Look().exceptions, std::exchange(mExpectedExceptions, 0)) << "logged exceptions\n" << LogTail();
    Do("quit");
    EXPECT_EQ(mProcess->Wait(), 0) << LogTail();
    mProcess.reset();
}

void Game::Kill() {
    mProcess.reset();
}

bool Game::HasQuitCleanly() {
    return !mProcess->IsRunning() && mProcess->Wait() == 0;
}

std::string Game::Log() const {
    return Files::Read(mFolder / "log").value_or("");
}

double Game::ResidentMegabytes() const {
    constexpr double kMegabyte = 1 << 20;
    double allPages = 0, residentPages = 0;
    // The first two fields of statm are the total and resident sizes in pages: 25600 resident
    // pages of 4096 bytes make 100 megabytes.
    std::ifstream(Format("/proc/{0}/statm", mProcess.value().Id())) >> allPages >> residentPages;
    return residentPages * getpagesize() / kMegabyte;
}

double Game::ProcessorSeconds() const {
    // Of its main thread, where all of its own work is done, to the nanosecond.
    double nanoseconds = 0;
    std::ifstream(Format("/proc/{0}/schedstat", mProcess.value().Id())) >> nanoseconds;
    return nanoseconds / 1e9;
}

double Game::WrittenMegabytes() const {
    constexpr double kMegabyte = 1 << 20;
    std::ifstream io(Format("/proc/{0}/io", mProcess.value().Id()));
    for (std::string line; std::getline(io, line);) {
        // Matching from the line's start passes over "cancelled_write_bytes:".
        if (line.starts_with("write_bytes:")) return std::stod(line.substr(line.find(':') + 1)) / kMegabyte;
    }
    return 0;
}

double Game::PeakMegabytes() const {
    constexpr double kKilobytesPerMegabyte = 1024;
    std::ifstream status(Format("/proc/{0}/status", mProcess.value().Id()));
    for (std::string line; std::getline(status, line);) {
        // The kernel gives this in kB, and stod stops at the unit: "VmHWM: 204800 kB" gives 200.
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(line.find(':') + 1)) / kKilobytesPerMegabyte;
    }
    return 0;
}

std::string Game::LogTail() const {
    const std::string log = Log();
    // A log of 7500 bytes is cut to start at 1500; a shorter one is taken whole. Exception lines
    // from the entire log are then added, so early ones are not lost, though one inside the tail
    // appears twice.
    std::string tail = log.substr(log.size() - std::min(log.size(), kLogTailBytes));
    for (const std::string& line : Split(log, '\n')) {
        if (line.starts_with("[exception]")) tail += line + "\n";
    }
    return tail;
}

std::string Game::Send(const std::string& line) {
    // A line that cannot be written, or an answer that does not come, is taken to mean that the
    // game has ended. After Quit or Kill, value() throws instead, as there is no process.
    if (mProcess.value().WriteLine(line)) {
        if (auto answer = mProcess->ReadLine()) return std::move(*answer);
    }
    throw std::runtime_error(
        Format("the game ended with status {0} during {1}\n{2}", mProcess->Wait(), line, LogTail()));
}

void Game::Fail(const std::string& reason) {
    // Uses Send and Try rather than Look and Do, because Do calls Fail on a refusal and would come
    // back here without end.
    const auto view = FromJson<View>(Send(Request("look")));
    std::string screen;
    for (const View::Item& item : view.items) {
        if (item.touch || !item.text.empty())
            screen += Format("{0}{1} {2}; ", item.touch ? "*" : "", item.path, item.text);
    }
    if (const char* folder = std::getenv("VELLOMAR_SHOTS")) Try("shot", "file", Format("{0}/failure.png", folder));
    throw std::runtime_error(Format("{0}\nscreen of {1}: {2}\n{3}", LogTail(), view.scene, screen, reason));
}

void Game::Step(int frames, bool realtime) {
    for (int left = frames; left > 0;) {
        // Normally one request covers all the frames; frame by frame, Step(6) sends six requests
        // and times each.
        const int now = mbFrameByFrame ? 1 : left;
        const auto start = std::chrono::steady_clock::now();
        Do("step", "frames", now, "realtime", realtime);
        mSlowestStep = std::max(mSlowestStep, SecondsSince(start));
        left -= now;
    }
}

View Game::Look() {
    return FromJson<View>(Do("look"));
}

View Game::WaitUntil(const std::function<bool(const View&)>& condition, double seconds, bool realtime) {
    View view = Look();
    // The deadline counts in the time that the view reports, not by the wall clock. The condition
    // is tested first, so a view that meets it at or after the deadline still succeeds.
    for (const double deadline = view.time + seconds; !condition(view); view = Look()) {
        if (view.time >= deadline) Fail("the awaited screen did not come");
        Step(kFramesBetweenLooks, realtime);
    }
    return view;
}

bool Game::IsSlipping(std::string_view key, std::string_view target) {
    const auto find = [&](const View& view) -> std::optional<View::Item> {
        const auto found = std::ranges::find_if(view.items, [&](const View::Item& item) {
            return item.touch && (key == "path" ? ("/" + item.path).ends_with("/" + std::string(target))
                                                : Contains(item.text, target));
        });
        return found == view.items.end() ? std::nullopt : std::optional(*found);
    };
    // Compares the target's place before and after one frame, so each check moves the game on by a
    // frame.
    const auto before = find(Look());
    Step();
    const auto after = find(Look());
    // Appearing or vanishing counts as slipping. Missing both times does not, and the tap that
    // follows is then left to fail.
    if (!before || !after) return before.has_value() != after.has_value();
    return glm::distance(before->Centre(), after->Centre()) > kStillPixels;
}

void Game::TapWhenReady(std::string_view key, std::string_view target) {
    // Each failed attempt costs one frame for the check and six more, so the game gets up to 300 *
    // 7 = 2100 frames.
    for (int attempt = 0; attempt < kTapAttempts; ++attempt) {
        if (!IsSlipping(key, target) && Try("tap", key, target)) return;
        Step(kFramesBetweenLooks);
    }
    // The last try goes through Do, so that its refusal throws with the screen and the log.
    Do("tap", key, target);
}

void Game::Tap(std::string_view path) {
    TapWhenReady("path", path);
}
void Game::TapText(std::string_view text) {
    TapWhenReady("text", text);
}

void Game::Pointer(std::string_view action, Vector2 at) {
    Do(action, "at", std::array{at.x, at.y});
}

void Game::Drag(Vector2 from, Vector2 to) {
    Pointer("press", from);
    // From x = 0 to 80 the moves land at 10, 20 and so on up to 80, so the pointer is at the end
    // before it is released.
    for (int step = 1; step <= kDragSteps; ++step)
        Pointer("move", Lerp(from, to, static_cast<float>(step) / kDragSteps));
    Pointer("release", to);
}

void Game::Shot(std::string_view name) {
    if (const char* folder = std::getenv("VELLOMAR_SHOTS")) Do("shot", "file", Format("{0}/{1}.png", folder, name));
}
