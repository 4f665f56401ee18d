#pragma once

#include "platform/ui/progress_bar.h"

/// A bar that the player sets by pressing and dragging. It brings its own collider when the object has none.
class Slider : public ProgressBar {
public:
    void OnCreate() override;

    /// Runs when the player lets go.
    HandlerList onRelease;

    FIELDS(onRelease);

private:
    void OnPress(bool pressed);
    void OnDrag();

    HANDLERS(OnPress, OnDrag);
};
