#pragma once

#include "platform/ui/arrangement.h"

/// Puts children side by side by the bounds of their widgets.
class Table : public Arrangement {
public:
    void Reposition() override;

    /// Between columns and between rows.
    Vector2 gap{0};
    /// Where a child sits in a cell that is larger than it.
    Side cellAlign = Side::Center;

    FIELDS(gap, cellAlign);
};
