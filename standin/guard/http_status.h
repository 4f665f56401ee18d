// The HTTP statuses that the stand-in answers with.
#pragma once

#include <string_view>

namespace HttpStatus {

inline constexpr int kOk = 200;
inline constexpr int kBadRequest = 400;
inline constexpr int kForbidden = 403;
inline constexpr int kNotFound = 404;
inline constexpr int kRequestTimeout = 408;
inline constexpr int kLengthRequired = 411;
inline constexpr int kPayloadTooLarge = 413;
inline constexpr int kUnsupportedMediaType = 415;
inline constexpr int kHeaderFieldsTooLarge = 431;
inline constexpr int kServiceUnavailable = 503;

/// The reason phrase of a status line that the stand-in writes itself.
constexpr std::string_view Reason(int status) {
    switch (status) {
        case kOk: return "OK";
        case kBadRequest: return "Bad Request";
        case kForbidden: return "Forbidden";
        case kNotFound: return "Not Found";
        case kRequestTimeout: return "Request Timeout";
        case kLengthRequired: return "Length Required";
        case kPayloadTooLarge: return "Payload Too Large";
        case kUnsupportedMediaType: return "Unsupported Media Type";
        case kHeaderFieldsTooLarge: return "Request Header Fields Too Large";
        case kServiceUnavailable: return "Service Unavailable";
        default: return "Refused";
    }
}

}  // namespace HttpStatus
