#pragma once

#include "platform/ui/arrangement.h"

/// Puts children on equal cells. The pivot counts cell centres: with `TopLeft` the first child stands on the object.
class Grid : public Arrangement {
public:
    void Reposition() override;

    Vector2 cellSize{200, 200};

    FIELDS(cellSize);
};
