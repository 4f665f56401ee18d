#include "platform/app/app.h"

#include <chrono>
#include <csignal>
#include <mutex>
#include <random>
#include <thread>

#include "platform/anim/clip_host.h"
#include "platform/anim/tween.h"
#include "platform/app/device.h"
#include "platform/app/pacing.h"
#include "platform/app/preferences.h"
#include "platform/app/settings.h"
#include "platform/audio/mixer.h"
#include "platform/control/control_channel.h"
#include "platform/core/files.h"
#include "platform/core/folder_lock.h"
#include "platform/core/random.h"
#include "platform/io/http_request.h"
#include "platform/render/graphics.h"
#include "platform/render/material.h"
#include "platform/render/screen.h"
#include "platform/render/window.h"
#include "platform/scene/game_time.h"
#include "platform/scene/routine_scheduler.h"
#include "platform/scene/templates.h"
#include "platform/scene/world.h"
#include "platform/ui/input.h"
#include "platform/ui/ui_camera.h"

namespace {

using WallClock = std::chrono::steady_clock;
using Phase = RoutineScheduler::Phase;

/// After a stall the game does not try to catch up more than this.
constexpr double kLongestFrame = 1.0 / 3;
constexpr double kFixedStepSlack = 1e-6;
/// While a headless run keeps to real time, how far its frames may run ahead of the wall clock, each at once after a
/// reply: a few frames, so that a routine with several requests out sees each reply without waiting out its frame,
/// and any time-out that the game counts in its own time still ends within this of the wall clock's.
constexpr auto kMostAhead = std::chrono::milliseconds(100);

AppOptions options;
/// One game at a time on a data folder: two would each sign in as a new guest, and one account's identity would be
/// lost, or write the same downloads.
std::optional<FolderLock> folderLock;

const bool declaredClock =
    Settings::Declare("Clock", {[](std::string_view text) { return DateTime::Parse(text).has_value(); },
                                "a UTC date and time, such as 2026-03-01 or 2026-03-01T09:30:00"});
volatile std::sig_atomic_t quitting = false;
bool paused = false;
double fixedStepDebt = 0;
WallClock::time_point lastStep;
/// What the frames have run ahead of the wall clock while keeping to real time (`kMostAhead`).
WallClock::duration ahead{};

std::mutex postMutex;
std::vector<std::function<void()>> posted;

void RunPosted() {
    std::vector<std::function<void()>> steps;
    {
        const std::lock_guard lock(postMutex);
        steps.swap(posted);
    }
    for (const auto& step : steps) {
        try {
            step();
        } catch (...) {
            EngineLog::CurrentException("a posted step");
        }
    }
}

void FollowWindow() {
    const WindowEvents events = Window::PumpEvents();
    if (events.paused) App::SetPaused(*events.paused);
    if (events.quit) App::Quit();
}

}  // namespace

void App::FindResources() {
    const std::string home = Files::ProgramFolder();
    if (!Files::Exists(home + "/resources")) throw std::runtime_error("no resources beside the program in " + home);
    // The flags look for them before the start does: what was found then is kept, so that nothing is read twice.
    static std::vector<std::shared_ptr<Bundle>> found;
    if (!found.empty() && Resources::Sources() == found) return;
    found = {Bundle::FromFolder("resources", home + "/resources"),
             Bundle::FromFolder("generated", home + "/generated")};
    Resources::SetSources(found);
}

void App::Init(AppOptions appOptions) {
    options = std::move(appOptions);
    FindResources();
    Theme::Reload();
    Settings::Load(options.settings);
    if (!folderLock || folderLock->Folder() != options.dataDir) {
        folderLock.reset();
        folderLock.emplace(options.dataDir);
    }
    if (!Files::MakeFolder(Device::PersistentFolder()))
        throw std::runtime_error("cannot use the data folder " + options.dataDir);
    Preferences::Load(Device::PersistentFolder() + "/preferences.json");
    Random::Seed(options.seed ? *options.seed : std::random_device()());
    if (const auto start = DateTime::Parse(Settings::Get("Clock"))) Clock::SetUtcNow(*start);
    Screen::SetSize({options.width, options.height});
    Shader::ClearGlobals();
    if (!options.headless) Window::Open("Vellomar");
    if (!options.headless && !Mixer::Open()) EngineLog::Info("No audio device: the game runs silent");
    std::signal(SIGPIPE, SIG_IGN);
    quitting = false;
    lastStep = WallClock::now();
    ahead = {};
}

