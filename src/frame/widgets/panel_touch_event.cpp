/*
 * Passes a trigger's press, update and release events on to a manager, storing the pointer's
 * positions, movement and time for it to read. Updates count only between a press and its release.
 */
#include "frame/widgets/panel_touch_event.h"

#include "platform/render/camera.h"
#include "platform/scene/game_time.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/input.h"

namespace {

void ListenIfFree(HandlerList& aEvent, Action aListener) {
    // A listener already there is kept, so a second `Init` on the same trigger adds nothing.
    if (aEvent.IsEmpty()) aEvent.Add(std::move(aListener));
}

}  // namespace

Vector3 PointerWorldPosition(const SceneObject& aObject) {
    const Ref<Camera> camera = Camera::ForLayer(aObject.Layer());
    return camera ? Vector3(Vector2(camera->ScreenToWorldPoint({Input::PointerPosition(), 0})), 0) : kZero;
}

bool IsPinching() {
    return Input::TouchCount() > 1;
}

void uDeckPanelTouchEvent::Init(Ref<PanelTouchManager> aManager, const Ref<EventTrigger>& aTrigger) {
    _mManager = std::move(aManager);
    mObject = aTrigger->Object();
    ListenIfFree(aTrigger->onPress, {this, &uDeckPanelTouchEvent::OnPress});
    ListenIfFree(aTrigger->onRelease, {this, &uDeckPanelTouchEvent::OnRelease});
    ListenIfFree(aTrigger->onUpdate, {this, &uDeckPanelTouchEvent::OnUpdate});
}

void uDeckPanelTouchEvent::OnPress() {
    bPress = true;
    StartMouse = LastMouse = PointerWorldPosition(*mObject);
    _mManager->OnPressEvent();
}

void uDeckPanelTouchEvent::OnUpdate() {
    // While a second finger is down, time and movement stand still and the manager hears nothing.
    // Afterwards the drag goes on from the same `StartMouse`.
    if (!bPress || IsPinching()) return;
    TimeDelta += Time::Delta();
    LastMouse = PointerWorldPosition(*mObject);
    MoveDeltaX = LastMouse.x - StartMouse.x;
    MoveDeltaY = LastMouse.y - StartMouse.y;
    _mManager->OnDragEvent();
}

void uDeckPanelTouchEvent::OnRelease() {
    bPress = false;
    _mManager->OnReleaseEvent();
    // Cleared only after the manager's release call, which can still read where the press began
    // and how long it lasted.
    StartMouse = LastMouse = kZero;
    TimeDelta = 0;
}
