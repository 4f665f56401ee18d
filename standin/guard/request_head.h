// The one reading of a request's head, which decides how much body follows before anything acts on the request.
#pragma once

#include <cstddef>
#include <string_view>

/// What a head says of its body, or why the request is refused. A head that could be read in two ways (one parser
/// taking a line end or a length that another would not) is refused, so that the gate and the routes behind it can
/// never see two different requests in the same bytes.
struct RequestHead {
    int refusal = 0;  ///< The HTTP status to answer with; 0 when the head is taken.
    size_t bodySize = 0;
    /// Where the "Expect" line is in the head, with its line end; its size is 0 when there is none. A head with two is
    /// refused.
    size_t expectAt = 0;
    size_t expectSize = 0;
};

/// What ends a head: the CRLF of its last line, and the blank line.
inline constexpr std::string_view kHeadEnd = "\r\n\r\n";

/// Reads a whole head, up to and with its blank line; bytes that do not end so are refused (400). A body declared
/// longer than `mostBody` is refused (413).
RequestHead ReadHead(std::string_view head, size_t mostBody);
/// Whether the bytes hold, from that offset on, a CR that no LF follows, or an LF that no CR comes before; a CR at the
/// very end may yet be followed by its LF.
bool HasBareLineEnd(std::string_view bytes, size_t from = 0);
