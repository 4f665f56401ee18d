/*
 * Turns the pointer's state into messages for the objects under it. `DispatchInput` finds the
 * frontmost hit, then starts, continues or ends the one touch kept in `state`. A touch begins as a
 * press and becomes a drag once it strays far enough; from then on it may also move a scroll view.
 * Selection, listeners and the last hit are shared by all cameras.
 */
#include "platform/ui/ui_camera.h"

#include "platform/render/camera.h"
#include "platform/scene/registry.h"
#include "platform/ui/button.h"
#include "platform/ui/input.h"
#include "platform/ui/placement.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_root.h"

REGISTER_COMPONENT(UiCamera);

namespace {

/// In interface units: a press that strays further is a drag.
constexpr float kDragThreshold = 18;

/// One press of the pointer, up to its release.
struct Touch {
    Ref<SceneObject> pressed, over;
    Ref<Camera> camera;
    Ref<ScrollView> scrollView;
    /// Follows the pointer once the touch is a drag.
    Vector2 position{0};
    bool dragging = false;
};

struct State {
    std::optional<Touch> touch;
    RaycastHit lastHit;
    Ref<SceneObject> selected;
    CallbackList<Ref<SceneObject>, bool> pressListener;
    CallbackList<Ref<SceneObject>> clickListener;
} state;

// Filled by `OnEnable` and emptied by `OnDisable`; the hit search goes through `Camera::All`
// instead.
std::vector<UiCamera*> enabledCameras;

void Tell(const Ref<SceneObject>& object, std::string_view message, const HandlerArgs& args = {}) {
    if (object) object->Send(message, args);
}

Ref<SceneObject> ObjectOf(const RaycastHit& hit) {
    return hit ? hit.collider->Object() : nullptr;
}

// Goes through the cameras from last to first. One that hits nothing lets the search go on to
// those before it.
std::pair<RaycastHit, Ref<Camera>> FindHit(Vector2 screen) {
    const auto cameras = Camera::All();
    for (auto next = cameras.rbegin(); next != cameras.rend(); ++next) {
        Camera& camera = **next;
        const UiCamera* events = EnabledComponent<UiCamera>(*camera.Object());
        if (!events || !camera.PixelRect().Contains(screen)) continue;
        const uint32_t layers = events->eventMask & camera.cullingMask;
        if (const auto hit = Collider::RaycastFrontmost(camera.ScreenPointToRay(screen), layers)) return {hit, camera};
    }
    return {};
}

/// The nearest one above that goes the way of `movement`; a zero movement suits any.
Ref<ScrollView> ScrollViewFor(const Ref<SceneObject>& object, Vector2 movement) {
    const Axis axis = std::abs(movement.x) > std::abs(movement.y) ? Axis::Horizontal : Axis::Vertical;
    Ref<ScrollView> nearest;
    for (Ref<SceneObject> above = object; above; above = above->Parent()) {
        ScrollView* view = EnabledComponent<ScrollView>(*above);
        if (view && (movement == Vector2(0) || view->direction == axis)) return view;
        // The fallback when no view goes that way: a sideways drag in a lone vertical view still
        // gets that view.
        if (!nearest) nearest = view;
    }
    return nearest;
}

void Press(const Ref<SceneObject>& object, const Ref<Camera>& camera) {
    // A press on nothing starts a touch too, with a null object, so the listener hears of it and
    // the selection is cleared.
    state.touch = Touch{object, object, camera, {}, Input::PointerPosition()};
    if (const auto view = ScrollViewFor(object, {0, 0})) view->StopMoving();
    UiCamera::Select(object);
    state.pressListener(object, true);
    Tell(object, "OnPress", {true});
}

void BeginDrag(Touch& touch, Vector2 movement) {
    touch.dragging = true;
    Tell(touch.pressed, "OnDragStart");
    // A slider uses the drag for itself, so the view around it must stay still.
    if (touch.pressed && !touch.pressed->GetComponent<Slider>())
        touch.scrollView = ScrollViewFor(touch.pressed, movement);
    if (touch.scrollView) touch.scrollView->BeginDrag();
}

void Hold(Touch& touch, const Ref<SceneObject>& under) {
    const Vector2 from = touch.position, to = Input::PointerPosition(), movement = to - from;
    if (!touch.dragging) {
        // The position stays at the press until this is passed, so slow movement adds up and the
        // first drag step covers the whole way. At 0.5 units per pixel, 30 pixels are 15 units and
        // still a press.
        if (glm::length(movement) * UiRoot::PixelSizeAdjustment() <= kDragThreshold) return;
        BeginDrag(touch, movement);
    }
    if (under != touch.over) {
        Tell(std::exchange(touch.over, under), "OnDragOut", {touch.pressed});
        Tell(under, "OnDragOver", {touch.pressed});
    }
    // Comes after the check of what lies below, since that can change under a pointer that stands
    // still.
    if (from == to) return;
    touch.position = to;
    Tell(touch.pressed, "OnDrag", {movement});
    if (touch.scrollView && touch.camera)
        touch.scrollView->Drag(touch.camera->ScreenToWorldPoint({to, 0}) - touch.camera->ScreenToWorldPoint({from, 0}));
}

void Release(const Touch& touch, const Ref<SceneObject>& under) {
    // A finger that slips about on a button still means that button.
    const bool steady = !touch.dragging || (under && !touch.scrollView && under->GetComponent<Button>());
    if (touch.dragging) {
        Tell(touch.over, "OnDragOut", {touch.pressed});
        Tell(touch.pressed, "OnDragEnd");
        if (touch.scrollView) touch.scrollView->EndDrag();
    }
    state.pressListener(touch.pressed, false);
    Tell(touch.pressed, "OnPress", {false});
    // A click needs the release on the object that was pressed. A drag that took hold of a scroll
    // view never ends in one.
    if (!steady || !under || under != touch.pressed) return;
    state.clickListener(under);
    Tell(under, "OnClick");
}

}  // namespace

