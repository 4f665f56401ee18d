// The base of every cell of a recycling list.
#pragma once

#include "platform/ui/recycling_grid.h"

/// A cell overrides `UpdateData`, where it ignores a record of another type, and `Index`.
class UIReuseScrollViewCell : public RecyclingCell {
public:
    /// The position in the list of the record shown.
    virtual int Index() const;
};
