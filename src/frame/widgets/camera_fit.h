// Widens cameras on screens that are narrower than the picture was made for.
#pragma once

#include "platform/scene/component.h"

class Camera;

/// Keeps the whole width of the interface in view of the camera on its object. It acts once, at its start.
class uCamCrossAspectAdapter : public Component {
public:
    void OnStart() override;
};

/// Keeps the width of a 16:9 picture in view of an orthographic camera.
class uCamSimpleController : public Component {
public:
    void OnCreate() override;

private:
    OptionalRef<Camera> mCamera;
    OptionalRef<SceneObject> mTransLookAt, mTransPivot;

    FIELDS(mCamera, mTransLookAt, mTransPivot);
};
