// What a nickname may be written in: one rule for the game's name field and for the web API that takes the name.
#pragma once

#include <cstdint>
#include <string_view>

/// As many letters as the name field takes.
constexpr int kMostNickNameLetters = 12;
/// The languages that may be shown, from Korean (0) to Portuguese (9): the reserved column has no texts.
constexpr int kNickNameLanguages = 10;

/// True when every character belongs to the set of `language`, an `E_LANGUAGE_MODE`. The empty name passes.
bool IsWrittenIn(std::string_view name, int language);
/// A name that a player could give: 1 to `kMostNickNameLetters` letters, all of the set of one of the languages, a
/// mask of `E_LANGUAGE_MODE` bits. So no control character, space, digit, NUL or direction mark.
bool MayBeNickName(std::string_view name, uint32_t languages);
