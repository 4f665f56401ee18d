/*
 * Turns values into text and back, and cuts, wraps and compares UTF-8. FormatList finds the places
 * in a format, and FormatArg::Print picks a PrintValue overload by the type it holds. For a number
 * with a known style, that overload passes plain digits to ApplyStyle, which pads, groups and
 * signs them as text. The number parsers share ParseNumber, which also reads the digit counts in
 * styles. Case mapping and name order go through ICU with the root locale, so the machine's
 * language plays no part.
 */
#include "platform/core/text.h"

#include <fmt/format.h>
#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <utility>

namespace {

// Caps the digits that a letter style can ask for: "D999" pads to 40.
constexpr int kMaxDigits = 40;

// What a style comes down to: "#,##0.00" gives 1 whole digit, 2 to 2 decimals, and grouping.
struct NumberStyle {
    // With 0, a lone zero before the point is left out: "#.##" prints 0.5 as ".5".
    int wholeDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
};

// Reads either a pattern of "0#,." or a letter with an optional count. Nothing means that the
// caller prints the number plainly.
std::optional<NumberStyle> ReadNumberStyle(std::string_view style) {
    if (style.empty()) return std::nullopt;
    if (style.find_first_not_of("0#,.") == std::string_view::npos) {
        const std::string_view whole = style.substr(0, style.find('.'));
        // A pattern without a point has no decimals; the min keeps substr from throwing on a start
        // past the end.
        const std::string_view decimals = style.substr(std::min(whole.size() + 1, style.size()));
        return NumberStyle{static_cast<int>(std::ranges::count(whole, '0')),
                           static_cast<int>(std::ranges::count(decimals, '0')),
                           std::min(static_cast<int>(decimals.size()), kMaxDigits), Contains(whole, ",")};
    }
    // A count that is absent, unreadable or negative becomes -1, which stands for the letter's
    // default: 2 decimals for "f" and "n", 1 digit for "d".
    const int digits = std::clamp(ParseInt(style.substr(1)).value_or(-1), -1, kMaxDigits);
    const int decimals = digits < 0 ? 2 : digits;
    switch (std::tolower(static_cast<unsigned char>(style[0]))) {
        case 'd': return NumberStyle{std::max(digits, 1), 0, 0, false};
        case 'f': return NumberStyle{1, decimals, decimals, false};
        case 'n': return NumberStyle{1, decimals, decimals, true};
        default: return std::nullopt;
    }
}

/// Lays out a number given as plain digits, already rounded.
std::string ApplyStyle(std::string_view plain, const NumberStyle& style) {
    const bool negative = plain.starts_with('-');
    if (negative) plain.remove_prefix(1);
    std::string whole(plain.substr(0, plain.find('.')));
    std::string decimals(plain.substr(std::min(whole.size() + 1, plain.size())));
    // A lone zero counts as no digits, so that the next step decides whether one is shown.
    if (whole == "0") whole.clear();
    if (std::ssize(whole) < style.wholeDigits) whole.insert(0, style.wholeDigits - whole.size(), '0');
    if (style.grouped) {
        // Works from the right, so the places still to come do not shift: "1234567" becomes
        // "1234,567", then "1,234,567".
        for (auto at = std::ssize(whole) - 3; at > 0; at -= 3) whole.insert(at, ",");
    }
    while (decimals.ends_with('0')) decimals.pop_back();
    // The loop above strips all trailing zeros; this puts back the ones that the style insists on,
    // so 1.50 keeps its zero under "0.00" and loses it under "0.##".
    if (std::ssize(decimals) < style.minDecimals) decimals.resize(style.minDecimals, '0');
    // Looks at the digits after rounding, so -0.001 with "f2" prints "0.00" and not "-0.00".
    const bool zero = plain.find_first_not_of("0.") == std::string_view::npos;
    return (negative && !zero ? "-" : "") + whole + (decimals.empty() ? "" : ".") + decimals;
}

std::string PrintValue(const std::string& text, std::string_view) {
    return text;
}

std::string PrintValue(int64_t number, std::string_view style) {
    if (style.starts_with('X') || style.starts_with('x')) {
        // "X2" prints 10 as "0A"; a bare "X" asks for one digit, which pads nothing.
        const int digits = std::clamp(ParseInt(style.substr(1)).value_or(1), 1, kMaxDigits);
        return style[0] == 'X' ? fmt::format("{:0{}X}", number, digits) : fmt::format("{:0{}x}", number, digits);
    }
    const auto numberStyle = ReadNumberStyle(style);
    return numberStyle ? ApplyStyle(std::to_string(number), *numberStyle) : std::to_string(number);
}

template <std::floating_point Real>
std::string PrintValue(Real number, std::string_view style) {
    const std::string shortest = fmt::format("{}", number);
    const auto numberStyle = ReadNumberStyle(style);
    // Infinity and NaN have no digits to lay out, so they print as they are under any style.
    if (!numberStyle || !std::isfinite(number)) return shortest;
    // Halves round away from zero, judged on the number as it prints.
    const double scale = std::pow(10.0, numberStyle->maxDecimals);
    // The float 0.35 holds about 0.349999994, but its text "0.35", read as a double and scaled by
    // 10, gives 3.5, which rounds to 4 and prints "0.4" with "f1".
    const double rounded = std::round(ParseDouble(shortest).value_or(number) * scale) / scale;
    return ApplyStyle(fmt::format("{:.{}f}", rounded, numberStyle->maxDecimals), *numberStyle);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars takes a "-" but no "+", so one plus is dropped here. "+-5" keeps its plus and is
    // therefore refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping short of the end is a failure as well, so "12px" gives nothing instead of 12.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

icu::UnicodeString ToIcu(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

}  // namespace

// Booleans and named enums are already strings here, so a style has no effect on them.
std::string FormatArg::Print(std::string_view style) const {
    return std::visit([style](const auto& value) { return PrintValue(value, style); }, mValue);
}

// One pass over the format: "{0:D2}/{5}" with the single argument 7 gives "07/{5}".
std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
    std::string result;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            // Skips the first brace of a doubled pair; the second is then added as an ordinary
            // character.
            ++i;
        } else if (const size_t close = c == '{' ? format.find('}', i) : format.npos; close != format.npos) {
            const std::string_view place = format.substr(i + 1, close - i - 1);
            const size_t colon = place.find(':');
            // A place without a readable index gets -1 and fails the range check. Just its "{" is
            // then copied, and the scan goes on right behind it, so the rest is copied too and
            // later places still count.
            const int index = ParseInt(place.substr(0, colon)).value_or(-1);
            if (index >= 0 && index < std::ssize(args)) {
                result += args[index].Print(colon == place.npos ? "" : place.substr(colon + 1));
                i = close;
                continue;
            }
        }
        result += c;
    }
    return result;
}

