// The options of a running match, with the way to give up.
#pragma once

#include "frame/popup/base_popup.h"

// TODO(#13): build it.
class uInGameOptionPopup : public uBasePopup {
public:
    void Initialize(ResultCallback aCallback) { mCallback = std::move(aCallback); }
    bool OneTimePopup() const override { return true; }
};
