// Fixed-width integers as the wire holds them, whatever the machine's own byte order.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

template <std::integral Int>
Int LoadLittleEndian(const char* aBytes) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < sizeof(Int); ++i) value |= std::uint64_t{static_cast<std::uint8_t>(aBytes[i])} << 8 * i;
    return static_cast<Int>(value);
}

template <std::integral Int>
void StoreLittleEndian(char* aBytes, Int aValue) {
    for (std::size_t i = 0; i < sizeof(Int); ++i) aBytes[i] = static_cast<char>(aValue >> 8 * i);
}
