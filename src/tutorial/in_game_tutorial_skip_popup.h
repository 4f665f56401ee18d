// Tells an idle player that a scripted match is about to be skipped, and answers OK when its time is up.
#pragma once

#include "frame/popup/base_popup.h"

class Label;

class uInGameTutorialSkipPopup : public uBasePopup {
public:
    void Initialize(ResultCallback aCallback);
    bool OneTimePopup() const override { return true; }

private:
    Routine CoCountDown();

    Ref<Label> _LabelTime;

    FIELDS(_LabelTime);
};