std::optional<int32_t> ParseInt(std::string_view text) {
    return ParseNumber<int32_t>(text);
}
std::optional<int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<int64_t>(text);
}
std::optional<uint64_t> ParseDigits(std::string_view text) {
    // Checked before ParseNumber, which would let " 7" and "+7" through by trimming and dropping
    // the plus.
    if (text.empty() || text.find_first_not_of("0123456789") != text.npos) return std::nullopt;
    return ParseNumber<uint64_t>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    if (EqualsIgnoreCase(Trim(text), "true")) return true;
    if (EqualsIgnoreCase(Trim(text), "false")) return false;
    return std::nullopt;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    // For text that is all blanks, the search gives npos, and npos + 1 wraps to 0, so the result
    // is empty.
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // "a,,b" gives "a", "" and "b"; what follows the last separator is added after the loop, even
    // when it is empty.
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> SplitWords(std::string_view text, std::string_view separators) {
    std::vector<std::string> words;
    for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
        const size_t end = text.find_first_of(separators, start);
        // For the last word, end is npos: substr stops at the end of the text, and the next search
        // finds nothing, which ends the loop.
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

namespace {

bool StartsACharacter(char byte) {
    // In UTF-8 the later bytes of a character have the form 10xxxxxx; any other byte begins one.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// Counts code points, so a letter and a combining accent after it make two.
size_t CharactersOf(std::string_view text) {
    return static_cast<size_t>(std::ranges::count_if(text, StartsACharacter));
}

/// The bytes of the first `count` characters of the text.
std::string_view FirstCharacters(std::string_view text, size_t count) {
    size_t end = 0;
    // Stops at the byte that begins the next character, so none is cut in half: for "éa" and a
    // count of 1 the result is the two bytes of "é".
    for (size_t seen = 0; end < text.size(); ++end)
        if (StartsACharacter(text[end]) && seen++ == count) break;
    return text.substr(0, end);
}

}  // namespace

// Wraps each given line by itself, so existing breaks stay, while runs of spaces shrink to one. A
// width of 0 puts each word on its own line, uncut.
std::string InLines(std::string_view text, size_t width) {
    std::vector<std::string> lines;
    for (const std::string& given : Split(text, '\n')) {
        std::string line;
        size_t length = 0;
        const auto endLine = [&] {
            lines.push_back(std::exchange(line, {}));
            length = 0;
        };
        const auto add = [&](std::string_view piece) {
            const size_t size = CharactersOf(piece);
            // The 1 is the joining space: at width 10, two words of five characters need 11 and go
            // on separate lines.
            if (length > 0 && length + 1 + size > width) endLine();
            if (length > 0) {
                line += ' ';
                ++length;
            }
            line += piece;
            length += size;
        };
        for (const std::string& whole : SplitWords(given, " ")) {
            // A word that no line holds, as a long path, goes in pieces that each fill a line of their own: up to a
            // "/" in the second half of the line where there is one, so that the folders' names stay whole.
            std::string_view word = whole;
            // With a width of 0 the pieces would be empty and the loop would never end, hence the
            // first test.
            while (width > 0 && CharactersOf(word) > width) {
                std::string_view piece = FirstCharacters(word, width);
                // At width 10, "assets/icons/x" is first cut to "assets/ico"; its slash at 6 is
                // not before 5, so the piece becomes "assets/" and "icons/x" follows.
                if (const size_t slash = piece.rfind('/'); slash != piece.npos && slash >= piece.size() / 2)
                    piece = piece.substr(0, slash + 1);
                add(piece);
                endLine();
                word.remove_prefix(piece.size());
            }
            add(word);
        }
        // Added even when empty, which keeps blank lines of the given text.
        lines.push_back(line);
    }
    return Join(lines, "\n");
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // Goes on behind each match, so text that was put in is not searched again. An empty `from`
    // would match at 0 forever, so it leaves the text unchanged.
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
}

char32_t NextCodePoint(std::string_view text, size_t& position) {
    UChar32 codePoint = 0;
    // The macro reads a byte before it looks at the length, so `position` must be below the text's
    // size, as the loop in ToCodePoints ensures.
    U8_NEXT_OR_FFFD(reinterpret_cast<const uint8_t*>(text.data()), position, text.size(), codePoint);
    return static_cast<char32_t>(codePoint);
}

std::u32string ToCodePoints(std::string_view text) {
    std::u32string codePoints;
    for (size_t position = 0; position < text.size();) codePoints += NextCodePoint(text, position);
    return codePoints;
}

std::string ToUtf8(std::u32string_view codePoints) {
    std::string text;
    icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(codePoints.data()),
                                  static_cast<int32_t>(codePoints.size()))
        .toUTF8String(text);
    return text;
}

std::string ValidUtf8(std::string_view text) {
    // Decoding puts U+FFFD in place of malformed bytes, and encoding then writes that out as valid
    // UTF-8.
    return ToUtf8(ToCodePoints(text));
}

std::string ToUpper(std::string_view text) {
    std::string result;
    // Full Unicode mapping can change the length: "ß" becomes "SS".
    return ToIcu(text).toUpper(icu::Locale::getRoot()).toUTF8String(result);
}

std::string ToLower(std::string_view text) {
    std::string result;
    return ToIcu(text).toLower(icu::Locale::getRoot()).toUTF8String(result);
}

int CompareNames(std::string_view a, std::string_view b) {
    UErrorCode status = U_ZERO_ERROR;
    // Made on the first call and kept. It puts "apple" before "Banana", which byte order would
    // not; without a collator, bytes decide.
    static const std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    return collator ? collator->compare(ToIcu(a), ToIcu(b), status) : a.compare(b);
}
