/*
 * Scrolls by moving its own object one way and the panel's clip offset the other, so that the
 * content passes behind a window that stays put. Positions are single numbers that grow rightwards
 * or downwards, and `Limits` takes their range from the bounds of the children. Drags, the wheel
 * and jumps move the view through `Advance`. A released drag leaves a velocity, which
 * `OnLateUpdate` spends in `Coast`.
 */
#include "platform/ui/scroll_view.h"

#include "platform/scene/game_time.h"
#include "platform/scene/registry.h"
#include "platform/ui/collider.h"
#include "platform/ui/panel.h"
#include "platform/ui/placement.h"
#include "platform/ui/rect_maths.h"
#include "platform/ui/recycling_grid.h"

REGISTER_COMPONENT(ScrollView);

namespace {

constexpr float kWheelStep = 120;
/// How much of a drag past an end is followed.
constexpr float kGive = 0.4f;
/// Rates of decay, per second.
constexpr float kFriction = 3.5f, kSpring = 14, kVelocitySmoothing = 25;
constexpr float kSlowestSpeed = 20, kFastestSpeed = 9000, kCloseEnough = 0.5f;
constexpr float kBarThickness = 6, kShortestBar = 48;

std::optional<Rect> ContentBounds(const SceneObject& view) {
    std::optional<Rect> bounds;
    for (const auto& child : view.OwnedChildren()) {
        if (!child->IsActiveSelf() || child->IsDestroyPending()) continue;
        // A recycled list counts with all its records; its existing cells alone would make the
        // limits shift while scrolling.
        const auto* list = EnabledComponent<RecyclingGrid>(*child);
        const auto rect =
            list ? MappedBounds(list->ContentRect(),
                                [&](Vector3 point) { return point * child->LocalScale() + child->LocalPosition(); })
                 : Widget::BoundsOf(*child, view);
        if (rect) bounds = Enclosing(bounds.value_or(*rect), *rect);
    }
    return bounds;
}

Vector2 TopLeft(const Rect& rect) {
    return {rect.x, rect.y + rect.height};
}
Vector2 BottomRight(const Rect& rect) {
    return {rect.x + rect.width, rect.y};
}

}  // namespace

void ScrollView::OnCreate() {
    Object()->GetOrAddComponent<Collider>();
}

void ScrollView::OnDisable() {
    // Cleared directly and not through `EndDrag`, so `onDragEnd` does not run.
    mDragging = false;
    StopMoving();
}

Panel& ScrollView::GetPanel() const {
    return *Object()->GetOrAddComponent<Panel>();
}

Rect ScrollView::Window() const {
    return GetPanel().ClipRect();
}

float ScrollView::Along(Vector2 vector) const {
    return direction == Axis::Horizontal ? vector.x : -vector.y;
}

float ScrollView::Position() const {
    return Along(TopLeft(Window()));
}

// A vertical window from y 300 down to -100 has its position at -300 and its far end at 100, which
// makes 400.
float ScrollView::WindowLength() const {
    return Along(BottomRight(Window())) - Position();
}

ScrollView::Range ScrollView::Limits() const {
    const auto content = ContentBounds(*Object());
    // With nothing to scroll, both limits are the position the window has without its offset.
    if (!content) return {Position() - Along(GetPanel().clipOffset), Position() - Along(GetPanel().clipOffset)};
    const float first = Along(TopLeft(*content)) - padding;
    // Content from 0 to 1000 with padding 10 in a window of 400 gives -10 to 610. Content shorter
    // than the window leaves one position, the start.
    return {first, std::max(first, Along(BottomRight(*content)) + padding - WindowLength())};
}

float ScrollView::Overshoot() const {
    const Range limits = Limits();
    return Position() - std::clamp(Position(), limits.first, limits.last);
}

void ScrollView::MoveBy(Vector2 delta) {
    mPlaced = true;
    const Ref<SceneObject> object = Object();
    // The delta is in the object's own space, as the clip offset is, so the move in the parent's
    // space needs the scale and rotation applied.
    object->SetLocalPosition(object->LocalPosition() +
                             object->LocalRotation() * (Vector3(delta, 0) * object->LocalScale()));
    GetPanel().clipOffset -= delta;
}

void ScrollView::Advance(float distance) {
    MoveBy(direction == Axis::Horizontal ? Vector2(-distance, 0) : Vector2(0, distance));
}

void ScrollView::ResetPosition() {
    // The infinite point is clamped to the first limit in `ScrollTo`.
    ScrollTo(direction == Axis::Horizontal ? Vector2(-INFINITY, 0) : Vector2(0, INFINITY));
}

