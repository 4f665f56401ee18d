// The box that says that the server cannot be reached.
#pragma once

#include "platform/core/callback.h"

class uMessagePopup;
enum class E_POPUP_RESULT;

/// Its only button is OK.
Ref<uMessagePopup> OpenRetryBox(Callback<void(E_POPUP_RESULT)> aCallback);
