/*
 * Lays children out in two passes. The first measures them, which settles the size of the columns
 * and rows; the second moves them, and has to wait because the widest or tallest child may come
 * last.
 */
#include "platform/ui/table.h"

#include "platform/scene/registry.h"
#include "platform/ui/rect_maths.h"

REGISTER_COMPONENT(Table);

namespace {

/// The columns of a table, or its rows.
class Tracks {
public:
    explicit Tracks(float gap) : mGap(gap) {}

    void Fit(int track, float size) {
        if (track >= std::ssize(mSizes)) mSizes.resize(static_cast<size_t>(track) + 1);
        mSizes[static_cast<size_t>(track)] = std::max(Size(track), size);
    }
    float Size(int track) const { return mSizes[static_cast<size_t>(track)]; }
    float Start(int track) const {
        float start = 0;
        for (int before = 0; before < track; ++before) start += Size(before) + mGap;
        return start;
    }
    // Sizes 10 and 20 with a gap of 5 start a third track at 40; without the gap after the last,
    // the total is 35.
    float Total() const { return Start(static_cast<int>(mSizes.size())) - mGap; }

private:
    std::vector<float> mSizes;
    float mGap;
};

}  // namespace

void Table::Reposition() {
    struct Cell {
        SceneObject* child;
        Rect bounds;
        glm::ivec2 at;
    };
    std::vector<Cell> cells;
    Tracks columns(gap.x), rows(gap.y);
    for (SceneObject* child : ActiveChildren()) {
        // A child without bounds still takes a cell, as a point at its own position.
        const Rect bounds = Widget::BoundsOf(*child, *Object()).value_or(RectAt(child->LocalPosition(), {0, 0}));
        const glm::ivec2 at = CellOf(static_cast<int>(cells.size()));
        cells.push_back({child, bounds, at});
        columns.Fit(at.x, bounds.width);
        rows.Fit(at.y, bounds.height);
    }

    const Vector2 topLeft = Vector2(columns.Total(), rows.Total()) * (Vector2(0, 1) - SideFraction(pivot));
    for (const auto& [child, bounds, at] : cells) {
        const Vector2 room(columns.Size(at.x), rows.Size(at.y));
        // Rows run down while y grows upwards, so the low corner lies a full row height below the
        // row's top.
        const Vector2 cellCorner = topLeft + Vector2(columns.Start(at.x), -rows.Start(at.y) - room.y);
        const Vector2 corner = cellCorner + (room - SizeOf(bounds)) * SideFraction(cellAlign);
        // Moves by the difference, since a child's bounds need not begin at its origin.
        child->SetLocalPosition(child->LocalPosition() + Vector3(corner - LowCorner(bounds), 0));
    }
}
