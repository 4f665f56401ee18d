/*
 * Every frame, turns the element's position into a screen point with the interface camera and back
 * into a world point with the board camera, then moves it _fCameraDist along that camera's view.
 */
#include "battleview/hud/ui_target_control.h"

#include "platform/render/camera.h"
#include "platform/scene/registry.h"

REGISTER_COMPONENT(uUITargetControl);

void uUITargetControl::Initialize(const Ref<Camera>& aUICamera, const Ref<Camera>& a3DCamera) {
    mUICamera = aUICamera;
    m3DCamera = a3DCamera;
    Clear();
    mCoTransUpdate = StartRoutine(CoTransUpdate());
}

Routine uUITargetControl::CoTransUpdate() {
    while (_TransTarget && mUICamera && m3DCamera) {
        const Vector3 behind = m3DCamera->ScreenToWorldPoint(mUICamera->WorldToScreenPoint(_TransTarget->Position()));
        Object()->SetPosition(behind + m3DCamera->Object()->Forward() * _fCameraDist);
        co_await NextFrame();
    }
}
