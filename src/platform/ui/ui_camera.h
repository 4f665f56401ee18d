#pragma once

#include <span>

#include "platform/ui/collider.h"

/// Turns the pointer into messages for the colliders that the camera on its object sees.
///
/// The pressed object gets `OnPress(bool)`, `OnDragStart`, `OnDrag(Vector2 pixels)`, `OnDragEnd` and `OnClick`, and
/// `OnSelect(bool)`. During a drag, what the pointer enters and leaves gets `OnDragOver` and `OnDragOut`.
/// A component takes part by naming such a method in its `HANDLERS`.
class UiCamera : public Component {
public:
    static std::span<UiCamera* const> All();
    /// What a press at that point would reach: the deepest camera first, then what is drawn in front.
    static RaycastHit HitTest(Vector2 screen);
    /// What was under the pointer when it last moved, was held or was released.
    static const RaycastHit& LastHit();
    static Ref<SceneObject> PressedObject();
    /// What was pressed last.
    static Ref<SceneObject> SelectedObject();
    static void Select(Ref<SceneObject> object);

    /// The one listener to every press and release, told before the object. That is empty for a press on nothing.
    static void SetPressListener(Callback<void(Ref<SceneObject>, bool)> listener);
    /// The one listener to every click, told before the object.
    static void SetClickListener(Callback<void(Ref<SceneObject>)> listener);

    /// Called by the frame loop, between `Input::BeginFrame` and the updates.
    static void DispatchInput();
    static void Reset();

    Ref<Camera> GetCamera() const;

    /// The layers that receive the pointer.
    uint32_t eventMask = Layers::kAll;

    FIELDS(eventMask);

    void OnEnable() override;
    void OnDisable() override;
};
