/*
 * Plays clips as states, with one current state and, during a blend, a next one. Every order ends
 * in `Enter`, which only sets the playbacks and marks an entry as pending. `Advance` then follows
 * the clip's own `next`, runs the exit and enter behaviours, moves time on and makes the next
 * state current when the blend is over.
 */
#include "platform/anim/animator.h"

#include "platform/anim/clip.h"

REGISTER_COMPONENT(Animator);

namespace {

auto& Behaviours() {
    static std::map<std::string_view, std::unique_ptr<StateBehaviour>> behaviours;
    return behaviours;
}

AnimatorStateInfo Describe(const Clip* clip, double time) {
    if (!clip) return {};
    // A clip of 0.5 s at time 0.75 gives 1.5. One without length starts at 1, so it reads as ended
    // from the beginning.
    return {clip->name, clip->length, static_cast<float>(clip->length > 0 ? time / clip->length : 1 + time)};
}

}  // namespace

bool StateBehaviour::Register(std::string_view name, std::unique_ptr<StateBehaviour> behaviour) {
    return Behaviours().emplace(name, std::move(behaviour)).second;
}

StateBehaviour* StateBehaviour::Find(std::string_view name) {
    const auto found = Behaviours().find(name);
    return found == Behaviours().end() ? nullptr : found->second.get();
}

void Animator::Play(std::string_view state) {
    // `IsName` is false without a clip, so the clip is not read through a null pointer.
    const bool running = CurrentState().IsName(state) && (mCurrent.clip->loop || !mCurrent.IsPastEnd());
    if (!running || IsInTransition()) Play(state, 0);
}

void Animator::Play(std::string_view state, float normalizedTime) {
    if (!state.empty()) Enter(FindClip(state), 0, normalizedTime);
}

void Animator::CrossFade(std::string_view state, float seconds) {
    if (!state.empty()) Enter(FindClip(state), seconds, 0);
}

void Animator::CrossFadeNormalized(std::string_view state, float fraction) {
    // A quarter of a state of 2 s blends for 0.5 s. Without a current state the length is 0, which
    // makes it a cut.
    CrossFade(state, fraction * CurrentState().length);
}

void Animator::Reset() {
    RestorePose();
    // Forgetting the announced state means that its exit behaviours do not run on a reset.
    mAnnounced = nullptr;
    Enter(FindClip(mInitial), 0, 0);
}

AnimatorStateInfo Animator::CurrentState() const {
    return Describe(mCurrent.clip, mCurrent.time);
}

AnimatorStateInfo Animator::NextState() const {
    return Describe(mNext.clip, mNext.time);
}

void Animator::OnEnable() {
    ClipHost::OnEnable();
    if (!mCurrent.clip) Enter(FindClip(mInitial), 0, 0);
}

void Animator::OnDisable() {
    ClipHost::OnDisable();
    mCurrent = mNext = {};
    mAnnounced = nullptr;
    mEntryPending = false;
}

void Animator::Enter(const Clip* clip, float blendSeconds, float normalizedTime) {
    if (!clip) return;
    // An order during a blend makes the state that was coming in the current one, and the new
    // blend starts from there.
    if (mNext.clip) mCurrent = std::exchange(mNext, {});
    BeginBlend(blendSeconds, !clip->hold);

    Playback playback{clip, std::max(normalizedTime, 0.f) * clip->length};
    // Events before the starting point count as fired, one exactly on it does not. Starting at 1 s
    // with events at 0.5, 1 and 1.5 gives 1, so the event at 1 is still due.
    playback.fired = std::ranges::lower_bound(clip->events, playback.time, {}, &ClipEvent::time) - clip->events.begin();
    // A state that fades into itself stays the current one, so that whoever asks by name gets the new time.
    const bool inTransition = blendSeconds > 0 && mCurrent.clip && mCurrent.clip != clip;
    (inTransition ? mNext : mCurrent) = playback;
    mEntryPending = true;
}

void Animator::Advance(float seconds) {
    if (!mCurrent.clip) return;
    // A state is left in the frame after it ran out, so that a poll once a frame always sees its end.
    const Clip& current = *mCurrent.clip;
    // A pending entry or a running blend holds back the automatic change, so it cannot replace an
    // order just given.
    if (seconds > 0 && !current.next.empty() && !mNext.clip && !mEntryPending && mCurrent.IsPastEnd()) {
        CrossFade(current.next, current.blendSeconds);
    }
    RunBehaviours();
    // A behaviour may have disabled the animator, which clears the current clip.
    if (!mCurrent.clip) return;
    if (!mNext.clip) return Run(mCurrent, seconds);
    mCurrent.time += seconds;
    Run(mNext, seconds);
    if (mNext.clip && !IsBlending()) mCurrent = std::exchange(mNext, {});
}

void Animator::RunBehaviours() {
    // The flag is cleared before any behaviour runs, so that an order given by one marks a new
    // entry.
    if (!std::exchange(mEntryPending, false)) return;
    const int orders = Orders();
    if (const Clip* left = std::exchange(mAnnounced, nullptr)) {
        for (StateBehaviour* behaviour : left->behaviours) behaviour->OnStateExit(*this);
    }
    // `mAnnounced` is null by now, so a return here cannot lead to a second exit of the same
    // state.
    if (WasOverruled(orders)) return;
    // In a blend the incoming state is announced at the start, not when the blend ends.
    mAnnounced = mNext.clip ? mNext.clip : mCurrent.clip;
    for (StateBehaviour* behaviour : mAnnounced->behaviours) behaviour->OnStateEnter(*this);
}
