// MD5, which the content services use to tell whether a file has changed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

/// 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);
/// The same of a file's bytes, read a piece at a time; absent when it cannot be read.
std::optional<std::string> Md5HexOfFile(const std::string& path);
