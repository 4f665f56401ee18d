/*
 * Places widgets in any object's space, and takes their inherited alpha and render queue from
 * their placement. A rectangle is laid out around the pivot, then mapped through a matrix into
 * bounds in the target space. Tree bounds carry that matrix down from the root, one local
 * transform per level.
 */
#include "platform/ui/widget.h"

#include "platform/render/quad_batch.h"
#include "platform/scene/registry.h"
#include "platform/ui/placement.h"
#include "platform/ui/rect_maths.h"

REGISTER_COMPONENT(Widget);

namespace {

Matrix4 LocalMatrix(const SceneObject& object) {
    Matrix4 matrix = glm::scale(glm::mat4_cast(object.LocalRotation()), object.LocalScale());
    // Set after rotation and scale, so neither affects the position.
    matrix[3] = Vector4(object.LocalPosition(), 1);
    return matrix;
}

/// Made of local transforms where it can be, so that layout works while a popup is still scaled to nothing.
Matrix4 Between(const SceneObject& object, const SceneObject& space) {
    if (&object == &space) return Matrix4(1);
    if (object.IsUnder(space)) return Between(*object.Parent(), space) * LocalMatrix(object);
    // With no line of parents to follow, this goes through the world, so the space's world matrix
    // must be invertible: no zero scale there.
    return glm::inverse(space.WorldMatrix()) * object.WorldMatrix();
}

void AddBounds(const SceneObject& object, const Matrix4& toSpace, std::optional<Rect>& bounds) {
    if (const Widget* widget = EnabledComponent<Widget>(object)) {
        const Rect rect = MappedBounds(widget->LocalRect(), [&](Vector3 point) { return toSpace * Vector4(point, 1); });
        // The first rectangle encloses itself, so the origin is not drawn into the bounds.
        bounds = Enclosing(bounds.value_or(rect), rect);
    }
    for (const auto& child : object.OwnedChildren()) {
        // An inactive child hides its whole subtree, while an object without an enabled widget
        // still has its children measured.
        if (child->IsActiveSelf()) AddBounds(*child, toSpace * LocalMatrix(*child), bounds);
    }
}

}  // namespace

Vector2 SideFraction(Side side) {
    static constexpr Vector2 kFractions[] = {{0, 0}, {0, 0.5f}, {0, 1}, {0.5f, 1},
                                             {1, 1}, {1, 0.5f}, {1, 0}, {0.5f, 0}};
    const auto index = static_cast<size_t>(side);
    // The table follows the order of `Side`; `Center`, index 8, lies past its end and gets the
    // middle.
    return index < std::size(kFractions) ? kFractions[index] : Vector2(0.5f);
}

float Widget::FinalAlpha() const {
    return Placement::Of(*Object()).alpha * Clamp01(Alpha());
}

Rect Widget::LocalRect() const {
    const Vector2 extent = Size();
    // A 100x40 widget with pivot `TopRight` starts at (-100, -40), with `Center` at (-50, -20).
    return RectAt(-extent * SideFraction(pivot), extent);
}

Rect Widget::RectIn(const SceneObject& space) const {
    const Matrix4 toSpace = Between(*Object(), space);
    return MappedBounds(LocalRect(), [&](Vector3 point) { return toSpace * Vector4(point, 1); });
}

std::array<Vector3, 4> Widget::WorldCorners() const {
    std::array<Vector3, 4> corners;
    std::ranges::transform(CornersOf(LocalRect()), corners.begin(),
                           [this](Vector2 corner) { return Object()->LocalToWorld({corner, 0}); });
    return corners;
}

int Widget::RenderQueue() const {
    return Placement::Of(*Object()).RenderQueue();
}

void Widget::Draw(QuadBatch&, Paint) {}

std::optional<Rect> Widget::BoundsOf(const SceneObject& root, const SceneObject& space) {
    std::optional<Rect> bounds;
    AddBounds(root, Between(root, space), bounds);
    return bounds;
}
