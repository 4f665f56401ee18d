// What a player may be called, wherever a name comes in.
#pragma once

#include <cstdint>
#include <string>

class Tables;

/// Whether the name holds a word of the tables BanName0, BanName1 or BanName2.
bool HoldsBannedWord(const Tables& tables, const std::string& nick);
/// The languages that the game offers, one bit for each `E_LANGUAGE_MODE`, as its names may be written in any.
uint32_t OfferedLanguages(const Tables& tables);
