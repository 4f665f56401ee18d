#include "standin/guard/callers.h"

#include <httplib.h>

#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/text.h"
#include "standin/guard/secrets.h"

namespace {

/// The portal's two keys, from the same settings file that the game sends them from.
struct SupportKeys {
    std::string SupportAccessKey;
    std::string SupportSecretKey;

    FIELDS(SupportAccessKey, SupportSecretKey);
};

const SupportKeys& PortalKeys() {
    static const SupportKeys keys = [] {
        SupportKeys read;
        const auto text = Files::Read(Files::ProgramFolder() + "/resources/settings/support.json");
        if (text) FillFromJson(*text, read);
        return read;
    }();
    return keys;
}

}  // namespace

bool HasPortalKeys(const httplib::Request& request) {
    const SupportKeys& keys = PortalKeys();
    return !keys.SupportAccessKey.empty() &&
           SameSecret(request.get_header_value("access_key"), keys.SupportAccessKey) &&
           SameSecret(request.get_header_value("secret_key"), keys.SupportSecretKey);
}

/// What follows "Bearer " in the "Authorization" header; empty without one.
std::string BearerOf(const httplib::Request& request) {
    constexpr std::string_view kScheme = "Bearer ";
    const std::string value = request.get_header_value("Authorization");
    return value.starts_with(kScheme) ? value.substr(kScheme.size()) : "";
}

/// A web page can post some other types to a loopback port unasked, but not this one.
bool IsJson(const httplib::Request& request) {
    const std::string value = request.get_header_value("Content-Type");
    return EqualsIgnoreCase(Trim(std::string_view(value).substr(0, value.find(';'))), "application/json");
}
