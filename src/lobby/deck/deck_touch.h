// Follows one press of the pointer on a deck slot. Positions are the interface camera's world.
#pragma once

#include "frame/widgets/panel_touch_event.h"

class SlotTouchManager {
public:
    virtual void OnPressEvent() = 0;
    virtual void OnDragEvent() = 0;
    virtual void OnDragOutEvent() = 0;
    virtual void OnReleaseEvent() = 0;

protected:
    ~SlotTouchManager() = default;
};

class uDeckSlotTouchEvent : public Tracked {
public:
    void Init(Ref<SlotTouchManager> aManager, const Ref<EventTrigger>& aTrigger);
    void OnPress();
    void OnUpdate();
    void OnRelease();
    void OnDragOut() { _mManager->OnDragOutEvent(); }

    Vector3 LastMouse = kZero;
    /// Seconds held.
    float TimeDelta = 0;
    bool bPress = false;

private:
    Ref<SlotTouchManager> _mManager;
    Ref<SceneObject> mObject;
};
