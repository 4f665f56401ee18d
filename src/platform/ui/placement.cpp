/*
 * Works out drawing order and alpha from the root down: `Of` climbs to the topmost parent and
 * applies `Enter` to each object on the way back. `IsBehind` compares two such results.
 */
#include "platform/ui/placement.h"

#include "platform/scene/scenes.h"
#include "platform/ui/panel.h"
#include "platform/ui/widget.h"

namespace {

constexpr int kFirstRenderQueue = 3000;
constexpr int kDepthsInPanel = 1000;

int Level(const SceneObject* object) {
    int level = 0;
    for (; object; object = object->Parent().Get()) ++level;
    return level;
}

// Lifts the deeper object to the other's level; if they meet there, the ancestor comes first. A
// null object has level 0 and so precedes any other, which puts what is outside all panels behind
// a panel of depth 0.
bool ComesFirstInTree(const SceneObject* a, const SceneObject* b) {
    const int levelOfA = Level(a), levelOfB = Level(b);
    for (int level = levelOfA; level > levelOfB; --level) a = a->Parent().Get();
    for (int level = levelOfB; level > levelOfA; --level) b = b->Parent().Get();
    if (a == b) return levelOfA < levelOfB;
    while (a->Parent() != b->Parent()) {
        a = a->Parent().Get();
        b = b->Parent().Get();
    }
    if (a->Parent()) return a->SiblingIndex() < b->SiblingIndex();
    const auto roots = Scenes::Roots();
    auto position = [&](const SceneObject* root) { return std::ranges::find(roots, root, &Ref<SceneObject>::Get); };
    return position(a) < position(b);
}

}  // namespace

Placement Placement::Of(const SceneObject& object) {
    const SceneObject* parent = object.Parent().Get();
    return (parent ? Of(*parent) : Placement{}).Enter(object);
}

Placement Placement::Enter(const SceneObject& child) const {
    Placement inner = *this;
    inner.object = &child;
    inner.alpha = alphaBelow;
    if (const Panel* own = EnabledComponent<Panel>(child)) {
        inner.alpha *= Clamp01(own->alpha);
        // Inside a panel of depth 5, one of depth 3 adds its alpha but keeps the outer panel and
        // the widget depth summed so far; one of depth 6 starts again from 0.
        if (!panel || own->depth > panelDepth) {
            inner.panel = &child;
            inner.panelDepth = own->depth;
            inner.depth = 0;
        }
    }
    inner.alphaBelow = inner.alpha;
    if (const Widget* own = EnabledComponent<Widget>(child)) {
        inner.depth += own->depth;
        inner.alphaBelow *= Clamp01(own->Alpha());
    }
    return inner;
}

bool Placement::IsBehind(const Placement& other) const {
    if (panelDepth != other.panelDepth) return panelDepth < other.panelDepth;
    if (panel != other.panel) return ComesFirstInTree(panel, other.panel);
    if (depth != other.depth) return depth < other.depth;
    return ComesFirstInTree(object, other.object);
}

int Placement::RenderQueue() const {
    // Keeps widget depths from spilling into the next panel: depth 600 in panel 1 counts as 499
    // and gives 5998, while panel 2 starts at 6002.
    const int inPanel = std::clamp(depth, 1 - kDepthsInPanel / 2, kDepthsInPanel / 2 - 1);
    return kFirstRenderQueue + 2 * (panelDepth * kDepthsInPanel + inPanel);
}
