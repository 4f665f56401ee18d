// Checks that a new nickname is written in the characters of the language that the game is shown in.
#pragma once

#include "platform/scene/component.h"

/// Only the characters: the name field and the server bound the length, and the ban tables the words.
class uNickNameValidate : public Component {
public:
    /// True when every character belongs to the set of `aLangCode`, an `E_LANGUAGE_MODE`. The empty name passes.
    static bool Validate(std::string_view aStr, int aLangCode);

    // Developer self-checks, which only log.
    static void TestBanName(std::string_view aStr);
    static void test();
};
