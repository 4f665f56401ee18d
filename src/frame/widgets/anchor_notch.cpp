/*
 * Works out a point on a rectangle and moves the object there. OnStart gathers the clip player,
 * the root and the camera, then runs the same OnUpdate as later frames. A container is preferred
 * to the camera, and either way PointIn picks the point from the side and the offsets.
 */
#include "frame/widgets/anchor_notch.h"

#include "platform/anim/clip_player.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/registry.h"
#include "platform/ui/panel.h"
#include "platform/ui/rect_maths.h"
#include "platform/ui/ui_root.h"

REGISTER_COMPONENT(UIAnchor_Notch);

void UIAnchor_Notch::OnStart() {
    mAnim = GetComponent<ClipPlayer>();
    mRoot = Object()->GetComponentInParents<UiRoot>();
    if (!uiCamera) uiCamera = Camera::ForLayer(Object()->Layer());
    OnUpdate();
}

void UIAnchor_Notch::OnUpdate() {
    if (mAnim && mAnim->IsEnabled() && mAnim->IsPlaying()) return;
    // A non-zero x offset is left as it is, so an inset goes in once and does not pile up frame
    // after frame.
    if (iPhoneNotch && pixelOffset.x == 0) pixelOffset.x += GetIPhoneNotch(side);

    if (container) {
        PlaceInContainer();
    } else if (uiCamera) {
        PlaceOnScreen();
    } else {
        // With neither target the component stays enabled and tries again next frame, even with
        // runOnlyOnce.
        return;
    }
    if (runOnlyOnce) SetEnabled(false);
}

UIAnchor_Notch::Area UIAnchor_Notch::ContainerArea() const {
    const Ref<SceneObject> parent = container->Parent();
    const SceneObject& space = parent ? *parent : *container;
    if (const auto widget = container->GetComponent<Widget>()) return {widget->RectIn(space), parent};
    if (const auto panel = container->GetComponent<Panel>()) {
        const Vector2 screen = mRoot ? UiRoot::ScreenSize() : Vector2(Screen::Size());
        // An unclipped panel counts as a screen-sized rectangle around its own origin: 1280 by 720
        // starts at (-640, -360).
        return {panel->Clips() ? panel->ClipRect() : RectAt(screen / -2.f, screen), container};
    }
    return {Widget::BoundsOf(*container, space).value_or(Rect{}), parent};
}

Vector2 UIAnchor_Notch::PointIn(const Rect& aRect) const {
    // With a side fraction of 0.5 and a relativeOffset of 0.1, a rectangle from -100 to 100 gives
    // -100 + 200 * 0.6 = 20, before pixelOffset.
    return LowCorner(aRect) + SizeOf(aRect) * (SideFraction(side) + relativeOffset) + pixelOffset;
}

void UIAnchor_Notch::PlaceInContainer() {
    const auto [rect, space] = ContainerArea();
    const Vector3 point(Snapped(PointIn(rect)), 0);
    const Vector3 world(Vector2(space ? space->LocalToWorld(point) : point), Object()->Position().z);
    if (world != Object()->Position()) Object()->SetPosition(world);
}

void UIAnchor_Notch::PlaceOnScreen() {
    const Ref<SceneObject> object = Object(), parent = object->Parent();
    const Vector2 point = PointIn(uiCamera->PixelRect());
    // The depth comes from the object's present position, so the move keeps its distance from the
    // camera.
    const float depth = uiCamera->WorldToScreenPoint(object->Position()).z;
    const Vector3 world = uiCamera->ScreenToWorldPoint({uiCamera->orthographic ? Snapped(point) : point, depth});

    if (uiCamera->orthographic && parent) {
        const Vector3 local = parent->WorldToLocal(world);
        const Vector3 snapped(Snapped(local), local.z);
        if (snapped != object->LocalPosition()) object->SetLocalPosition(snapped);
    } else if (world != object->Position()) {
        object->SetPosition(world);
    }
}
