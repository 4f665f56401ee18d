// The texts that the player sees, in the current language.
#pragma once

#include "platform/core/text.h"

/// Shown in place of a text whose key is not in the table.
inline constexpr std::string_view kMissingText = "### Err. Check Base String ###";

std::string LocalText(std::string_view key);

/// With "{0}" and so on filled in, as by `Format`.
template <class First, class... Rest>
std::string LocalText(std::string_view key, const First& first, const Rest&... rest) {
    return Format(LocalText(key), first, rest...);
}
