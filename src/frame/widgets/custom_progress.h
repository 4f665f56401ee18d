// Picks a quantity from 1 up, with a slider and a minus and a plus button.
#pragma once

#include "platform/scene/component.h"

class Label;
class Slider;

class uCustomProgress : public Component {
public:
    /// Starts at 1. The callback runs at once, and on every change.
    void Init(Action aCallback, int aiMax);
    int Value() const;
    /// One step, as a value of the slider.
    float StepAmount() const;

    void OnScrollBar();
    void DownValue();
    void UpValue();

private:
    Ref<Slider> _mSlider;
    Ref<Label> _mLabel;
    Action _mCallBack;

    FIELDS(_mSlider, _mLabel);
    HANDLERS(OnScrollBar, DownValue, UpValue);
};
