#pragma once

#include "platform/ui/arrangement.h"

class ScrollView;

/// A record of a recycled list. The grid keeps `Index` at its position.
class IReuseCellData {
public:
    virtual ~IReuseCellData() = default;
    virtual int Index() const { return mIndex; }
    virtual void SetIndex(int index) { mIndex = index; }

private:
    int mIndex = 0;
};

/// The component of a cell that shows whichever record it is given.
class RecyclingCell : public Component {
public:
    virtual void UpdateData(const std::shared_ptr<IReuseCellData>& data) = 0;
};

/// Shows any number of records in the scroll view on its parent, with only the cells that are in view.
/// The first cell's centre is on the object. Changes to the list show after this frame's updates, or on `Refresh`.
class RecyclingGrid : public Component {
public:
    using Item = std::shared_ptr<IReuseCellData>;

    /// It makes an object with a `RecyclingCell`; the grid takes it as its child. It replaces `cellTemplate`.
    void SetCellFactory(Callback<Ref<SceneObject>()> factory) { mFactory = std::move(factory); }

    void Add(Item item);
    void Remove(const Item& item);
    void Clear();
    int Count() const { return static_cast<int>(mItems.size()); }
    /// Null when out of range.
    Item ItemAt(int index) const;
    /// Gives every cell in view its record again, at once.
    void Refresh();
    /// Brings that record to the start of the window, as far as the list allows. Any index will do.
    void ScrollTo(int index);
    /// Those that show a record.
    std::vector<Ref<RecyclingCell>> Cells() const;
    /// Around all records, in the object's space.
    Rect ContentRect() const;
    Ref<ScrollView> GetScrollView() const;

    void OnLateUpdate() override;

    /// Across the scroll view's direction.
    int perLine = 1;
    Vector2 cellSize{200, 200};
    /// An inactive object that is copied for each cell.
    OptionalRef<SceneObject> cellTemplate;

    FIELDS(perLine, cellSize, cellTemplate);

private:
    struct Slot {
        Ref<RecyclingCell> cell;
        int index = -1;
    };

    bool IsVertical() const;
    Vector2 CellCenter(int index) const;
    std::pair<int, int> IndexesInView() const;
    void ShowCells(bool rebindAll);
    Ref<RecyclingCell> MakeCell();

    std::vector<Item> mItems;
    std::vector<Slot> mSlots;
    Callback<Ref<SceneObject>()> mFactory;
    mutable Ref<ScrollView> mScrollView;
    std::pair<int, int> mShown{0, 0};
    bool mStale = false;
};
