#include "platform/ui/screen_items.h"

#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/ui/draw_widgets.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/placement.h"
#include "platform/ui/rect_maths.h"
#include "platform/ui/shown_text.h"
#include "platform/ui/ui_camera.h"

namespace {

/// The last one to draw it, as that is the picture that stays.
const Camera* CameraOf(const SceneObject& object) {
    const Camera* found = nullptr;
    for (const Camera* camera : Camera::All()) {
        if (camera->Sees(object.Layer())) found = camera;
    }
    return found;
}

const Label* ReadableLabel(const SceneObject& object) {
    const Label* label = EnabledComponent<Label>(object);
    return label && !label->Text().empty() && label->FinalAlpha() >= Placement::kFaintest ? label : nullptr;
}

/// A text that a component draws by other means than a label, such as a number of digit sprites.
std::string DrawnText(const SceneObject& object) {
    for (const auto& component : object.OwnedComponents()) {
        const auto* shows = dynamic_cast<const ShowsText*>(component.get());
        if (shows && component->IsEnabled()) return shows->ShownText();
    }
    return {};
}

std::string FirstText(const SceneObject& object) {
    if (const Label* label = ReadableLabel(object)) return label->PlainText();
    if (std::string text = DrawnText(object); !text.empty()) return text;
    for (const auto& child : object.OwnedChildren()) {
        if (!child->IsActiveSelf() || EnabledComponent<Collider>(*child)) continue;
        if (std::string text = FirstText(*child); !text.empty()) return text;
    }
    return {};
}

std::optional<Rect> ColliderBounds(const Camera& camera, const Collider& collider) {
    const Vector3 size = collider.Size(), center = collider.Center();
    if (size == kZero || camera.WorldToScreenPoint(collider.Object()->LocalToWorld(center)).z < camera.nearClip)
        return {};
    auto face = [&](float z) {
        return MappedBounds(RectAt(center - size / 2.f, size), [&](Vector3 point) {
            return camera.WorldToScreenPoint(collider.Object()->LocalToWorld({point.x, point.y, z}));
        });
    };
    return Enclosing(face(center.z - size.z / 2), face(center.z + size.z / 2));
}

std::optional<Rect> UnclippedBounds(const Camera& camera, const SceneObject& object) {
    if (const Collider* collider = EnabledComponent<Collider>(object)) return ColliderBounds(camera, *collider);
    if (Placement::Of(object).alphaBelow < Placement::kFaintest) return {};
    if (const Label* label = ReadableLabel(object)) return ScreenBounds(camera, object, label->PrintedRect());
    if (const Widget* widget = EnabledComponent<Widget>(object); widget && HasArea(widget->LocalRect()))
        return ScreenBounds(camera, object, widget->LocalRect());
    if (const auto bounds = Widget::BoundsOf(object, object)) return ScreenBounds(camera, object, *bounds);
    return {};
}

bool IsReached(const SceneObject& object, Vector2 screen) {
    const Ref<SceneObject> hit = ObjectAtPoint(screen);
    if (!hit) return false;
    if (object.GetComponent<Collider>()) return hit.Get() == &object;
    if (object.IsUnder(*hit) || hit->IsUnder(object)) return true;
    // A caption beside the sprite that takes its taps.
    return hit->Parent() == object.Parent() && Placement::Of(*hit).IsBehind(Placement::Of(object));
}

void AddItems(const SceneObject& object, std::vector<ScreenItem>& items) {
    if (!object.IsActiveInHierarchy()) return;
    if (ReadableLabel(object) || EnabledComponent<Collider>(object) || !DrawnText(object).empty()) {
        if (auto item = DescribeOnScreen(object)) items.push_back(std::move(*item));
    }
    for (const auto& child : object.OwnedChildren()) AddItems(*child, items);
}

}  // namespace

std::vector<ScreenItem> ListScreenItems() {
    std::vector<ScreenItem> items;
    Scenes::ForEachRoot([&](SceneObject& root) { AddItems(root, items); });
    return items;
}

std::optional<ScreenItem> DescribeOnScreen(const SceneObject& object) {
    const Camera* camera = CameraOf(object);
    if (!camera || !object.IsActiveInHierarchy() || Placement::Of(object).IsFadedOut()) return {};
    const auto bounds = UnclippedBounds(*camera, object);
    if (!bounds) return {};

    Rect rect = Overlap(*bounds, camera->PixelRect());
    for (const SceneObject* above = &object; above; above = above->Parent().Get()) {
        const Panel* panel = EnabledComponent<Panel>(*above);
        if (panel && panel->Clips()) rect = Overlap(rect, ScreenBounds(*camera, *above, panel->ClipRect()));
    }
    if (!HasArea(rect)) return {};
    return ScreenItem{const_cast<SceneObject*>(&object), rect, FirstText(object), IsReached(object, rect.Centre())};
}

Ref<SceneObject> ObjectAtPoint(Vector2 screen) {
    RaycastHit hit = UiCamera::HitTest(screen);
    const auto cameras = Camera::All();
    for (auto camera = cameras.rbegin(); !hit && camera != cameras.rend(); ++camera) {
        if (!(*camera)->GetComponent<UiCamera>() && (*camera)->PixelRect().Contains(screen))
            hit = Collider::Raycast(**camera, screen);
    }
    return hit ? hit.collider->Object() : nullptr;
}
