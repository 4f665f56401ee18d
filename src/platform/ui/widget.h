#pragma once

#include <array>
#include <optional>

#include "platform/scene/component.h"
#include "platform/ui/widget_kinds.h"

class QuadBatch;
struct Paint;

/// A corner, the middle of an edge, or the centre of a rectangle.
NAMED_ENUM(Side, BottomLeft, Left, TopLeft, Top, TopRight, Right, BottomRight, Bottom, Center);

/// From (0, 0) at the bottom left to (1, 1) at the top right.
Vector2 SideFraction(Side side);

/// A rectangle of the interface. On its own it draws nothing. Its alpha also fades the widgets below it.
class Widget : public Component {
public:
    ComponentKind Kind() const final { return kKindOf<Widget>; }
    virtual Vector2 Size() const { return size; }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetSize(Vector2 value) { size = value; }
    void SetWidth(float value) { size = {value, Height()}; }
    void SetHeight(float value) { size = {Width(), value}; }

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }
    /// With the alpha of the panels and widgets above it.
    float FinalAlpha() const;
    int Depth() const { return depth; }
    void SetDepth(int value) { depth = value; }

    /// In the space of its object, which stands at the pivot.
    Rect LocalRect() const;
    /// The same in the space of another object.
    Rect RectIn(const SceneObject& space) const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;
    /// A renderer whose queue is one more draws in front of the widgets of this depth; one less, behind them.
    int RenderQueue() const;

    /// The batch is set to the object's space. `paint` has the colour with the final alpha, and a button's look.
    virtual void Draw(QuadBatch& batch, Paint paint);

    /// Around all the active widgets at and under `root`, in the space of `space`; nothing when there are none.
    static std::optional<Rect> BoundsOf(const SceneObject& root, const SceneObject& space);

    Vector2 size{0};
    Side pivot = Side::Center;
    Color color{1, 1, 1, 1};
    /// Added to the depth of the widgets above it. Higher is in front; equal depths draw in the order of the tree.
    int depth = 0;
    /// Runs each time before the widget is drawn, so never in a headless frame.
    Action onRender;

    FIELDS(size, pivot, color, depth);
};
