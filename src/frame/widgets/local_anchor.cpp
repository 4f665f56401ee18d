/*
 * Turns a side of the camera's pixel rectangle into a world point, takes that into the panel's
 * local space and moves the object there on update. Both conversions look for the camera first,
 * and without one they return the position the object already has.
 */
#include "frame/widgets/local_anchor.h"

#include "platform/render/camera.h"
#include "platform/scene/registry.h"
#include "platform/ui/panel.h"
#include "platform/ui/rect_maths.h"

REGISTER_COMPONENT(uLocalAnchor);

bool uLocalAnchor::FindCamera() {
    // A camera of the same scene is not yet enabled at this component's creation, so it is asked for again.
    if (!uiCamera) uiCamera = Camera::ForLayer(Object()->Layer());
    return static_cast<bool>(uiCamera);
}

Vector3 uLocalAnchor::AnchorToWorldPosition(Side aSide, int aiX, int aiY) {
    if (!FindCamera()) return Object()->Position();
    const Rect screen = uiCamera->PixelRect();
    // With a fraction of 0.5 on both axes, a 1920 by 1080 rectangle starting at 0,0 and an offset
    // of 10,-20 give the pixel 970,520.
    const Vector2 point = LowCorner(screen) + SizeOf(screen) * SideFraction(aSide) + Vector2(aiX, aiY);
    return uiCamera->ScreenToWorldPoint({uiCamera->orthographic ? Snapped(point) : point, 0});
}

Vector3 uLocalAnchor::AnchorToUIPosition(Side aSide, int aiX, int aiY) {
    if (!FindCamera() || !_mPanel) return Object()->LocalPosition();
    // The offset is left at 0 here because it counts in the panel's units and is added after the
    // conversion.
    const Vector3 local = _mPanel->Object()->WorldToLocal(AnchorToWorldPosition(aSide, 0, 0));
    return {Snapped(local) + Vector2(aiX, aiY), local.z};
}

void uLocalAnchor::OnUpdate() {
    Object()->SetLocalPosition(
        AnchorToUIPosition(_mAnchorType, TruncateToInt(pixelOffset.x), TruncateToInt(pixelOffset.y)));
    if (runOnlyOnce) SetEnabled(false);
}
