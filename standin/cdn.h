// The content hosts: connecting info, hash list, tables, bundles, banner lists, pages and the support portal.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class Backend;

/// What a GET of the path yields from a stand-in that is reached at `host`, such as "http://127.0.0.1:51980".
std::optional<std::string> FetchFromCdn(Backend& backend, const std::string& path, const std::string& host);

/// The support portal's page in the user's language, with the name filled in; none without both of its keys.
std::optional<std::string> SupportPortalPage(Backend& backend, std::string_view language, std::string_view name,
                                             bool hasKeys);

std::string ContentTypeOf(std::string_view path);

/// Puts the stand-in's address in place of every "{host}".
std::string WithHost(std::string_view text, std::string_view host);
