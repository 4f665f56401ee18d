// Tweens that sit on an object as components. They play while enabled and switch themselves off at the end.
#pragma once

#include "platform/anim/blend.h"
#include "platform/anim/ease.h"
#include "platform/scene/component.h"

class Property;
enum class PropertyKind;

NAMED_ENUM(TweenStyle, Once, Loop, ThereAndBack);

class WidgetTween : public Component {
public:
    ~WidgetTween() override;

    /// Both go on from where it stands.
    void PlayForward() { PlayTowards(1); }
    void PlayReverse() { PlayTowards(-1); }
    /// Shows the start of the direction last played, and waits out the delay again.
    void ResetToBeginning();
    /// From the very start, forward.
    void Restart();

    void OnEnable() override;
    void OnUpdate() override;

    float duration = 1;
    float delay = 0;
    Ease ease = Ease::Linear;
    TweenStyle style = TweenStyle::Once;
    bool realTime = false;
    bool restartOnEnable = false;
    NamedCall finished;
    CallbackList<> onFinished;

    FIELDS(duration, delay, ease, style, realTime, restartOnEnable, finished);

protected:
    WidgetTween(PropertyKind kind, std::string_view field);
    virtual Vector4 ValueAt(float eased) const = 0;
    const Property& Driven();
    /// Forgets the earlier settings and listeners, and plays once.
    void BeginOnce(float seconds);

private:
    void PlayTowards(float direction);
    void Show();

    PropertyKind mKind;
    std::string_view mField;
    std::unique_ptr<Property> mProperty;
    float mProgress = 0, mDirection = 1, mWaited = 0;
    /// Tells being switched on by a play order from the object being shown.
    bool mResuming = false;
};

template <class Self, class T>
class WidgetTweenOf : public WidgetTween {
public:
    /// Tweens an object from its present value, taking over the tween of this kind that it may have.
    static Ref<Self> Begin(const Ref<SceneObject>& object, float seconds, T target);
    T Value();
    void SetValue(T value);

    T from{};
    T to{};

protected:
    using WidgetTween::WidgetTween;
    Vector4 ValueAt(float eased) const override { return Blend(Pack(from), Pack(to), eased); }
};

/// Fades the object's panel, else its widget.
class AlphaTween : public WidgetTweenOf<AlphaTween, float> {
public:
    AlphaTween();
    FIELDS(from, to);
};

class ColorTween : public WidgetTweenOf<ColorTween, Color> {
public:
    ColorTween();
    FIELDS(from, to);
};

class PositionTween : public WidgetTweenOf<PositionTween, Vector3> {
public:
    PositionTween();
    FIELDS(from, to);
};

class RotationTween : public WidgetTweenOf<RotationTween, Vector3> {
public:
    RotationTween();
    FIELDS(from, to);
};

class ScaleTween : public WidgetTweenOf<ScaleTween, Vector3> {
public:
    ScaleTween();
    FIELDS(from, to);
};
