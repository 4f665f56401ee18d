#pragma once

#include "platform/ui/arrangement.h"
#include "platform/ui/handler_list.h"
#include "platform/ui/widget_kinds.h"

class Panel;

/// Scrolls its children through the clipping panel on its object, by drag, wheel and momentum.
/// It moves the object and the panel's clip offset in opposite ways. Anything under it can be dragged.
class ScrollView : public Component {
public:
    ComponentKind Kind() const final { return kKindOf<ScrollView>; }
    /// Back to the start of the content.
    void ResetPosition();
    /// Brings a point of the object's space to the start of the window, as far as the content allows.
    void ScrollTo(Vector2 point);
    /// Moves the content by interface units, without regard to its ends.
    void MoveBy(Vector2 delta);
    /// Pulls the content back at once when an end of it has left the edge of the window.
    void KeepInBounds();
    void StopMoving();
    /// What is seen, in the object's space.
    Rect Window() const;
    bool IsDragging() const { return mDragging; }
    bool IsMoving() const { return mDragging || mCoasting; }

    /// The pointer's part; `UiCamera` calls these.
    void BeginDrag();
    void Drag(Vector3 worldDelta);
    void EndDrag();
    void Wheel(float notches);

    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    Axis direction = Axis::Vertical;
    /// Kept clear before and after the content.
    float padding = 0;
    /// The colour of the thin bar that shows the position when not all is in view.
    Color barColor{1, 1, 1, 0.25f};
    HandlerList onDragStart, onDragEnd;

    FIELDS(direction, padding, barColor, onDragStart, onDragEnd);

    /// Where that bar is, in the object's space.
    std::optional<Rect> BarRect() const;

private:
    /// Distances run along the direction of reading: right, or down.
    struct Range {
        float first, last;
    };
    float Along(Vector2 vector) const;
    float Position() const;
    float WindowLength() const;
    Range Limits() const;
    float Overshoot() const;
    void Advance(float distance);
    void Coast(float seconds);
    Panel& GetPanel() const;

    float mVelocity = 0, mDraggedThisFrame = 0;
    bool mDragging = false, mCoasting = false, mPlaced = false;
};
