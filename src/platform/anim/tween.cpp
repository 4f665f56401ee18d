/*
 * Moves values over time from a list of shared states. Advance adds the frame's time to the tweens
 * of one clock and calls Seek, which works out the pass and the place in it, seeks the steps,
 * shows the value and completes at the end. A tween taken into a sequence leaves the list and is
 * driven by that sequence, on the sequence's clock. Handles hold only a weak link, so changes
 * through one whose state is gone do nothing. Killing and completing just set flags; the end of an
 * Advance removes the dead.
 */
#include "platform/anim/tween.h"

#include <limits>

#include "platform/scene/component.h"
#include "platform/scene/game_time.h"

struct TweenState {
    enum class Clock { Scaled, Real, FixedStep };
    struct Step {
        double start = 0;
        std::shared_ptr<TweenState> tween;
    };

    Lifeline target;
    std::function<Vector4()> get;
    std::function<void(Vector4)> set;
    std::optional<Vector4> from;
    Vector4 to{0};
    std::vector<Step> steps;
    double duration = 0, delay = 0, elapsed = 0;
    int loops = 1;
    int64_t pass = 0;
    LoopMode loopMode = LoopMode::Restart;
    Ease ease = Ease::OutQuad;
    Clock clock = Clock::Scaled;
    Action onComplete;
    bool snapped = false, paused = false, killed = false, complete = false, inSequence = false;

    bool IsAlive() const { return !killed && !complete && target.IsAlive(); }
    double TotalSeconds() const {
        // The delay counts once, before the first pass: a delay of 0.5 and 3 loops of 1 second
        // make 3.5.
        return loops < 0 ? std::numeric_limits<double>::infinity() : delay + duration * loops;
    }

    void Seek(double time) {
        // Frame times are floats, so a sum of them may fall just short of a round duration.
        constexpr double kSlack = 1e-6;
        if (!IsAlive() || time < delay) return;
        const bool atEnd = time + kSlack >= TotalSeconds() || duration <= 0;
        // With a delay of 0.5 and a duration of 1, time 2.7 gives 2.2, so pass 2 with 0.2 seconds
        // within it. A duration of 0 counts as the end and is never divided by.
        const int64_t reached = atEnd ? std::max(loops, 1) - 1 : static_cast<int64_t>((time - delay) / duration);
        if (reached > pass) {
            // The steps are brought to their end before the rewind, or the last part of a pass,
            // completions included, would be lost between two frames. Passes skipped in one jump
            // are not played one by one.
            SeekSteps(duration);
            RewindSteps();
            pass = reached;
        }
        const double within = atEnd ? duration : time - delay - pass * duration;
        SeekSteps(within);
        if (set) Show(atEnd ? 1 : static_cast<float>(within / duration));
        if (!atEnd || !IsAlive()) return;
        // Set before the callback, so a Complete from inside it finds the tween no longer alive
        // and does not run the callback again.
        complete = true;
        onComplete();
    }

    void Show(float t) {
        // Read at the first showing and not on creation, so a delayed tween or a later step starts
        // from where things then stand. Later passes keep this value.
        if (!from) from = get();
        // On pass 1 of a there-and-back tween, t = 0.25 is eased as 0.75, so two loops end on the
        // start value.
        const bool back = loopMode == LoopMode::ThereAndBack && pass % 2 == 1;
        const Vector4 value = Blend(*from, to, ApplyEase(ease, back ? 1 - t : t));
        set(snapped ? glm::roundEven(value) : value);
    }

    void SeekSteps(double time) {
        // A step that has not begun gets a negative time, which lies before its delay, so its Seek
        // does nothing.
        for (size_t i = 0; i < steps.size() && IsAlive(); ++i) steps[i].tween->Seek(time - steps[i].start);
    }

    void RewindSteps() {
        for (const Step& step : steps) {
            step.tween->complete = false;
            step.tween->pass = 0;
            step.tween->RewindSteps();
        }
    }
};

