// Follows one press of the pointer on a panel, for swipes and drags. Positions are the interface camera's world.
#pragma once

#include "platform/scene/component.h"

class EventTrigger;

/// Where the pointer is, as the camera of that object's layer sees it. z is 0.
Vector3 PointerWorldPosition(const SceneObject& aObject);
bool IsPinching();

class PanelTouchManager {
public:
    virtual void OnPressEvent() = 0;
    /// Each frame of the press, moved or not.
    virtual void OnDragEvent() = 0;
    virtual void OnReleaseEvent() = 0;

protected:
    ~PanelTouchManager() = default;
};

class uDeckPanelTouchEvent : public Tracked {
public:
    /// Takes only those of the trigger's events that nobody listens to yet.
    void Init(Ref<PanelTouchManager> aManager, const Ref<EventTrigger>& aTrigger);
    void OnPress();
    void OnUpdate();
    void OnRelease();

    Vector3 StartMouse = kZero, LastMouse = kZero;
    float MoveDeltaX = 0, MoveDeltaY = 0;
    /// Seconds held.
    float TimeDelta = 0;
    bool bPress = false;

private:
    Ref<PanelTouchManager> _mManager;
    Ref<SceneObject> mObject;
};
