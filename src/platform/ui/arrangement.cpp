/*
 * Holds a requested arrangement back until the late update, and gives derived classes the grid
 * cells and children to place.
 */
#include "platform/ui/arrangement.h"

#include "platform/scene/registry.h"

REGISTER_COMPONENT(Arrangement);

void Arrangement::RepositionIfPending() {
    if (!mPending) return;
    // Inner ones first: this one may go by their size.
    const auto nested = Object()->GetComponentsInChildren<Arrangement>();
    for (auto inner = nested.rbegin(); inner != nested.rend(); ++inner) {
        // The flag is cleared before Reposition, so a request made during it waits for another
        // pass. A disabled arrangement keeps its flag.
        if ((*inner)->IsEnabled() && std::exchange((*inner)->mPending, false)) (*inner)->Reposition();
    }
}

glm::ivec2 Arrangement::CellOf(int index) const {
    // With `perLine` 3, index 7 is column 1, row 2; the vertical direction swaps them.
    const glm::ivec2 cell = perLine > 0 ? glm::ivec2(index % perLine, index / perLine) : glm::ivec2(index, 0);
    return direction == Axis::Horizontal ? cell : glm::ivec2(cell.y, cell.x);
}

std::vector<SceneObject*> Arrangement::ActiveChildren() const {
    std::vector<SceneObject*> children;
    for (const auto& child : Object()->OwnedChildren()) {
        if (child->IsActiveSelf() && !child->IsDestroyPending()) children.push_back(child.get());
    }
    return children;
}
