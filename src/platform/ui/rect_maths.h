// Rectangles, as the widgets combine and project them.
#pragma once

#include <array>

#include "platform/core/maths.h"

inline Vector2 LowCorner(const Rect& rect) {
    return {rect.x, rect.y};
}
inline Vector2 SizeOf(const Rect& rect) {
    return {rect.width, rect.height};
}
inline Vector2 HighCorner(const Rect& rect) {
    return LowCorner(rect) + SizeOf(rect);
}
inline Rect RectAt(Vector2 low, Vector2 size) {
    return {low.x, low.y, size.x, size.y};
}
inline bool HasArea(const Rect& rect) {
    return rect.width > 0 && rect.height > 0;
}

/// To whole pixels or units; halves go to the even neighbour.
inline Vector2 Snapped(Vector2 point) {
    return {RoundToInt(point.x), RoundToInt(point.y)};
}

inline Rect Enclosing(const Rect& a, const Rect& b) {
    const Vector2 low = glm::min(LowCorner(a), LowCorner(b));
    return RectAt(low, glm::max(HighCorner(a), HighCorner(b)) - low);
}

/// Without area when they do not meet.
inline Rect Overlap(const Rect& a, const Rect& b) {
    const Vector2 low = glm::max(LowCorner(a), LowCorner(b));
    return RectAt(low, glm::max(glm::min(HighCorner(a), HighCorner(b)) - low, Vector2(0)));
}

/// Bottom left, top left, top right, bottom right.
inline std::array<Vector2, 4> CornersOf(const Rect& rect) {
    const Vector2 low = LowCorner(rect), high = HighCorner(rect);
    return {low, {low.x, high.y}, high, {high.x, low.y}};
}

/// Around the corners once each has gone through `map`, which takes and gives a `Vector3`.
template <class Map>
Rect MappedBounds(const Rect& rect, Map map) {
    std::optional<Rect> bounds;
    for (Vector2 corner : CornersOf(rect)) {
        const Rect point = RectAt(map(Vector3(corner, 0)), {0, 0});
        bounds = Enclosing(bounds.value_or(point), point);
    }
    return *bounds;
}
