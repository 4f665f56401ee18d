/*
 * Lists what can be read or tapped on the screen by walking the tree under each root. A first pass
 * marks the subtrees that hold glyph sprites and nothing else of interest; a second adds items for
 * labels, colliders, drawn texts and those marked subtrees. `DescribeOnScreen` does the geometry
 * for one object: it finds the camera, takes the bounds, cuts them by the screen and the panels
 * above, and probes the centre of what is left.
 */
#include "platform/ui/screen_items.h"

#include <unordered_set>

#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/ui/draw_widgets.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/placement.h"
#include "platform/ui/rect_maths.h"
#include "platform/ui/shown_text.h"
#include "platform/ui/sprite.h"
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

// Null also for a label that is empty or too faint to see, so callers can take any result as text
// on show.
const Label* ReadableLabel(const SceneObject& object) {
    const Label* label = EnabledComponent<Label>(object);
    return label && !label->Text().empty() && label->FinalAlpha() >= Placement::kFaintest ? label : nullptr;
}

// Casts across from the component, so it finds any component type that also implements
// `ShowsText`.
const ShowsText* TextShower(const SceneObject& object) {
    for (const auto& component : object.OwnedComponents()) {
        const auto* shows = dynamic_cast<const ShowsText*>(component.get());
        if (shows && component->IsEnabled()) return shows;
    }
    return nullptr;
}

/// A text that a component draws by other means than a label, such as a number of digit sprites.
std::string DrawnText(const SceneObject& object) {
    const ShowsText* shows = TextShower(object);
    return shows ? shows->ShownText() : std::string();
}

/// What a sprite's picture reads as when it is a glyph, such as a digit; empty for any other picture.
std::string GlyphOf(const SceneObject& object) {
    const Sprite* sprite = EnabledComponent<Sprite>(object);
    if (!sprite || sprite->FinalAlpha() < Placement::kFaintest) return {};
    const ImagePtr& image = sprite->GetImage();
    return image ? image->Reads() : std::string();
}

/// Objects whose active tree holds sprites that read as glyphs and nothing else that can be read or touched.
using GlyphRuns = std::unordered_set<const SceneObject*>;

struct GlyphScan {
    bool glyphs = false;
    bool others = false;
};

// Goes on into the children after `others` is set, because a run may lie further down: in a button
// with a collider and a child that holds digits, the child is a run and the button is not. An
// inactive object counts as neither, and its children are not visited.
GlyphScan FindGlyphRuns(const SceneObject& object, GlyphRuns& runs) {
    GlyphScan scan;
    if (!object.IsActiveSelf()) return scan;
    if (ReadableLabel(object) || EnabledComponent<Collider>(object) || TextShower(object)) scan.others = true;
    scan.glyphs = !GlyphOf(object).empty();
    for (const auto& child : object.OwnedChildren()) {
        const GlyphScan below = FindGlyphRuns(*child, runs);
        scan.glyphs = scan.glyphs || below.glyphs;
        scan.others = scan.others || below.others;
    }
    // Glyphs within a run are inserted too; `AddItems` meets the outermost object first and stops
    // there.
    if (scan.glyphs && !scan.others) runs.insert(&object);
    return scan;
}

void CollectGlyphs(const SceneObject& object, std::vector<const SceneObject*>& glyphs) {
    if (!object.IsActiveSelf()) return;
    if (!GlyphOf(object).empty()) glyphs.push_back(&object);
    for (const auto& child : object.OwnedChildren()) CollectGlyphs(*child, glyphs);
}

// Depth first, with an object's own text before that of its children. A child with an enabled
// collider is passed over, since its text belongs to that separate item.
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
    // A centre nearer than the near plane, or behind the camera, has no useful projection, so such
    // a collider has no bounds.
    if (size == kZero || camera.WorldToScreenPoint(collider.Object()->LocalToWorld(center)).z < camera.nearClip)
        return {};
    // Projects the rectangle of the box at one depth. The near and far faces together take in all
    // eight corners, which matters when the box is turned or seen in perspective.
    auto face = [&](float z) {
        return MappedBounds(RectAt(center - size / 2.f, size), [&](Vector3 point) {
            return camera.WorldToScreenPoint(collider.Object()->LocalToWorld({point.x, point.y, z}));
        });
    };
    return Enclosing(face(center.z - size.z / 2), face(center.z + size.z / 2));
}

std::optional<Rect> UnclippedBounds(const Camera& camera, const SceneObject& object) {
    // Comes before the alpha test, so a collider whose own widget is transparent still has bounds.
    // `DescribeOnScreen` has by then tested the alpha without that widget.
    if (const Collider* collider = EnabledComponent<Collider>(object)) return ColliderBounds(camera, *collider);
    if (Placement::Of(object).alphaBelow < Placement::kFaintest) return {};
    // The letters rather than the widget's box, so that the probed centre lies within the printed
    // text.
    if (const Label* label = ReadableLabel(object)) return ScreenBounds(camera, object, label->PrintedRect());
    if (const Widget* widget = EnabledComponent<Widget>(object); widget && HasArea(widget->LocalRect()))
        return ScreenBounds(camera, object, widget->LocalRect());
    // A bare holder has no shape of its own and takes the bounds of the widgets under it.
    if (const auto bounds = Widget::BoundsOf(object, object)) return ScreenBounds(camera, object, *bounds);
    return {};
}

