// The root component of a scene that is loaded into another. Whoever loads it runs its steps.
#pragma once

#include "platform/scene/component.h"

class Camera;

class uSubScene : public Component {
public:
    virtual void SetCameraActive(bool abActive);
    virtual Routine CoLoading();
    virtual void Initialize() {}
    virtual void OpenAction() {}
    virtual void CloseAction() {}
    virtual void Clear() {}
    virtual Routine CoUnLoad();

    void AddCamera(const Ref<Camera>& aCamera);

    OptionalRef<SceneObject> _TransPopup;

protected:
    std::vector<Ref<SceneObject>> _ObjCameraList;

    FIELDS(_TransPopup, _ObjCameraList);
};