namespace {

std::vector<std::shared_ptr<TweenState>> gTweens;

/// One made by a callback meanwhile waits for the next round.
void Advance(TweenState::Clock clock, float seconds) {
    // The second bound matters when a callback calls Reset and empties the list.
    for (size_t i = 0, count = gTweens.size(); i < count && i < gTweens.size(); ++i) {
        // A copy of the pointer, because a callback may add a tween and so move the list's
        // storage.
        const auto tween = gTweens[i];
        if (tween->clock != clock || tween->paused || tween->inSequence) continue;
        try {
            tween->Seek(tween->elapsed += seconds);
        } catch (...) {
            tween->killed = true;
            EngineLog::CurrentException("a tween");
        }
    }
    std::erase_if(gTweens, [](const auto& tween) { return !tween->IsAlive() || tween->inSequence; });
}

Vector3 WithAxis(Vector3 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

}  // namespace

Tween Tween::Make(Lifeline target, std::function<Vector4()> get, std::function<void(Vector4)> set, Vector4 to,
                  float seconds) {
    const auto& state = gTweens.emplace_back(std::make_shared<TweenState>());
    state->target = std::move(target);
    state->get = std::move(get);
    state->set = std::move(set);
    state->to = to;
    state->duration = seconds > 0 ? seconds : 0;
    Tween tween;
    tween.mState = state;
    return tween;
}

Tween Tween::MoveLocal(const Ref<SceneObject>& object, Vector3 to, float seconds) {
    return Make(
        object.GetLifeline(), [object] { return Pack(object->LocalPosition()); },
        [object](Vector4 value) { object->SetLocalPosition(value); }, Pack(to), seconds);
}

// The other axes are read anew at each write, so an X and a Y tween can run on one object
// together.
Tween Tween::MoveLocalX(const Ref<SceneObject>& object, float to, float seconds) {
    return Make(
        object.GetLifeline(), [object] { return Pack(object->LocalPosition().x); },
        [object](Vector4 value) { object->SetLocalPosition(WithAxis(object->LocalPosition(), 0, value.x)); }, Pack(to),
        seconds);
}

Tween Tween::MoveLocalY(const Ref<SceneObject>& object, float to, float seconds) {
    return Make(
        object.GetLifeline(), [object] { return Pack(object->LocalPosition().y); },
        [object](Vector4 value) { object->SetLocalPosition(WithAxis(object->LocalPosition(), 1, value.x)); }, Pack(to),
        seconds);
}

Tween Tween::Move(const Ref<SceneObject>& object, Vector3 to, float seconds) {
    return Make(
        object.GetLifeline(), [object] { return Pack(object->Position()); },
        [object](Vector4 value) { object->SetPosition(value); }, Pack(to), seconds);
}

Tween Tween::Scale(const Ref<SceneObject>& object, Vector3 to, float seconds) {
    return Make(
        object.GetLifeline(), [object] { return Pack(object->LocalScale()); },
        [object](Vector4 value) { object->SetLocalScale(value); }, Pack(to), seconds);
}

Tween Tween::Scale(const Ref<SceneObject>& object, float to, float seconds) {
    return Scale(object, Vector3(to), seconds);
}

// The getter runs once, at the first showing, and notes the rotation that the setter then turns
// from. The angles are blended, not the rotations, so 720 degrees makes two full turns.
Tween Tween::RotateLocalBy(const Ref<SceneObject>& object, Vector3 degrees, float seconds) {
    const auto start = std::make_shared<Quaternion>();
    const auto begin = [object, start] {
        *start = object->LocalRotation();
        return Vector4(0);
    };
    return Make(
        object.GetLifeline(), begin,
        [object, start](Vector4 turn) { object->SetLocalRotation(*start * FromEuler(turn)); }, Pack(degrees), seconds);
}

Tween Tween::Interval(const Tracked& target, float seconds) {
    return Make(target.GetLifeline(), {}, {}, Vector4(0), seconds);
}

Tween Tween::Sequence(const Tracked& target) {
    return Interval(target, 0);
}

template <class Change>
Tween Tween::With(Change change) const {
    if (const auto state = mState.lock()) change(*state);
    return *this;
}

Tween Tween::AddStep(const Tween& step, bool join) const {
    return With([&](TweenState& sequence) {
        const auto added = step.mState.lock();
        if (!added || added->inSequence || added.get() == &sequence) return;
        added->inSequence = true;
        // An endless step would make the sequence's duration infinite, and nothing appended could
        // ever start.
        if (added->loops < 0) added->loops = 1;
        // Append a step of 1 second and Join one of 2: both start at 0 and the duration becomes 2,
        // so the next Append starts at 2.
        const double start = join && !sequence.steps.empty() ? sequence.steps.back().start : sequence.duration;
        sequence.steps.push_back({start, added});
        // The step's length is taken now, so a delay or loops set on it afterwards do not extend
        // the sequence.
        sequence.duration = std::max(sequence.duration, start + added->TotalSeconds());
    });
}

Tween Tween::Append(const Tween& step) const {
    return AddStep(step, false);
}
Tween Tween::Join(const Tween& step) const {
    return AddStep(step, true);
}

Tween Tween::Eased(Ease ease) const {
    return With([&](TweenState& state) { state.ease = ease; });
}

Tween Tween::After(float seconds) const {
    return With([&](TweenState& state) { state.delay = seconds > 0 ? seconds : 0; });
}

Tween Tween::Loops(int count, LoopMode mode) const {
    return With([&](TweenState& state) {
        state.loops = count == 0 ? 1 : count;
        state.loopMode = mode;
    });
}

Tween Tween::OnFixedStep() const {
    return With([](TweenState& state) { state.clock = TweenState::Clock::FixedStep; });
}

Tween Tween::InRealTime() const {
    return With([](TweenState& state) { state.clock = TweenState::Clock::Real; });
}

Tween Tween::Snapped() const {
    return With([](TweenState& state) { state.snapped = true; });
}

Tween Tween::OnComplete(Action action) const {
    return With([&](TweenState& state) { state.onComplete = std::move(action); });
}

bool Tween::IsAlive() const {
    const auto state = mState.lock();
    return state && state->IsAlive();
}

void Tween::SetPaused(bool paused) const {
    With([&](TweenState& state) { state.paused = paused; });
}

void Tween::Kill() const {
    With([](TweenState& state) { state.killed = true; });
}

void Tween::Complete() const {
    With([](TweenState& state) {
        // An endless tween has no end to seek to, so it is killed where it stands and its callback
        // does not run.
        state.killed |= state.loops < 0;
        state.Seek(state.TotalSeconds());
    });
}

void Tween::KillAll(const Tracked& target) {
    // Only sets flags, so a callback may call it while Advance walks the list by index.
    for (const auto& tween : gTweens) tween->killed |= tween->target == target.GetLifeline();
}

void Tween::UpdateAll() {
    Advance(TweenState::Clock::Scaled, Time::Delta());
    Advance(TweenState::Clock::Real, Time::RealDelta());
}

void Tween::FixedStepAll() {
    Advance(TweenState::Clock::FixedStep, Time::kFixedStep);
}

void Tween::Reset() {
    gTweens.clear();
}
