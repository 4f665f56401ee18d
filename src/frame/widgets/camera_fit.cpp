/*
 * Enlarges a camera's vertical extent on a narrow screen by design aspect over actual aspect,
 * which keeps the horizontal extent. Both components end in the helpers below: one takes the
 * design aspect from the first UiRoot found, the other assumes 16:9.
 */
#include "frame/widgets/camera_fit.h"

#include "frame/log/debug.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/registry.h"
#include "platform/scene/scenes.h"
#include "platform/ui/ui_root.h"

REGISTER_COMPONENT(uCamCrossAspectAdapter);
REGISTER_COMPONENT(uCamSimpleController);

namespace {

// A 16:9 design on a 4:3 screen gives a factor of 1.78 / 1.33 = 1.33, and wider screens get 1. The
// size is multiplied in place, so a second call would widen it again.
void WidenOrthographic(Camera& aCamera, float afDesignAspect) {
    aCamera.orthographicSize *= std::max(1.f, afDesignAspect / Screen::Aspect());
}

void WidenPerspective(Camera& aCamera, float afDesignAspect) {
    if (aCamera.Aspect() > afDesignAspect) return;
    // The tangent of the half angle scales with the height, not the angle itself: 60 degrees at
    // 4:3 for a 16:9 design becomes 0.577 / 0.75 = 0.77, about 75 degrees in all.
    const float halfHeight = std::tan(glm::radians(aCamera.fieldOfView) / 2) / (aCamera.Aspect() / afDesignAspect);
    aCamera.fieldOfView = glm::degrees(2 * std::atan(halfHeight));
}

}  // namespace

void uCamCrossAspectAdapter::OnStart() {
    const auto camera = GetComponent<Camera>();
    if (!camera) return Debug::LogError("!! Cannot found UICamera");
    Debug::LogWarning(camera->orthographic ? "@@ UICam is Orthographic" : "@@ UICam is perspective");

    const auto roots = Scenes::FindComponents<UiRoot>();
    if (roots.empty()) return Debug::LogError("!! Cannot found UIRoot ");
    if (roots.size() > 1) Debug::LogWarning("@@ Multiple UI Root is not regular");

    const float designAspect = roots[0]->manualWidth / roots[0]->manualHeight;
    if (camera->orthographic) return WidenOrthographic(*camera, designAspect);
    WidenPerspective(*camera, designAspect);
}

void uCamSimpleController::OnCreate() {
    if (mCamera) WidenOrthographic(*mCamera, 16.f / 9);
}
