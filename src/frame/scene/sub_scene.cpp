/*
 * Supplies empty loading steps and switches a list of camera objects on or off together.
 */
#include "frame/scene/sub_scene.h"

#include "platform/render/camera.h"
#include "platform/scene/registry.h"

REGISTER_COMPONENT(uSubScene);

void uSubScene::SetCameraActive(bool abActive) {
    for (const auto& camera : _ObjCameraList) {
        // Entries may have gone empty, so each is checked.
        if (camera) camera->SetActive(abActive);
    }
}

Routine uSubScene::CoLoading() {
    co_return;
}

Routine uSubScene::CoUnLoad() {
    co_return;
}

void uSubScene::AddCamera(const Ref<Camera>& aCamera) {
    _ObjCameraList.push_back(aCamera->Object());
}
