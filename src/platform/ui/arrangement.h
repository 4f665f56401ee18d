#pragma once

#include "platform/ui/widget.h"

NAMED_ENUM(Axis, Horizontal, Vertical);

/// Places the active children of its object: before its first frame is drawn, and whenever it is asked to.
class Arrangement : public Component {
public:
    virtual void Reposition() = 0;
    /// Once more, after this frame's updates.
    void RepositionLater() { mPending = true; }
    void RepositionIfPending();

    void OnLateUpdate() override { RepositionIfPending(); }

    /// The way in which one child follows another.
    Axis direction = Axis::Horizontal;
    /// Children in a row (or column) before the next begins; 0 is any number.
    int perLine = 0;
    /// The spot of the whole that lies on the object.
    Side pivot = Side::TopLeft;

    FIELDS(direction, perLine, pivot);

protected:
    /// The column and row of the child that comes at that place.
    glm::ivec2 CellOf(int index) const;
    std::vector<SceneObject*> ActiveChildren() const;

private:
    bool mPending = true;
};
