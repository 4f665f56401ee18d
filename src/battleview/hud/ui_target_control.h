// A board object that stays behind an element of the interface, so that effects can fly to it.
#pragma once

#include "platform/scene/component.h"

class Camera;

class uUITargetControl : public Component {
public:
    void Initialize(const Ref<Camera>& aUICamera, const Ref<Camera>& a3DCamera);
    void Clear() { mCoTransUpdate.Stop(); }

private:
    Routine CoTransUpdate();

    Ref<SceneObject> _TransTarget;
    float _fCameraDist = 10;

    Ref<Camera> mUICamera, m3DCamera;
    RoutineHandle mCoTransUpdate;

    FIELDS(_TransTarget, _fCameraDist);
};
