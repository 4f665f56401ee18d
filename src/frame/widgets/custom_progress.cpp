/*
 * Maps the slider's range of 0 to 1 onto whole quantities. Init sets the callback and the steps
 * before anything else, because StepAmount divides by the steps and OnScrollBar runs the callback.
 */
#include "frame/widgets/custom_progress.h"

#include "platform/core/text.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"

REGISTER_COMPONENT(uCustomProgress);

void uCustomProgress::Init(Action aCallback, int aiMax) {
    _mCallBack = std::move(aCallback);
    // Position 0 counts as a step too: a maximum of 10 needs 11 steps, which lie 0.1 apart.
    _mSlider->steps = std::max(aiMax, 1) + 1;
    _mSlider->SetValue(StepAmount());
    OnScrollBar();
}

int uCustomProgress::Value() const {
    // Rounds, since a quotient such as 2.9999 must count as 3.
    return static_cast<int>(std::lround(_mSlider->Value() / StepAmount()));
}

float uCustomProgress::StepAmount() const {
    return 1.f / static_cast<float>(std::max(_mSlider->steps - 1, 1));
}

void uCustomProgress::OnScrollBar() {
    if (_mSlider->Value() <= 0) _mSlider->SetValue(StepAmount());
    _mLabel->SetText(ToText(Value()));
    _mCallBack();
}

void uCustomProgress::DownValue() {
    _mSlider->SetValue(std::max(_mSlider->Value() - StepAmount(), StepAmount()));
}

void uCustomProgress::UpValue() {
    _mSlider->SetValue(_mSlider->Value() + StepAmount());
}
