// Keeps secrets out of the log.
#pragma once

#include <string>
#include <string_view>

/// A JSON text with the values of sign-in tokens, device ids, keys and receipts replaced, at any depth, and cut after
/// its first 16 KB with the size of the whole: the log keeps its recent lines, and a reply may bring megabytes.
std::string MaskSecrets(std::string_view json);
