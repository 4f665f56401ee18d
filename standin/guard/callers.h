// What a caller of the HTTP port shows: the type of its body, its session or key, the support portal's keys.
#pragma once

#include <string>

namespace httplib {
struct Request;
}  // namespace httplib

/// What follows "Bearer " in the "Authorization" header; empty without one.
std::string BearerOf(const httplib::Request& request);
/// A web page can post some other types to a loopback port unasked, but not this one.
bool IsJson(const httplib::Request& request);
/// Both of the support portal's keys, which the game sends from its settings.
bool HasPortalKeys(const httplib::Request& request);