bool IsReached(const SceneObject& object, Vector2 screen) {
    const Ref<SceneObject> hit = ObjectAtPoint(screen);
    if (!hit) return false;
    // An object with a collider has to be hit itself; anything in front of it makes the answer
    // false.
    if (object.GetComponent<Collider>()) return hit.Get() == &object;
    // Without a collider, it is enough that the tap lands on something above or below it in the
    // tree, such as the button around a label.
    if (object.IsUnder(*hit) || hit->IsUnder(object)) return true;
    // A caption beside the sprite that takes its taps.
    return hit->Parent() == object.Parent() && Placement::Of(*hit).IsBehind(Placement::Of(object));
}

/// The glyphs in view, read from left to right, as one item over the object that holds them all.
std::optional<ScreenItem> DescribeGlyphs(const SceneObject& holder) {
    std::vector<const SceneObject*> glyphs;
    CollectGlyphs(holder, glyphs);
    std::vector<std::pair<float, std::string>> shown;
    for (const SceneObject* glyph : glyphs) {
        // Glyphs that are clipped away or faded out give no item here and so drop out of the text.
        if (const auto item = DescribeOnScreen(*glyph)) shown.emplace_back(item->rect.x, GlyphOf(*glyph));
    }
    if (shown.empty()) return {};
    // Glyphs 3, 1 and 2 with left edges at 40, 10 and 25 read as 123. Those at the same edge stay
    // in tree order.
    std::ranges::stable_sort(shown, {}, &std::pair<float, std::string>::first);
    auto item = DescribeOnScreen(holder);
    if (!item) return {};
    item->text.clear();
    for (const auto& [x, glyph] : shown) item->text += glyph;
    return item;
}

void AddItems(const SceneObject& object, const GlyphRuns& runs, std::vector<ScreenItem>& items) {
    if (!object.IsActiveInHierarchy()) return;
    // Sprites that read as glyphs, with nothing else to read among them, are one text: a number drawn in digits.
    if (runs.contains(&object)) {
        if (auto item = DescribeGlyphs(object)) items.push_back(std::move(*item));
        // The run stands for its whole subtree, so its glyphs are not listed one by one.
        return;
    }
    if (ReadableLabel(object) || EnabledComponent<Collider>(object) || !DrawnText(object).empty()) {
        if (auto item = DescribeOnScreen(object)) items.push_back(std::move(*item));
    }
    // What such a component draws is its text already, so its own digits are not read again.
    if (TextShower(object)) return;
    for (const auto& child : object.OwnedChildren()) AddItems(*child, runs, items);
}

}  // namespace

std::vector<ScreenItem> ListScreenItems() {
    std::vector<ScreenItem> items;
    Scenes::ForEachRoot([&](SceneObject& root) {
        GlyphRuns runs;
        FindGlyphRuns(root, runs);
        AddItems(root, runs, items);
    });
    return items;
}

std::optional<ScreenItem> DescribeOnScreen(const SceneObject& object) {
    const Camera* camera = CameraOf(object);
    // `IsFadedOut` leaves out the alpha of the object's own widgets; `UnclippedBounds` looks at
    // that where it matters.
    if (!camera || !object.IsActiveInHierarchy() || Placement::Of(object).IsFadedOut()) return {};
    const auto bounds = UnclippedBounds(*camera, object);
    if (!bounds) return {};

    Rect rect = Overlap(*bounds, camera->PixelRect());
    // Starts with the object itself, whose own panel clips it as well. A label from x 100 to 300
    // in a window that begins at 200 keeps 200 to 300 and is probed at 250, not at its hidden
    // middle.
    for (const SceneObject* above = &object; above; above = above->Parent().Get()) {
        const Panel* panel = EnabledComponent<Panel>(*above);
        if (panel && panel->Clips()) rect = Overlap(rect, ScreenBounds(*camera, *above, panel->ClipRect()));
    }
    if (!HasArea(rect)) return {};
    return ScreenItem{const_cast<SceneObject*>(&object), rect, FirstText(object), IsReached(object, rect.Centre())};
}

// The interface is asked first. The cameras then follow from last to first, as the last one draws
// on top, and those with a `UiCamera` are left out because `HitTest` stands for them.
Ref<SceneObject> ObjectAtPoint(Vector2 screen) {
    RaycastHit hit = UiCamera::HitTest(screen);
    const auto cameras = Camera::All();
    for (auto camera = cameras.rbegin(); !hit && camera != cameras.rend(); ++camera) {
        if (!(*camera)->GetComponent<UiCamera>() && (*camera)->PixelRect().Contains(screen))
            hit = Collider::Raycast(**camera, screen);
    }
    return hit ? hit.collider->Object() : nullptr;
}
