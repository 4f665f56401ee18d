#pragma once

#include "platform/ui/handler_list.h"

/// A check box or, with a group, a radio button. It brings its own collider when the object has none.
class Toggle : public Component {
public:
    bool Value() const { return mValue; }
    /// Runs `onChange`, with the value, when that changes it.
    void SetValue(bool on);

    void OnCreate() override;

    /// Shown while it is on, and while it is off.
    OptionalRef<SceneObject> onObject, offObject;
    /// Of the toggles under one parent with the same group above 0, only one is on.
    int group = 0;
    HandlerList onChange;

private:
    void OnClick();
    void Show();

    bool mValue = false;

    FIELDS(mValue, onObject, offObject, group, onChange);
    HANDLERS(OnClick);
};
