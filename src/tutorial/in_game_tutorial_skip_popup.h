// Offers an idle player to skip a scripted match.
#pragma once

#include "frame/popup/base_popup.h"

// TODO(#14): build it.
class uInGameTutorialSkipPopup : public uBasePopup {
public:
    void Initialize(ResultCallback aCallback) { mCallback = std::move(aCallback); }
    bool OneTimePopup() const override { return true; }
};
