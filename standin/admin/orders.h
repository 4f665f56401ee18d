// What a test says to the admin endpoint, and what it hears back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/fields.h"

/// Spoils the next replies to some address, of the web API or the CDN.
struct Fault {
    static constexpr int kAlways = -1;

    std::string on = {};      ///< Part of the address, such as "LoginReq" or "Card.txt"; empty for any.
    std::string method = {};  ///< "GET", "HEAD" or "POST"; empty for any.
    int times = 1;
    int skip = 0;  ///< Requests that pass unharmed first.

    // With one of these the request is not carried out.
    int retCode = 0;
    int status = 0;
    std::optional<std::string> body = {};  ///< "{host}" stands for the stand-in's address.

    // With only these it is, and then its reply comes to harm.
    int delayMs = 0;
    bool hold = false;  ///< No reply until the faults are cleared.
    bool cut = false;   ///< The link drops half way.
    bool empty = false;
    bool garbled = false;    ///< Other bytes of the same length.
    bool noLength = false;   ///< No "Content-Length".
    int bytesPerSecond = 0;  ///< Until the faults are cleared.
    int64_t length = 0;  ///< A "Content-Length" in place of the true one. Where the bytes end first, the link drops.
    int64_t blanks = 0;  ///< Spaces after the body; `kAlways` for spaces without end.

    FIELDS(on, method, times, skip, retCode, status, body, delayMs, hold, cut, empty, garbled, noLength, bytesPerSecond,
           length, blanks);
};

/// States of the service that last until they are switched back or the stand-in stops.
struct Switches {
    bool staleCoreHash = false;  ///< The CDN's core hash is not the web server's.
    bool banBanner = false;      ///< The notice list stops the game at the title.
    int maintenanceSeconds = 0;  ///< No new matches.

    FIELDS(staleCoreHash, banBanner, maintenanceSeconds);
};

struct ClockOrder {
    std::optional<int64_t> now = {};  ///< Seconds since 1970.
    int64_t advance = 0;

    FIELDS(now, advance);
};

/// A session for a player, so that a test can act as another device of theirs.
struct SessionOrder {
    std::string vid = {};  ///< Empty for the last to log in.
    std::string session = {};

    FIELDS(vid, session);
};

struct SeenRequest {
    std::string method;
    std::string target;  ///< Path and query.
    std::string body;

    FIELDS(method, target, body);
};

struct SeenRequests {
    std::vector<SeenRequest> requests;

    FIELDS(requests);
};
