/*
 * Converts screen pixels to interface units and fits the root's scale and camera to the manual
 * size.
 */
#include "platform/ui/ui_root.h"

#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/registry.h"

REGISTER_COMPONENT(UiRoot);

Vector2 UiRoot::ScreenSize() {
    return Vector2(Screen::Size()) * PixelSizeAdjustment();
}

float UiRoot::PixelSizeAdjustment() {
    const Vector2 ratio = kDesignSize / Vector2(Screen::Size());
    // The larger ratio lets both sides fit: 1280x1024 gives 1.5, hence 1920x1536 units.
    return std::max(ratio.x, ratio.y);
}

void UiRoot::OnCreate() {
    Object()->SetLocalScale(Vector3(2 / manualHeight));
    if (camera) camera->orthographicSize = std::max(1.f, manualWidth / manualHeight / Screen::Aspect());
}
