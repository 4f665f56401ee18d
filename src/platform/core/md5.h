// MD5, which the content services use to tell whether a file has changed.
#pragma once

#include <string>
#include <string_view>

/// 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);
