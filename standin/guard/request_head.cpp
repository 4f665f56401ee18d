#include "standin/guard/request_head.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <string>
#include <utility>

#include "platform/core/text.h"
#include "standin/guard/http_status.h"

namespace {

using HttpStatus::kBadRequest;
using HttpStatus::kLengthRequired;
using HttpStatus::kPayloadTooLarge;

constexpr std::string_view kLineEnd = "\r\n";

bool IsTokenChar(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
           std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool IsToken(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, IsTokenChar);
}

/// Visible bytes, spaces and tabs; bytes above ASCII too, as a value may carry them.
bool IsFieldValue(std::string_view value) {
    return std::ranges::none_of(value, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && byte != '\t') || byte == 0x7f;
    });
}

/// Method, target and version, each once, with one space between them.
bool IsRequestLine(std::string_view line) {
    const size_t first = line.find(' ');
    const size_t second = line.find(' ', first + 1);
    if (first == std::string_view::npos || second == std::string_view::npos) return false;
    const std::string_view target = line.substr(first + 1, second - first - 1);
    const std::string_view version = line.substr(second + 1);
    const bool plainTarget = !target.empty() && std::ranges::all_of(target, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte > 0x20 && byte != 0x7f;
    });
    return IsToken(line.substr(0, first)) && plainTarget && version.size() == 8 && version.starts_with("HTTP/") &&
           std::isdigit(static_cast<unsigned char>(version[5])) && version[6] == '.' &&
           std::isdigit(static_cast<unsigned char>(version[7]));
}

std::optional<size_t> LengthOf(std::string_view value) {
    size_t length = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
    if (value.empty() || error != std::errc() || end != value.data() + value.size()) return std::nullopt;
    return length;
}

/// The last of the codings that the values name together, in lower case.
std::string FinalCoding(std::string_view codings) {
    const size_t comma = codings.rfind(',');
    return ToLower(Trim(comma == std::string_view::npos ? codings : codings.substr(comma + 1)));
}

}  // namespace

bool HasBareLineEnd(std::string_view bytes, size_t from) {
    for (size_t at = from; at < bytes.size(); ++at) {
        if (bytes[at] == '\n' && (at == 0 || bytes[at - 1] != '\r')) return true;
        if (bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] != '\n') return true;
    }
    return false;
}

RequestHead ReadHead(std::string_view head, size_t mostBody) {
    RequestHead read;
    const auto refuse = [&](int status) {
        read = {.refusal = status};
        return read;
    };
    // A head ends with its blank line: without it, its last line may be cut short. Before it, each line ends with CRLF
    // and holds neither a CR nor an LF of its own.
    if (!head.ends_with(kHeadEnd)) return refuse(kBadRequest);
    const std::string_view lines = head.substr(0, head.size() - kLineEnd.size());
    if (HasBareLineEnd(lines)) return refuse(kBadRequest);
    std::optional<size_t> length;
    std::string codings;
    bool first = true;
    for (size_t start = 0; start < lines.size();) {
        const size_t end = lines.find(kLineEnd, start);
        const std::string_view line = lines.substr(start, end - start);
        const size_t lineStart = start;
        start = end + kLineEnd.size();
        if (std::exchange(first, false)) {
            if (!IsRequestLine(line)) return refuse(kBadRequest);
            continue;
        }
        // A name with a space or tab before its colon, or a line folded onto the one before, is read differently by
        // different parsers.
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos || !IsToken(line.substr(0, colon))) return refuse(kBadRequest);
        const std::string_view name = line.substr(0, colon);
        // Any control character but a tab is refused, so that only the spaces and tabs that a field may have around
        // its value are trimmed.
        if (!IsFieldValue(line.substr(colon + 1))) return refuse(kBadRequest);
        const std::string_view value = Trim(line.substr(colon + 1));
        if (EqualsIgnoreCase(name, "Content-Length")) {
            // The same length may come twice; two that differ, or a list, could each be taken for the body's.
            const std::optional<size_t> declared = LengthOf(value);
            if (!declared || (length && *length != *declared)) return refuse(kBadRequest);
            length = declared;
        } else if (EqualsIgnoreCase(name, "Transfer-Encoding")) {
            codings += (codings.empty() ? "" : ",") + std::string(value);
        } else if (EqualsIgnoreCase(name, "Expect")) {
            // The gate takes the line away and answers it itself: of two, the routes' parser would still act on one.
            if (read.expectSize > 0) return refuse(kBadRequest);
            read.expectAt = lineStart;
            read.expectSize = line.size() + kLineEnd.size();
        }
    }
    if (!codings.empty()) {
        // With a length as well, either could frame the body; without chunked last, nothing does. A chunked body
        // cannot be refused from its length before it is read, so none is taken.
        return refuse(length || FinalCoding(codings) != "chunked" ? kBadRequest : kLengthRequired);
    }
    read.bodySize = length.value_or(0);
    if (read.bodySize > mostBody) return refuse(kPayloadTooLarge);
    return read;
}
