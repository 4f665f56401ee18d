// UTF-8 text: formats, numbers, splitting and Unicode rules. Nothing here depends on the locale.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/enum_names.h"

/// One argument of `Format`.
class FormatArg {
public:
    template <class T>
    FormatArg(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            mValue = std::string(value ? "True" : "False");
        } else if constexpr (NamedEnum<T>) {
            mValue = EnumName(value);
        } else if constexpr (std::is_same_v<T, char>) {
            mValue = std::string(1, value);
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            mValue = static_cast<int64_t>(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            mValue = value;
        } else {
            mValue = std::string(value);
        }
    }
    /// An absent value prints as nothing.
    template <class T>
    FormatArg(const std::optional<T>& value) : FormatArg(value ? FormatArg(*value) : FormatArg("")) {}

    std::string Print(std::string_view style = {}) const;

private:
    std::variant<std::string, int64_t, float, double> mValue;
};

std::string FormatList(std::string_view format, std::span<const FormatArg> args);

/// Fills "{0}", "{0:D2}", "{0:00}", "{0:f1}", "{0:N0}", "{0:X2}" and "{0:#,##0.##}"; "{{" is a brace.
/// Spare arguments are ignored, and a place without an argument stays as written. It never throws.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    const std::initializer_list<FormatArg> list = {FormatArg(args)...};
    return FormatList(format, {list.begin(), list.size()});
}

/// A value as "{0}" prints it.
inline std::string ToText(const FormatArg& value) {
    return value.Print();
}

/// Whole-text parses: blanks around and a leading "+" are allowed; anything else, or an overflow, gives nothing.
std::optional<int32_t> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
/// Only decimal digits, nothing around them, as a seed is written; an overflow gives nothing.
std::optional<uint64_t> ParseDigits(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);

std::string_view Trim(std::string_view text);
/// Keeps empty pieces: "" gives one piece.
std::vector<std::string> Split(std::string_view text, char separator);
/// Splits at any of the separators and drops empty pieces.
std::vector<std::string> SplitWords(std::string_view text, std::string_view separators = " \t\r\n");
std::string Join(std::span<const std::string> pieces, std::string_view separator);
/// The text in lines of about that many characters, broken between words, for a box that breaks only where a line ends.
std::string InLines(std::string_view text, size_t width);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}
/// For ASCII keywords.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
std::string_view WithoutByteOrderMark(std::string_view text);

/// Reads one code point at `position` and moves past it. Invalid bytes give U+FFFD.
char32_t NextCodePoint(std::string_view text, size_t& position);
std::u32string ToCodePoints(std::string_view text);
std::string ToUtf8(std::u32string_view codePoints);
/// The text with invalid bytes replaced.
std::string ValidUtf8(std::string_view text);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
/// Alphabetical order, as a person would sort names: below 0, 0 or above 0.
int CompareNames(std::string_view a, std::string_view b);