std::span<UiCamera* const> UiCamera::All() {
    return enabledCameras;
}
RaycastHit UiCamera::HitTest(Vector2 screen) {
    return FindHit(screen).first;
}
const RaycastHit& UiCamera::LastHit() {
    return state.lastHit;
}
Ref<SceneObject> UiCamera::PressedObject() {
    return state.touch ? state.touch->pressed : nullptr;
}
Ref<SceneObject> UiCamera::SelectedObject() {
    return state.selected;
}

void UiCamera::Select(Ref<SceneObject> object) {
    if (object == state.selected) return;
    Tell(std::exchange(state.selected, object), "OnSelect", {false});
    // The handler of the deselected object may select something else; then this object is no
    // longer the selected one and is not told that it is.
    if (object == state.selected) Tell(object, "OnSelect", {true});
}

void UiCamera::SetPressListener(Callback<void(Ref<SceneObject>, bool)> listener) {
    // Clearing first leaves one listener at a time.
    state.pressListener.Clear();
    state.pressListener.Add(std::move(listener));
}

void UiCamera::SetClickListener(Callback<void(Ref<SceneObject>)> listener) {
    state.clickListener.Clear();
    state.clickListener.Add(std::move(listener));
}

void UiCamera::DispatchInput() {
    const bool moved = Input::PointerDelta() != Vector2(0);
    // An idle pointer keeps the last hit as it was. During a touch the search runs even without
    // movement.
    if (!state.touch && !Input::PointerPressed() && !moved && Input::WheelDelta() == 0) return;

    const auto [hit, camera] = FindHit(Input::PointerPosition());
    state.lastHit = hit;
    const Ref<SceneObject> under = ObjectOf(hit);
    if (Input::PointerPressed()) {
        Press(under, camera);
    } else if (state.touch) {
        Hold(*state.touch, under);
        // `Hold` runs first so that the last movement still counts. The touch is taken out of
        // `state` before the messages go out, so `PressedObject` is already null in their
        // handlers. A press that is over within one call is released in the next.
        if (!Input::PointerHeld()) Release(*std::exchange(state.touch, std::nullopt), under);
    }
    if (Input::WheelDelta() == 0) return;
    if (const auto view = ScrollViewFor(under, {0, 0})) view->Wheel(Input::WheelDelta());
}

void UiCamera::Reset() {
    // Drops touch, selection and listeners without sending messages; the list of enabled cameras
    // stays.
    state = {};
}

Ref<Camera> UiCamera::GetCamera() const {
    return GetComponent<Camera>();
}

void UiCamera::OnEnable() {
    enabledCameras.push_back(this);
}

void UiCamera::OnDisable() {
    std::erase(enabledCameras, this);
}
