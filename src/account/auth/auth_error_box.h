// What the player is told when a sign-in or a link has not worked.
#pragma once

#include "frame/popup/base_popup.h"

enum class AuthError : int32_t;

/// Logs the failure and opens its message box. For a cancellation there is none, and it gives false.
bool ShowAuthErrorBox(AuthError aCode, uBasePopup::ResultCallback aCallback);
/// The same after a link, which has no text of its own for a missing token.
bool ShowLinkErrorBox(AuthError aCode, uBasePopup::ResultCallback aCallback);
