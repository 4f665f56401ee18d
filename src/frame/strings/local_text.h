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

/// A count or an amount as the player reads it in the current language. Every language that the game shows groups the
/// thousands with a comma, "1,000"; the form of a language that groups otherwise belongs here.
std::string LocalNumber(int64_t aiValue);
/// The same for a whole number written as text, such as the value of a reward entry. Other text stays as it is.
std::string LocalNumber(std::string_view astrText);
