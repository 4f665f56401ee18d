/*
 * Runs each started routine as a chain of coroutine frames, the innermost last. Starting one lists
 * its state and steps it at once; after that, each phase of the frame loop steps the states whose
 * wait is over. While a state is stepped, `current` points to it, so an await inside the coroutine
 * can record its wait there or push the awaited routine onto the chain. Stopped states stay listed
 * until the end of the frame. The shared list and pointer have no lock, so all calls must come
 * from one thread.
 */
#include "platform/scene/routine.h"

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/game_time.h"
#include "platform/scene/routine_scheduler.h"

/// A started routine and the chain of routines that it is awaiting.
struct RoutineState {
    struct Level {
        std::coroutine_handle<> frame;
        RoutinePromiseBase* promise;
    };

    RoutineState(Component& owner, RoutineBase&& routine) : host(owner), root(std::move(routine)) { Push(*root); }

    void Push(const RoutineBase& routine) { chain.push_back({routine.mFrame, routine.mPromise}); }
    bool IsDue(RoutineScheduler::Phase phase);
    bool DropOrphans();
    void Step();
    void Finish();
    std::string HostPath() const { return host ? host->Object()->Path() : "a destroyed object"; }

    Ref<Component> host;
    // Owns the outermost frame; the levels in `chain` are plain handles that own nothing.
    std::optional<RoutineBase> root;
    std::vector<Level> chain;
    /// Lives in the innermost frame while that is suspended.
    const Wait* wait = nullptr;
    int64_t waitFrame = 0;
    double deadline = 0;
    bool stepping = false, stopped = false;
};

namespace {

/// Sums of frame times fall just short of round numbers.
constexpr double kTimeSlack = 1e-6;

std::vector<std::shared_ptr<RoutineState>> routines;
RoutineState* current = nullptr;

}  // namespace

/// Gives up the first level whose object is gone, with all that it awaits.
bool RoutineState::DropOrphans() {
    for (size_t i = 0; i < chain.size(); ++i) {
        if (!chain[i].promise->owner.IsCut()) continue;
        chain.resize(i);
        // The wait belonged to a dropped level, whose frame goes when the awaiting routine
        // resumes.
        wait = nullptr;
        return true;
    }
    return false;
}

bool RoutineState::IsDue(RoutineScheduler::Phase phase) {
    using Phase = RoutineScheduler::Phase;
    // Beyond this test and the next, `wait` is set, because `Step` leaves a routine either waiting
    // or stopped.
    if (stopped || stepping) return false;
    if (DropOrphans()) return true;
    if (wait->kind == Wait::Kind::FixedStep) return phase == Phase::FixedStep;
    if (wait->kind == Wait::Kind::EndOfFrame) return phase == Phase::EndOfFrame;
    // A wait never ends in the frame it began: `Seconds(0)` from frame 10 is due in frame 11.
    if (phase != Phase::Update || waitFrame == Time::Frame()) return false;
    switch (wait->kind) {
        case Wait::Kind::Seconds: return Time::Now() + kTimeSlack >= deadline;
        case Wait::Kind::RealSeconds: return Time::Real() + kTimeSlack >= deadline;
        case Wait::Kind::Condition: break;
        default: return true;
    }
    // If the condition stops this routine, `Finish` then only marks it, and the frame that holds
    // the condition survives the call.
    stepping = true;
    bool holds = false;
    try {
        holds = wait->condition();
    } catch (...) {
        EngineLog::CurrentException(HostPath());
        stopped = true;
    }
    stepping = false;
    return holds || stopped;
}

void RoutineState::Step() {
    // Steps can nest, as when a routine starts another, so the outer one is put back afterwards.
    RoutineState* const outer = std::exchange(current, this);
    stepping = true;
    wait = nullptr;
    while (!stopped && !wait) {
        DropOrphans();
        if (chain.empty()) break;
        const auto frame = chain.back().frame;
        frame.resume();
        // If the frame awaited another routine, it is not done and the new level stays on top. If
        // it is done, the next pass resumes its awaiter.
        if (frame.done()) chain.pop_back();
    }
    stepping = false;
    current = outer;
    if (stopped || chain.empty()) Finish();
}

void RoutineState::Finish() {
    stopped = true;
    // A running frame cannot be destroyed, so `Step` calls this again once it has suspended.
    if (stepping || !root) return;
    try {
        root->RethrowIfFailed();
    } catch (...) {
        EngineLog::CurrentException(HostPath());
    }
    chain.clear();
    // The frame's locals may stop this routine again as they go.
    const RoutineBase dying = std::move(*root);
    // Emptied before `dying` is destroyed, so a nested call returns at the test for `root`.
    root.reset();
}

void Wait::await_suspend(std::coroutine_handle<>) {
    current->wait = this;
    current->waitFrame = Time::Frame();
    current->deadline = (kind == Kind::RealSeconds ? Time::Real() : Time::Now()) + seconds;
}

void RoutineBase::await_suspend(std::coroutine_handle<>) {
    current->Push(*this);
}

void RoutineBase::RethrowIfFailed() const {
    if (mPromise->exception) std::rethrow_exception(mPromise->exception);
}

bool RoutineHandle::IsRunning() const {
    const auto state = mState.lock();
    return state && !state->stopped;
}

void RoutineHandle::Stop() const {
    if (const auto state = mState.lock()) state->Finish();
}

Wait RoutineHandle::operator co_await() const {
    // Goes on at once if the routine has already ended or the handle is empty.
    return Until([handle = *this] { return !handle.IsRunning(); });
}

RoutineHandle RoutineScheduler::Start(Component& host, RoutineBase&& routine,
                                      const std::function<void(RoutineHandle)>& enrol) {
    const auto state = std::make_shared<RoutineState>(host, std::move(routine));
    routines.push_back(state);
    // Comes before the first step, so the handle is already handed over if that step stops the
    // routine.
    enrol(RoutineHandle(state));
    state->Step();
    return RoutineHandle(state);
}

void RoutineScheduler::Resume(Phase phase) {
    // Routines started during the pass have had their first step already.
    for (size_t i = 0, count = routines.size(); i < count; ++i) {
        RoutineState& state = *routines[i];
        if (state.IsDue(phase)) state.Step();
    }
    // Erasing only after the loop keeps its indexes valid.
    if (phase == Phase::EndOfFrame) std::erase_if(routines, [](const auto& state) { return state->stopped; });
}
