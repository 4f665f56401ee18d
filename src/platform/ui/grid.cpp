/*
 * Finds the furthest cell in use, then places the active children around the pivot's share of that
 * extent, leaving their depth alone.
 */
#include "platform/ui/grid.h"

#include "platform/scene/registry.h"

REGISTER_COMPONENT(Grid);

void Grid::Reposition() {
    const auto children = ActiveChildren();
    const int count = static_cast<int>(children.size());
    glm::ivec2 lastCell(0);
    for (int i = 0; i < count; ++i) lastCell = glm::max(lastCell, CellOf(i));

    const Vector2 fraction = SideFraction(pivot);
    // Fractions of 0.5 and a last cell of (2, 1) give (1, 0.5): with cells of 200 the first child
    // lands at (-200, 100).
    const Vector2 origin = Vector2(lastCell) * Vector2(fraction.x, 1 - fraction.y);
    for (int i = 0; i < count; ++i) {
        SceneObject& child = *children[static_cast<size_t>(i)];
        const Vector2 position = (Vector2(CellOf(i)) - origin) * cellSize;
        child.SetLocalPosition({position.x, -position.y, child.LocalPosition().z});
    }
}
