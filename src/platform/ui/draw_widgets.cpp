/*
 * Draws the widgets and scroll bars that a camera sees, from back to front. Collect walks the
 * scene trees, and Visit hands each child a copy of its parent's surroundings: fade, clip, layer
 * and button look. The entries are then sorted, and Draw sets each one's transform and clip before
 * painting it. One static list serves every call, so Collect empties it first.
 */
#include "platform/ui/draw_widgets.h"

#include "platform/render/camera.h"
#include "platform/render/quad_batch.h"
#include "platform/scene/scenes.h"
#include "platform/ui/button.h"
#include "platform/ui/panel.h"
#include "platform/ui/placement.h"
#include "platform/ui/rect_maths.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/widget.h"

namespace {

/// What the walk down the tree carries along.
struct Surroundings {
    Placement placement;
    int panelOrder = -1;
    int layer = 0;
    std::optional<Rect> clip;
    /// A pressed button shrinks about a point of the world.
    Vector3 pressedAt{0};
    float scale = 1, grey = 0, brightness = 1;
};

/// A widget, or else a scroll view's bar.
struct Entry {
    Ref<Widget> widget;
    Ref<ScrollView> scrollView;
    Surroundings around;
    int order;

    // The panel's order keeps panels of equal depth from mixing their widgets. The entry's own
    // order is unique, so the result is settled even though the sort is not stable.
    auto SortKey() const {
        return std::tuple(around.placement.panelDepth, around.panelOrder, around.placement.depth, order);
    }
};

/// Keeps its list between frames, so that drawing does not allocate.
class DrawList {
public:
    void Collect(const Camera& camera) {
        mCamera = &camera;
        mEntries.clear();
        mVisited = 0;
        Scenes::ForEachRoot([this](SceneObject& root) { Visit(root, {}); });
        std::ranges::sort(mEntries, {}, &Entry::SortKey);
    }

    void Draw(QuadBatch& batch) const {
        for (const Entry& entry : mEntries) {
            // Runs before the widget is painted, so a colour set by the handler shows in this
            // frame; place and surroundings were already fixed by Collect.
            if (entry.widget) entry.widget->onRender();
            const Surroundings& around = entry.around;
            batch.DrawRenderersBelow(around.placement.RenderQueue());
            batch.SetTransform(Transform(around));
            batch.SetClip(around.clip);
            if (entry.widget) {
                entry.widget->Draw(batch, PaintFor(entry.widget->color, around));
            } else if (const auto bar = entry.scrollView ? entry.scrollView->BarRect() : std::nullopt) {
                batch.Fill(*bar, PaintFor(entry.scrollView->barColor, around));
            }
        }
    }

private:
    static Paint PaintFor(Color color, const Surroundings& around) {
        return {.color = color.WithAlpha(Clamp01(color.a) * around.placement.alpha),
                .grey = around.grey,
                .brightness = around.brightness};
    }

    static Matrix4 Transform(const Surroundings& around) {
        const Matrix4& world = around.placement.object->WorldMatrix();
        if (around.scale == 1) return world;
        Matrix4 shrink = glm::scale(Matrix4(1), Vector3(around.scale));
        // The translation keeps the pressed point still. With scale 0.96 and the point at x = 100
        // it is 4, so 100 stays at 96 + 4 = 100 and 150 moves to 144 + 4 = 148.
        shrink[3] = Vector4(around.pressedAt * (1 - around.scale), 1);
        return shrink * world;
    }

    // Brightness multiplies through nested buttons, whereas grey, scale and the pressed point
    // replace what came from above.
    static void TakeLook(const Button& button, Surroundings& around) {
        if (!button.IsEnabled()) {
            around.grey = button.disabledGrey;
            around.brightness *= button.disabledBrightness;
        } else if (button.IsPressed()) {
            around.pressedAt = button.Object()->Position();
            around.scale = button.pressedScale;
            around.brightness *= button.pressedBrightness;
        }
    }

    // Takes the surroundings by value, so what one object changes reaches its descendants but not
    // its siblings.
    void Visit(const SceneObject& object, Surroundings around) {
        if (!object.IsActiveInHierarchy()) return;
        around.placement = around.placement.Enter(object);
        // Skips the whole subtree, not just this object.
        if (around.placement.IsFadedOut()) return;
        const int order = mVisited++;
        // The panel is this very object, so everything below sorts under its number until another
        // panel takes over.
        if (around.placement.panel == &object) around.panelOrder = order;
        // An object on a touch-only layer is drawn by the layer it inherits from above.
        if (!Layers::IsTouchOnly(object.Layer())) around.layer = object.Layer();
        // Governs this object's own entries only; the children are visited anyway, as they may be
        // on another layer.
        const bool seen = mCamera->Sees(around.layer);

        const Panel* clipper = nullptr;
        const size_t firstOwn = mEntries.size();
        ScrollView* scrollView = nullptr;
        for (const auto& [component, kind] : object.KindedComponents()) {
            if (kind == kKindOf<Widget>) {
                auto* widget = static_cast<Widget*>(component);
                const bool shown = seen && widget->IsEnabled() && widget->Alpha() >= Placement::kFaintest;
                // The surroundings stay empty for now, because a button or panel later in the
                // component list may still change them.
                if (shown) mEntries.push_back({widget, {}, {}, mVisited++});
            } else if (kind == kKindOf<Button>) {
                TakeLook(*static_cast<const Button*>(component), around);
            } else if (kind == kKindOf<Panel>) {
                const auto* panel = static_cast<const Panel*>(component);
                if (panel->IsEnabled() && panel->Clips()) clipper = panel;
            } else if (kind == kKindOf<ScrollView> && !scrollView) {
                scrollView = static_cast<ScrollView*>(component);
            }
        }
        if (clipper && seen) {
            const Rect window = ScreenBounds(*mCamera, object, clipper->ClipRect());
            // A nested clip can only shrink: the window is cut down to what the outer clip leaves,
            // or taken whole when there is none.
            around.clip = Overlap(around.clip.value_or(window), window);
        }
        // Fills in the entries added above, now that all components have been read. It must come
        // before the children, which append entries with surroundings of their own.
        for (size_t own = firstOwn; own < mEntries.size(); ++own) mEntries[own].around = around;

        for (const auto& child : object.OwnedChildren()) Visit(*child, around);
        // Added after the children, so the higher number puts the bar over their widgets where the
        // panel and depth are the same.
        if (scrollView && seen) mEntries.push_back({{}, scrollView, around, mVisited++});
    }

    const Camera* mCamera = nullptr;
    std::vector<Entry> mEntries;
    int mVisited = 0;
};

}  // namespace

void DrawWidgets(const Camera& camera, QuadBatch& batch) {
    static DrawList list;
    list.Collect(camera);
    list.Draw(batch);
}

Rect ScreenBounds(const Camera& camera, const SceneObject& object, const Rect& local) {
    return MappedBounds(local, [&](Vector3 point) { return camera.WorldToScreenPoint(object.LocalToWorld(point)); });
}
