#pragma once

#include "platform/ui/widget.h"

NAMED_ENUM(Stretch, None, Width, Height, Both);

/// Pins its object to a side of the screen (its parent stands for the screen's centre), or follows a widget.
class Anchor : public Component {
public:
    void Place();

    Side side = Side::Center;
    Vector2 offset{0};
    /// Empty is the screen.
    OptionalRef<Widget> target;
    /// Gives the widget on this object the target's size plus `padding`.
    Stretch stretch = Stretch::None;
    Vector2 padding{0};

    FIELDS(side, offset, target, stretch, padding);

    void OnCreate() override;
    void OnLateUpdate() override;
};
