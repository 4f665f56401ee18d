// Free value tweens: mFade = Tween::Alpha(mPanel, 0, 0.3f).After(2).OnComplete({this, &Toast::Hide});
#pragma once

#include <functional>
#include <memory>

#include "platform/anim/blend.h"
#include "platform/anim/ease.h"
#include "platform/core/callback.h"

class SceneObject;
struct TweenState;

enum class LoopMode { Restart, ThereAndBack };

/// Names a running tween; dropping it does not stop the tween, and every call on one that has ended does nothing.
/// A tween first moves later in the frame that made it. It reads its start value after its delay, goes on while its
/// target is inactive, and ends without completing when the target is destroyed. The default ease is `OutQuad`.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    Tween(std::nullptr_t) {}

    static Tween MoveLocal(const Ref<SceneObject>& object, Vector3 to, float seconds);
    static Tween MoveLocalX(const Ref<SceneObject>& object, float to, float seconds);
    static Tween MoveLocalY(const Ref<SceneObject>& object, float to, float seconds);
    static Tween Move(const Ref<SceneObject>& object, Vector3 to, float seconds);
    static Tween Scale(const Ref<SceneObject>& object, Vector3 to, float seconds);
    static Tween Scale(const Ref<SceneObject>& object, float to, float seconds);
    /// Turns by so many degrees, which may be more than a full turn.
    static Tween RotateLocalBy(const Ref<SceneObject>& object, Vector3 degrees, float seconds);
    /// Of a panel or a widget.
    template <class T>
    static Tween Alpha(const Ref<T>& target, float to, float seconds) {
        return Make(
            target.GetLifeline(), [target] { return Pack(target->Alpha()); },
            [target](Vector4 value) { target->SetAlpha(value.x); }, Pack(to), seconds);
    }
    template <class T>
    static Tween Tint(const Ref<T>& widget, Color to, float seconds) {
        return Make(
            widget.GetLifeline(), [widget] { return Pack(widget->GetColor()); },
            [widget](Vector4 value) { widget->SetColor(Unpack<Color>(value)); }, Pack(to), seconds);
    }
    /// Hands `set` a number, vector or colour each frame, for as long as `target` lives.
    template <class T, class Setter>
    static Tween Value(const Tracked& target, T from, std::type_identity_t<T> to, float seconds, Setter set) {
        return Make(
            target.GetLifeline(), [from] { return Pack(from); }, [set](Vector4 value) { set(Unpack<T>(value)); },
            Pack(to), seconds);
    }
    /// Moves nothing: a pause in a sequence, or a timer.
    static Tween Interval(const Tracked& target, float seconds);

    /// Plays its steps one after another. A step's own completion callback runs in every loop.
    static Tween Sequence(const Tracked& target);
    Tween Append(const Tween& step) const;
    /// Starts together with the step added last.
    Tween Join(const Tween& step) const;

    Tween Eased(Ease ease) const;
    /// A delay before the first loop.
    Tween After(float seconds) const;
    /// `count` passes in all, so there and back is 2. A sequence always restarts.
    Tween Loops(int count, LoopMode mode = LoopMode::Restart) const;
    Tween OnFixedStep() const;
    Tween InRealTime() const;
    /// Rounds to whole units.
    Tween Snapped() const;
    /// The tween has already ended when this runs.
    Tween OnComplete(Action action) const;

    bool IsAlive() const;
    explicit operator bool() const { return IsAlive(); }
    void SetPaused(bool paused) const;
    /// Ends it where it stands, without the callback.
    void Kill() const;
    /// Jumps to the end and calls back. An endless tween is killed.
    void Complete() const;
    static void KillAll(const Tracked& target);

    // For the frame loop
    static void UpdateAll();
    static void FixedStepAll();
    static void Reset();

private:
    static Tween Make(Lifeline target, std::function<Vector4()> get, std::function<void(Vector4)> set, Vector4 to,
                      float seconds);
    template <class Change>
    Tween With(Change change) const;
    Tween AddStep(const Tween& step, bool join) const;

    std::weak_ptr<TweenState> mState;
};
