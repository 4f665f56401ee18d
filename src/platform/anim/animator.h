// A machine whose states are clips. It is always in a state while enabled, and starts over when enabled again.
#pragma once

#include "platform/anim/clip_host.h"

class Animator;

/// All empty for "no state". The name lives as long as the animator.
struct AnimatorStateInfo {
    std::string_view name;
    /// In seconds at speed 1.
    float length = 0;
    /// 1 at the end of the first pass. It grows on, whether the state loops or not.
    float normalizedTime = 0;

    bool IsName(std::string_view other) const { return !name.empty() && name == other; }
};

/// Code that a clip names in `behaviours`. One instance serves every animator.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    virtual void OnStateEnter(Animator&) {}
    virtual void OnStateExit(Animator&) {}

    static bool Register(std::string_view name, std::unique_ptr<StateBehaviour> behaviour);
    static StateBehaviour* Find(std::string_view name);
};

#define REGISTER_STATE_BEHAVIOUR(Class) \
    static const bool kRegistered##Class = StateBehaviour::Register(#Class, std::make_unique<Class>())

/// An order shows in the state information at once; the pose and the behaviours follow later in the frame, or on
/// `Evaluate`. An unknown state is logged and changes nothing.
class Animator : public ClipHost {
public:
    /// Cuts to the start of a state. One that is current and has not run out goes on undisturbed.
    void Play(std::string_view state);
    /// Cuts to a state in any case.
    void Play(std::string_view state, float normalizedTime);
    /// Blends into the start of a state, which is the next state meanwhile.
    void CrossFade(std::string_view state, float seconds);
    /// The same over a fraction of the current state's length.
    void CrossFadeNormalized(std::string_view state, float fraction);
    /// Puts everything back to rest and returns to the initial state.
    void Reset();

    AnimatorStateInfo CurrentState() const;
    AnimatorStateInfo NextState() const;
    bool IsInTransition() const { return mNext.clip != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Advance(float seconds) override;
    void Enter(const Clip* clip, float blendSeconds, float normalizedTime);
    void RunBehaviours();

    /// The first clip when empty.
    std::string mInitial;

    Playback mCurrent, mNext;
    /// The state whose enter behaviours have run, and whether its exit and a new entry are due.
    const Clip* mAnnounced = nullptr;
    bool mEntryPending = false;

    FIELDS(mInitial);
};
