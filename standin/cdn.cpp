/*
 * Answers content requests by path: some answers are made or altered on the way, and the rest are
 * files of the `CdnTree` as they are. `FetchFromCdn` tries the special paths first and falls
 * through to the plain file, and an empty optional means that there is nothing to serve.
 */
#include "standin/cdn.h"

#include <fmt/format.h>
#include <regex>

#include "platform/core/json.h"
#include "platform/core/text.h"
#include "standin/backend.h"

namespace {

bool IsConnectingInfo(const std::string& path) {
    // The whole path must match: "/_Test/coninfo/forced/a.json" does, "/_Dev/cni_Pub.json" does
    // not.
    static const std::regex kPlaces(R"(/cni_Pub\.json|(/_Dev|/_Test)?/coninfo/(forced/)?[\w.-]+\.json)");
    return std::regex_match(path, kPlaces);
}

// Takes the list by value, so the tree's own keeps its hash.
std::string StaleHashList(HashPack list) {
    list.ch = std::string(32, '0');
    return ToJson(list);
}

/// A page may be asked for without its ending, as the web site's addresses are. A page that was not written in some
/// language, or that names none, is served in English.
std::optional<std::string> ReadPage(const CdnTree& cdn, std::string path) {
    constexpr std::string_view kEnding = ".html";
    if (!path.ends_with(kEnding)) path += kEnding;
    if (auto page = cdn.Read(path)) return page;
    // Only an underscore in the file's name marks a language, not one in a folder.
    // "/pages/terms_fr" and "/pages/terms" both fall back to "/pages/terms_en.html".
    const size_t name = path.rfind('/') + 1;
    const size_t language = path.rfind('_');
    const size_t end = language != path.npos && language > name ? language : path.size() - kEnding.size();
    return cdn.Read(path.substr(0, end) + "_en.html");
}

std::string EscapeHtml(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '&': escaped += "&amp;"; break;
            case '"': escaped += "&quot;"; break;
            case '\'': escaped += "&#39;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

}  // namespace

std::optional<std::string> SupportPortalPage(Backend& backend, std::string_view language, std::string_view name,
                                             bool hasKeys) {
    if (!hasKeys) return std::nullopt;
    const auto page = ReadPage(backend.cdn, fmt::format("/pages/support_{}.html", language == "ko" ? "ko" : "en"));
    // The name is escaped because it goes into HTML, where a "<" in it would otherwise begin a
    // tag.
    return page ? std::optional(ReplaceAll(*page, "{name}", EscapeHtml(name))) : std::nullopt;
}

std::optional<std::string> FetchFromCdn(Backend& backend, const std::string& path, const std::string& host) {
    Switches switches;
    // Copied inside the transaction, so that files are read outside it and one request sees one
    // set of switches.
    backend.Transact([&] { switches = backend.switches; });

    // Every server type leads to this one stand-in.
    if (IsConnectingInfo(path)) return ConnectingInfoFile(ConnectingInfoAt(host));
    if (path == "/hashlist.json" && switches.staleCoreHash) return StaleHashList(backend.cdn.HashList());
    if (path.starts_with("/pages/")) return ReadPage(backend.cdn, path);
    if (path.starts_with("/banners/")) {
        // Only the notice list is swapped for the ban's; other banner files are read as asked.
        const bool banned = switches.banBanner && path == "/banners/notice.json";
        const auto list = backend.cdn.Read(banned ? "/banners/notice_ban.json" : path);
        return list ? std::optional(WithHost(*list, host)) : std::nullopt;
    }
    return backend.cdn.Read(path);
}

std::string ContentTypeOf(std::string_view path) {
    if (path.ends_with(".json") || path.ends_with("Req")) return "application/json";
    // The folders count as well, since a page may be asked for without ".html".
    if (path.ends_with(".html") || path.starts_with("/portals/") || path.starts_with("/pages/"))
        return "text/html; charset=utf-8";
    if (path.ends_with(".txt") || path.ends_with(".php")) return "text/plain; charset=utf-8";
    return "application/octet-stream";
}

std::string WithHost(std::string_view text, std::string_view host) {
    return ReplaceAll(text, "{host}", host);
}
