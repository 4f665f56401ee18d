/*
 * Places an object on a spot of the screen or of a target widget, and can size its own widget to
 * match. This happens at creation, and again in each late update only when there is a target.
 */
#include "platform/ui/anchor.h"

#include "platform/scene/registry.h"
#include "platform/ui/rect_maths.h"
#include "platform/ui/ui_root.h"

REGISTER_COMPONENT(Anchor);

void Anchor::OnCreate() {
    Place();
}

void Anchor::OnLateUpdate() {
    if (target) Place();
}

void Anchor::Place() {
    const Ref<SceneObject> object = Object(), parent = object->Parent();
    Rect area = RectAt(UiRoot::ScreenSize() / -2.f, UiRoot::ScreenSize());
    if (target && parent) area = target->RectIn(*parent);

    const Vector2 spot = LowCorner(area) + SizeOf(area) * SideFraction(side) + offset;
    object->SetLocalPosition({spot, object->LocalPosition().z});

    const auto widget = stretch == Stretch::None ? nullptr : GetComponent<Widget>();
    if (!widget) return;
    // None has already returned, so "not Height" means Width or Both.
    if (stretch != Stretch::Height) widget->size.x = area.width + padding.x;
    if (stretch != Stretch::Width) widget->size.y = area.height + padding.y;
}