void App::Run() {
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { Quit(); });
    if (options.control) return ControlChannel::Serve();
    while (!IsQuitting()) Step(true);
}

void App::Shutdown() {
    World& world = World::Get();
    world.Broadcast([](Component& component) { component.OnQuit(); });
    world.Clear();
    Tween::Reset();
    Mixer::Close();
    UiCamera::Reset();
    Input::Reset();
    RoutineScheduler::Resume(Phase::EndOfFrame);
    Preferences::Save();
    EngineLog::Deliver();
    folderLock.reset();
}

void App::Frame(double seconds) {
    ++Time::sFrame;
    Time::sRealDelta = static_cast<float>(seconds);
    Time::sDelta = static_cast<float>(seconds * Time::sScale);
    Time::sReal += seconds;
    Time::sNow += seconds * Time::sScale;

    World& world = World::Get();
    HttpRequest::Pump();
    RunPosted();
    EngineLog::Deliver();
    world.RunStarts();
    Input::BeginFrame();
    UiCamera::DispatchInput();

    Time::sInFixedStep = true;
    for (fixedStepDebt += Time::sDelta; fixedStepDebt + kFixedStepSlack >= Time::kFixedStep;
         fixedStepDebt -= Time::kFixedStep) {
        world.RunHook(kFixedStepHook);
        Tween::FixedStepAll();
        RoutineScheduler::Resume(Phase::FixedStep);
    }
    Time::sInFixedStep = false;

    world.RunStarts();
    world.RunHook(kUpdateHook);
    RoutineScheduler::Resume(Phase::Update);
    Tween::UpdateAll();
    ClipHost::UpdateAll();

    world.RunStarts();
    world.RunHook(kLateUpdateHook);
    RoutineScheduler::Resume(Phase::EndOfFrame);
    world.EndFrame();
    Preferences::SaveWhenDue();
}

void App::Step(bool realtime) {
    const auto due = lastStep + std::chrono::duration<double>(kFrameSeconds);
    // Requests move on while the frame waits, and a headless run waits no longer than their replies take.
    const bool replied = HttpRequest::Pump(std::chrono::floor<std::chrono::milliseconds>(due - WallClock::now()));
    if (realtime || !IsHeadless() || !Pacing::NeedsRealTime()) {
        if (realtime || !IsHeadless()) std::this_thread::sleep_until(due);
        ahead = {};
    } else {
        // A frame waits for its time unless a reply came and the run is not yet too far ahead; a frame that took
        // longer than its time gives back what earlier ones ran ahead.
        if (!replied || ahead + (due - WallClock::now()) > kMostAhead) std::this_thread::sleep_until(due);
        ahead = std::max(WallClock::duration::zero(),
                         ahead + std::chrono::duration_cast<WallClock::duration>(due - WallClock::now()));
    }
    const auto now = WallClock::now();
    const std::chrono::duration<double> elapsed = now - std::exchange(lastStep, now);
    if (IsHeadless()) return Frame(kFrameSeconds);
    FollowWindow();
    Frame(std::min(elapsed.count(), kLongestFrame));
    Graphics::DrawToWindow();
}

const AppOptions& App::Options() {
    return options;
}
void App::Quit() {
    quitting = true;
}
bool App::IsQuitting() {
    return quitting;
}
bool App::IsPaused() {
    return paused;
}

void App::SetPaused(bool pause) {
    static std::vector<Ref<Component>> pausedComponents;
    if (std::exchange(paused, pause) == pause) return;
    Mixer::SetPaused(pause);
    if (pause) {
        // A phone may end a game in the background without a word.
        Preferences::Save();
        World::Get().Broadcast([](Component& component) {
            pausedComponents.emplace_back(component);
            component.OnPause(true);
        });
        return;
    }
    // Exactly those that heard of the pause hear of its end.
    for (const auto& component : std::exchange(pausedComponents, {})) {
        try {
            if (component) component->OnPause(false);
        } catch (...) {
            EngineLog::CurrentException(component ? component->Object()->Path() : "");
        }
    }
}

void App::Post(std::function<void()> step) {
    const std::lock_guard lock(postMutex);
    posted.push_back(std::move(step));
}
