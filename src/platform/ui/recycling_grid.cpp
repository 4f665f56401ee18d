/*
 * Shows a long list with a small pool of cells. Changes to the list mark it stale, and
 * `OnLateUpdate` then rebinds the cells in view; when scrolling alone has changed the range of
 * indexes, it binds just those that entered. The range comes from the scroll view's window,
 * measured in lines of cells. Without a scroll view, the range covers the whole list.
 */
#include "platform/ui/recycling_grid.h"

#include "platform/scene/registry.h"
#include "platform/ui/rect_maths.h"
#include "platform/ui/scroll_view.h"

REGISTER_COMPONENT(RecyclingGrid);

void RecyclingGrid::Add(Item item) {
    item->SetIndex(Count());
    mItems.push_back(std::move(item));
    mStale = true;
}

void RecyclingGrid::Remove(const Item& item) {
    // Compares with a copy, since the argument may refer to an element of `mItems` that the
    // erasing moves.
    std::erase(mItems, Item(item));
    for (int index = 0; index < Count(); ++index) ItemAt(index)->SetIndex(index);
    mStale = true;
}

void RecyclingGrid::Clear() {
    mItems.clear();
    mStale = true;
}

RecyclingGrid::Item RecyclingGrid::ItemAt(int index) const {
    return index >= 0 && index < Count() ? mItems[static_cast<size_t>(index)] : nullptr;
}

void RecyclingGrid::Refresh() {
    mStale = false;
    // A shorter list can leave the window past its end, so the view moves back before the range is
    // taken from it.
    if (const auto view = GetScrollView()) view->KeepInBounds();
    ShowCells(true);
}

void RecyclingGrid::ScrollTo(int index) {
    const auto view = GetScrollView();
    if (!view) return;
    // From the cell's centre to its top left corner: for cells of 200 by 100, index 0 gives (-100,
    // 50).
    const Vector2 corner = CellCenter(std::clamp(index, 0, Count())) + cellSize * Vector2(-0.5f, 0.5f);
    view->ScrollTo(Vector3(corner, 0) * Object()->LocalScale() + Object()->LocalPosition());
    OnLateUpdate();
}

std::vector<Ref<RecyclingCell>> RecyclingGrid::Cells() const {
    std::vector<Ref<RecyclingCell>> cells;
    for (const Slot& slot : mSlots) {
        if (slot.cell && slot.index >= 0) cells.push_back(slot.cell);
    }
    return cells;
}

Rect RecyclingGrid::ContentRect() const {
    // Rounds up, so 7 records at 3 per line take 3 lines.
    const int across = std::max(perLine, 1), lines = (Count() + across - 1) / across;
    const Vector2 size = cellSize * (IsVertical() ? Vector2(across, lines) : Vector2(lines, across));
    return RectAt({-cellSize.x / 2, cellSize.y / 2 - size.y}, size);
}

Ref<ScrollView> RecyclingGrid::GetScrollView() const {
    if (!mScrollView && Object()->Parent()) mScrollView = Object()->Parent()->GetComponent<ScrollView>();
    return mScrollView;
}

void RecyclingGrid::OnLateUpdate() {
    if (mStale) {
        Refresh();
    } else if (IndexesInView() != mShown) {
        ShowCells(false);
    }
}

bool RecyclingGrid::IsVertical() const {
    // The call also fills `mScrollView`, which is read right after it.
    return !GetScrollView() || mScrollView->direction == Axis::Vertical;
}

Vector2 RecyclingGrid::CellCenter(int index) const {
    const int across = index % std::max(perLine, 1), line = index / std::max(perLine, 1);
    return cellSize * (IsVertical() ? Vector2(across, -line) : Vector2(line, -across));
}

std::pair<int, int> RecyclingGrid::IndexesInView() const {
    if (!GetScrollView()) return {0, Count()};
    const Rect window = mScrollView->Window();
    const Vector2 origin = Object()->LocalPosition(), step = cellSize * Vector2(Object()->LocalScale());
    const Vector2 low = (LowCorner(window) - origin) / step, high = (HighCorner(window) - origin) / step;
    // Line n is centred n steps from the origin, so the added half puts its near edge at n. With
    // steps of 100, a window from y 50 down to -350 spans 0 to 4.
    const float firstLine = (IsVertical() ? -high.y : low.x) + 0.5f, lastLine = (IsVertical() ? -low.y : high.x) + 0.5f;
    auto startOf = [this](int64_t line) {
        return static_cast<int>(std::clamp<int64_t>(line * std::max(perLine, 1), 0, Count()));
    };
    // One line more at each end, as the view may move after this in the same frame.
    return {startOf(FloorToInt(firstLine - 1)), startOf(CeilToInt(lastLine + 1))};
}

void RecyclingGrid::ShowCells(bool rebindAll) {
    const auto [first, end] = mShown = IndexesInView();
    // Slots whose cell is gone would otherwise be handed out again.
    std::erase_if(mSlots, [](const Slot& slot) { return !slot.cell; });
    for (Slot& slot : mSlots) {
        if (slot.index < first || slot.index >= end) slot.index = -1;
    }
    // `Count()` is asked again each time, as `UpdateData` can change the list.
    for (int index = first; index < end && index < Count(); ++index) {
        auto slot = std::ranges::find(mSlots, index, &Slot::index);
        if (slot != mSlots.end() && !rebindAll) continue;
        if (slot == mSlots.end()) slot = std::ranges::find(mSlots, -1, &Slot::index);
        if (slot == mSlots.end()) {
            const auto cell = MakeCell();
            if (!cell) break;
            slot = mSlots.insert(mSlots.end(), {cell});
        }
        slot->index = index;
        const Ref<RecyclingCell> cell = slot->cell;
        cell->Object()->SetLocalPosition({CellCenter(index), 0});
        cell->SetActive(true);
        cell->UpdateData(ItemAt(index));
    }
    // Hiding comes after the reuse above, so a cell that merely changes its record is not switched
    // off and on.
    for (size_t i = 0; i < mSlots.size(); ++i) {
        if (mSlots[i].index < 0) mSlots[i].cell->SetActive(false);
    }
}

// A factory goes before the template. An object without a `RecyclingCell` is destroyed, and the
// null result ends the filling for this pass.
Ref<RecyclingCell> RecyclingGrid::MakeCell() {
    const Ref<SceneObject> object = mFactory ? mFactory() : cellTemplate ? cellTemplate->Clone(Object()) : nullptr;
    const auto cell = object ? object->GetComponent<RecyclingCell>() : nullptr;
    if (!cell) {
        EngineLog::WarningOnce("A recycling grid could not make a cell: " + Object()->Path());
        if (object) object->Destroy();
        return nullptr;
    }
    if (object->Parent() != Object()) object->SetParent(Object());
    object->SetLayerWithChildren(Object()->Layer());
    return cell;
}
