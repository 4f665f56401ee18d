#pragma once

#include "platform/ui/handler_list.h"
#include "platform/ui/widget_kinds.h"

/// Runs `onClick`. All that is drawn at and under it sinks while it is pressed, and is grey while it is not enabled.
/// It brings its own collider when the object has none.
class Button : public Component {
public:
    ComponentKind Kind() const final { return kKindOf<Button>; }
    bool IsPressed() const { return mPressed; }

    void OnCreate() override;
    void OnDisable() override { mPressed = false; }

    HandlerList onClick;
    float pressedScale = 0.96f;
    float pressedBrightness = 0.82f;
    float disabledGrey = 1;
    float disabledBrightness = 0.65f;

    FIELDS(onClick, pressedScale, pressedBrightness, disabledGrey, disabledBrightness);

private:
    void OnPress(bool pressed) { mPressed = pressed && IsEnabled(); }
    void OnClick();

    bool mPressed = false;

    HANDLERS(OnPress, OnClick);
};
