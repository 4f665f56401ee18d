#pragma once

#include <sstream>
#include <string>

/// The bytes that a text such as "10 AC 02" spells.
inline std::string Hex(const std::string& aText) {
    std::istringstream input(aText);
    std::string bytes;
    for (unsigned byte = 0; input >> std::hex >> byte;) bytes += static_cast<char>(byte);
    return bytes;
}
