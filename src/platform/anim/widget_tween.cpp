/*
 * Moves one property of an object between two values over time. Each update turns the seconds
 * passed into a progress from 0 to 1, which is eased, blended by the typed subclass and written
 * through `Driven`. Progress and direction outlast each play order, so a tween can turn round
 * midway.
 */
#include "platform/anim/widget_tween.h"

#include <cmath>

#include "platform/anim/property.h"
#include "platform/scene/game_time.h"

REGISTER_COMPONENT(WidgetTween);
REGISTER_COMPONENT(AlphaTween);
REGISTER_COMPONENT(ColorTween);
REGISTER_COMPONENT(PositionTween);
REGISTER_COMPONENT(RotationTween);
REGISTER_COMPONENT(ScaleTween);

WidgetTween::WidgetTween(PropertyKind kind, std::string_view field) : mKind(kind), mField(field) {}
WidgetTween::~WidgetTween() = default;

const Property& WidgetTween::Driven() {
    if (!mProperty || !*mProperty) mProperty = std::make_unique<Property>(Object(), mKind, mField);
    return *mProperty;
}

void WidgetTween::Show() {
    Driven().Set(ValueAt(ApplyEase(ease, mProgress)));
}

void WidgetTween::PlayTowards(float direction) {
    mDirection = direction;
    // Switching on may call `OnEnable` at once; without this flag a tween with `restartOnEnable`
    // would restart forward there, and `PlayReverse` would lose its direction and place.
    mResuming = true;
    SetEnabled(true);
    mResuming = false;
}

void WidgetTween::ResetToBeginning() {
    mProgress = mDirection > 0 ? 0 : 1;
    mWaited = 0;
    Show();
}

void WidgetTween::Restart() {
    PlayForward();
    ResetToBeginning();
}

void WidgetTween::BeginOnce(float seconds) {
    duration = seconds;
    delay = 0;
    style = TweenStyle::Once;
    finished = {};
    onFinished.Clear();
    Restart();
    // With no time to run, the end value shows at once and neither callback is called.
    if (seconds > 0) return;
    mProgress = 1;
    Show();
    SetEnabled(false);
}

void WidgetTween::OnEnable() {
    if (restartOnEnable && !mResuming) Restart();
}

void WidgetTween::OnUpdate() {
    // Already finished but kept enabled: without this return it would finish again, callbacks
    // included, in every frame.
    if (style == TweenStyle::Once && mProgress == (mDirection > 0 ? 1 : 0) && restartOnEnable) return;
    const float seconds = realTime ? Time::RealDelta() : Time::Delta();
    if (mWaited < delay) {
        mWaited += seconds;
        return;
    }
    const float progress = mProgress + mDirection * (duration > 0 ? seconds / duration : 1);
    const bool pastEnd = mDirection > 0 ? progress >= 1 : progress <= 0;
    mProgress = Clamp01(progress);
    if (pastEnd && style != TweenStyle::Once) {
        // The overshoot carries into the next pass: 1.25 becomes 0.25, and going backward -0.25
        // becomes 0.75.
        mProgress = progress - std::floor(progress);
        if (style == TweenStyle::ThereAndBack) {
            // Turns back by the overshoot: forward 1.25 becomes 0.75, backward -0.25 becomes 0.25.
            // The clamp covers a step longer than two passes, as 2.5 would give -0.5.
            mProgress = Clamp01(mDirection > 0 ? 2 - progress : -progress);
            mDirection = -mDirection;
        }
    }
    Show();
    if (!pastEnd || style != TweenStyle::Once) return;
    // One that restarts with its object stays enabled, or it would not hear of that.
    SetEnabled(restartOnEnable);
    // Called after the switch-off, so a callback that plays the tween again leaves it enabled.
    if (finished) finished();
    onFinished();
}

template <class Self, class T>
Ref<Self> WidgetTweenOf<Self, T>::Begin(const Ref<SceneObject>& object, float seconds, T target) {
    const Ref<Self> tween = object->GetOrAddComponent<Self>();
    // Read before `BeginOnce`, which shows `from` straight away.
    tween->from = tween->Value();
    tween->to = target;
    tween->BeginOnce(seconds);
    return tween;
}

template <class Self, class T>
T WidgetTweenOf<Self, T>::Value() {
    return Unpack<T>(Driven().Get());
}

template <class Self, class T>
void WidgetTweenOf<Self, T>::SetValue(T value) {
    Driven().Set(Pack(value));
}

// The template bodies are in this file alone, so a new kind of tween needs its line here to link.
template class WidgetTweenOf<AlphaTween, float>;
template class WidgetTweenOf<ColorTween, Color>;
template class WidgetTweenOf<PositionTween, Vector3>;
template class WidgetTweenOf<RotationTween, Vector3>;
template class WidgetTweenOf<ScaleTween, Vector3>;

AlphaTween::AlphaTween() : WidgetTweenOf(PropertyKind::Alpha, {}) {
    from = to = 1;
}

ColorTween::ColorTween() : WidgetTweenOf(PropertyKind::Field, "color") {}
PositionTween::PositionTween() : WidgetTweenOf(PropertyKind::Position, {}) {}
RotationTween::RotationTween() : WidgetTweenOf(PropertyKind::Rotation, {}) {}

ScaleTween::ScaleTween() : WidgetTweenOf(PropertyKind::Scale, {}) {
    from = to = kOne;
}
