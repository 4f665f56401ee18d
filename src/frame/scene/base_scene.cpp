/*
 * Supplies scene steps that end at once, so a derived scene overrides just those it needs, and
 * boots through the main scene when no system manager exists.
 */
#include "frame/scene/base_scene.h"

#include "frame/system_manager.h"
#include "platform/render/camera.h"
#include "platform/render/camera_effects.h"
#include "platform/scene/registry.h"

REGISTER_COMPONENT(uBaseScene);

void uBaseScene::OnCreate() {
    if (sMGRSystem::Check()) return;
    SetEnabled(false);
    Scenes::Load(DF_SCENE_NAME::MAIN);
}

Routine uBaseScene::CoLoading() {
    co_return;
}

Routine uBaseScene::CoOpenAction() {
    co_return;
}

Routine uBaseScene::CoUpdate() {
    co_return;
}

Routine uBaseScene::CoCloseAction() {
    co_return;
}

Routine uBaseScene::CoFinalize() {
    co_return;
}

void uBaseScene::InitBlur() {
    // Searches until a blur has been found and then keeps the result. While none is known,
    // `_mCamera` is overwritten too, even one that was set before.
    if (_TransPopup && !_mBlurEffect) {
        _mCamera = _TransPopup->GetComponentInChildren<Camera>(Search::WithInactive);
        _mBlurEffect = _TransPopup->GetComponentInChildren<BlurEffect>(Search::WithInactive);
    }
    Debug::Log("InitBlur  _mBlurEffect : " + (_mBlurEffect ? _mBlurEffect->Name() : ""));
}

void uBaseScene::EnableBlurEffect(bool abEnable) {
    if (_mBlurEffect) _mBlurEffect->SetEnabled(abEnable);
}

void uBaseScene::SetActiveCamera(bool abActive) {
    if (_mCamera) _mCamera->SetActive(abActive);
}
