#pragma once

#include "platform/scene/component.h"
#include "platform/ui/widget_kinds.h"

/// What an object takes from the panels and widgets at and above it: its place in the drawing order, and its alpha.
struct Placement {
    static Placement Of(const SceneObject& object);
    /// The placement of a child of the object that this one belongs to.
    Placement Enter(const SceneObject& child) const;

    /// By panel depth, the panels' order in the tree, widget depth, and then the objects' order in the tree.
    bool IsBehind(const Placement& other) const;
    int RenderQueue() const;
    bool IsFadedOut() const { return alpha < kFaintest; }

    static constexpr float kFaintest = 0.002f;

    const SceneObject* object = nullptr;
    /// Where the panel stands that it is drawn in; null outside any.
    const SceneObject* panel = nullptr;
    int panelDepth = 0;
    int depth = 0;
    /// Without that of the object's own widgets, which `alphaBelow` has too.
    float alpha = 1, alphaBelow = 1;
};

/// `GetComponent` for walks that run every frame: the first enabled `T`, or null.
template <class T>
T* EnabledComponent(const SceneObject& object) {
    if constexpr (kKindOf<T> != 0) {
        for (const auto& [component, kind] : object.KindedComponents()) {
            if (kind == kKindOf<T> && component->IsEnabled()) return static_cast<T*>(component);
        }
    } else {
        for (const auto& component : object.OwnedComponents()) {
            if (T* found = dynamic_cast<T*>(component.get()); found && found->IsEnabled()) return found;
        }
    }
    return nullptr;
}
