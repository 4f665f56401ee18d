// Error and message boxes.
#pragma once

#include "frame/log/debug.h"

class _MessagePopupUtil {
public:
    // TODO(#6): show the box.
    static void ErrorMessagePopup(const std::string& astrMessage) { Debug::LogError(astrMessage); }
};
