/*
 * Turns the trigger's events for one deck slot into calls on the manager, and keeps the pointer
 * position and the time held up to date. Init must run first, as it supplies the manager and the
 * object used to place the pointer.
 */
#include "lobby/deck/deck_touch.h"

#include "platform/scene/game_time.h"
#include "platform/ui/event_trigger.h"

void uDeckSlotTouchEvent::Init(Ref<SlotTouchManager> aManager, const Ref<EventTrigger>& aTrigger) {
    _mManager = std::move(aManager);
    mObject = aTrigger->Object();
    aTrigger->onPress.Add(Action{this, &uDeckSlotTouchEvent::OnPress});
    aTrigger->onRelease.Add(Action{this, &uDeckSlotTouchEvent::OnRelease});
    aTrigger->onUpdate.Add(Action{this, &uDeckSlotTouchEvent::OnUpdate});
    aTrigger->onDragOut.Add(Action{this, &uDeckSlotTouchEvent::OnDragOut});
}

void uDeckSlotTouchEvent::OnPress() {
    bPress = true;
    LastMouse = PointerWorldPosition(*mObject);
    _mManager->OnPressEvent();
}

void uDeckSlotTouchEvent::OnUpdate() {
    // While pinching, neither time nor position advances and no drag is reported.
    if (!bPress || IsPinching()) return;
    TimeDelta += Time::Delta();
    LastMouse = PointerWorldPosition(*mObject);
    _mManager->OnDragEvent();
}

void uDeckSlotTouchEvent::OnRelease() {
    bPress = false;
    // The manager is told before the reset, so it can still read the last position and the seconds
    // held.
    _mManager->OnReleaseEvent();
    LastMouse = kZero;
    TimeDelta = 0;
}