void ScrollView::ScrollTo(Vector2 point) {
    // Pending arrangements go first, since the limits are read from where the children stand.
    for (const auto& child : Object()->OwnedChildren()) {
        if (auto* arrangement = EnabledComponent<Arrangement>(*child)) arrangement->RepositionIfPending();
    }
    mVelocity = 0;
    mCoasting = false;
    const Range limits = Limits();
    Advance(std::clamp(Along(point) - padding, limits.first, limits.last) - Position());
    // An empty view finds its start when it is filled.
    mPlaced = ContentBounds(*Object()).has_value();
}

void ScrollView::KeepInBounds() {
    // Leaves a drag its overshoot, and leaves a view that has no position yet to `OnLateUpdate`.
    if (mPlaced && !mDragging) Advance(-Overshoot());
}

void ScrollView::StopMoving() {
    mVelocity = 0;
}

void ScrollView::BeginDrag() {
    mDragging = true;
    mVelocity = mDraggedThisFrame = 0;
    onDragStart();
}

void ScrollView::Drag(Vector3 worldDelta) {
    if (!mDragging) return;
    // Negative because the content follows the pointer: pulling it 30 to the left advances the
    // window by 30.
    const float distance = -Along(Object()->WorldToLocal(Object()->Position() + worldDelta));
    const Range limits = Limits();
    auto beyond = [&](float position) { return position - std::clamp(position, limits.first, limits.last); };
    // Where the window would be if the ends gave way fully.
    const float free = Position() + beyond(Position()) * (1 / kGive - 1) + distance;
    // With the end at 600 and the window at 640, the undamped place is 700; 50 more makes 750,
    // which shows as 660. Working from the undamped place makes the result independent of how the
    // drag is split into calls.
    Advance(free - beyond(free) * (1 - kGive) - Position());
    mDraggedThisFrame += distance;
}

void ScrollView::EndDrag() {
    if (!std::exchange(mDragging, false)) return;
    // Set before the handlers run, so that a `ScrollTo` in one of them can cancel the coasting.
    mCoasting = true;
    onDragEnd();
}

void ScrollView::Wheel(float notches) {
    if (mDragging) return;
    StopMoving();
    Advance(-notches * kWheelStep);
    KeepInBounds();
}

void ScrollView::OnLateUpdate() {
    // An offset that is already there counts as a chosen position and is not reset.
    mPlaced |= GetPanel().clipOffset != Vector2(0);
    if (!mPlaced && ContentBounds(*Object())) ResetPosition();
    const float seconds = Time::RealDelta();
    // The drag speed below divides by this time.
    if (seconds <= 0) return;
    if (mDragging) {
        const float speed = std::clamp(std::exchange(mDraggedThisFrame, 0) / seconds, -kFastestSpeed, kFastestSpeed);
        // The weight follows the time passed, so smoothing does not depend on the frame rate:
        // after 1/60 s about 0.66 of the old velocity remains. Holding still feeds in zeros, which
        // wears the fling down before release.
        mVelocity = Lerp(speed, mVelocity, std::exp(-kVelocitySmoothing * seconds));
    } else if (mCoasting) {
        Coast(seconds);
    }
}

void ScrollView::Coast(float seconds) {
    Advance(mVelocity * seconds);
    const float overshoot = Overshoot();
    // Past an end the velocity decays at 42 per second instead of 3.5.
    mVelocity *= std::exp(-(overshoot == 0 ? kFriction : 3 * kSpring) * seconds);
    mCoasting = std::abs(mVelocity) > kSlowestSpeed || std::abs(overshoot) > kCloseEnough;
    // Takes back a share of the overshoot while coasting, and the whole of it on the last step, so
    // the view rests on the limit.
    Advance(-overshoot * (mCoasting ? 1 - std::exp(-kSpring * seconds) : 1));
}

std::optional<Rect> ScrollView::BarRect() const {
    if (barColor.a <= 0) return std::nullopt;
    const Range limits = Limits();
    const float travel = limits.last - limits.first, track = WindowLength();
    if (travel <= kCloseEnough) return std::nullopt;
    // A window of 400 with 600 to travel gives 400 * 400 / 1000 = 160. The outer minimum keeps the
    // bar within a track shorter than `kShortestBar`.
    const float length = std::min(track, std::max(kShortestBar, track * track / (track + travel)));
    // The clamp holds the bar on its track during an overshoot.
    const float start = (track - length) * Clamp01((Position() - limits.first) / travel);
    const Rect window = Window();
    if (direction == Axis::Horizontal) return Rect{window.x + start, window.y, length, kBarThickness};
    return Rect{HighCorner(window).x - kBarThickness, HighCorner(window).y - start - length, kBarThickness, length};
}
