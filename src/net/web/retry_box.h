// The box that says that the server cannot be reached.
#pragma once

#include "frame/popup/message_popup.h"

/// Its only button is OK.
Ref<uMessagePopup> OpenRetryBox(uBasePopup::ResultCallback aCallback);
