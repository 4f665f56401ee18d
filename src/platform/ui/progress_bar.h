#pragma once

#include "platform/ui/handler_list.h"

class Sprite;

/// Fills a sprite by a value from 0 to 1.
class ProgressBar : public Component {
public:
    float Value() const;
    /// Clamps it and snaps it to the steps. Runs `onChange`, with the value, when that changes it.
    void SetValue(float wanted);

    void OnCreate() override { Show(); }
    void OnFieldsChanged() override { Show(); }

    /// Authored at its full size. It fills from the left unless it has a fill of its own.
    Ref<Sprite> foreground;
    /// Rides on the end of the filled part.
    OptionalRef<SceneObject> thumb;
    /// How many values there are, both ends included; below 2 is any value.
    int steps = 0;
    HandlerList onChange;

private:
    void Show();

    float mValue = 0;

    FIELDS(mValue, foreground, thumb, steps, onChange);
};
