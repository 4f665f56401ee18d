// Keeps secrets out of the log.
#pragma once

#include <string>
#include <string_view>

/// A JSON text with the values of sign-in tokens, device ids, keys and receipts replaced, at any depth.
std::string MaskSecrets(std::string_view json);
