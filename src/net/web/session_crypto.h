// The network library's hashes and text helpers. Every MD5 is 32 lower-case hexadecimal digits.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

struct ReqBase;

class SessionCrypto {
public:
    static std::string MD5Buffer(std::string_view text);
    /// Absent when the file cannot be read.
    static std::optional<std::string> MD5FileSum(const std::string& path);
    /// Combines the texts' 16-bit codes, as far as the shorter one goes.
    static std::string StringXORCalculater(std::string_view first, std::string_view second);

    static std::string SumV1(std::string_view text, std::string_view key);
    static std::string SumV2(std::string_view text, std::string_view key1, std::string_view key2);
    /// The sums of a record's JSON without the fields that the sender fills.
    static std::string SendSumV1(const ReqBase& request, std::string_view key);
    static std::string SendSumV2(const ReqBase& request, std::string_view key1, std::string_view key2);

    /// The first line. Absent when the file is empty or cannot be read.
    static std::optional<std::string> getJsonStringFromFile(const std::string& path);
    static void PrintByteArray(std::span<const uint8_t> bytes);
};
