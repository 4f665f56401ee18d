#include "net/web/log_mask.h"

#include <algorithm>

#include "platform/core/json.h"

namespace {

/// A guest signs in by its device id alone.
constexpr std::string_view kSecretKeys[] = {"idToken", "deviceId", "appId", "product_receipt", "matchKey"};
constexpr const char* kMask = "***";
/// Far more than a request or a reply of a player's screen holds.
constexpr size_t kShownBytes = 16 << 10;

/// The text up to its bound, cut between letters.
std::string Shortened(std::string text) {
    if (text.size() <= kShownBytes) return text;
    const size_t whole = text.size();
    size_t end = kShownBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
    return text + " ... (" + std::to_string(whole) + " bytes)";
}

void WriteMasked(JsonValue value, JsonWriter& writer) {
    if (value.IsObject()) {
        writer.BeginObject();
        for (JsonValue::Members members(value); members.Next();) {
            writer.Key(members.key);
            const bool isSecret = std::ranges::count(kSecretKeys, members.key) > 0 && !members.value.IsNull();
            isSecret ? writer.String(kMask) : WriteMasked(members.value, writer);
        }
        writer.EndObject();
    } else if (value.IsArray()) {
        writer.BeginArray();
        for (JsonValue::Items items(value); items.Next();) WriteMasked(items.value, writer);
        writer.EndArray();
    } else {
        writer.Raw(value.ToText());
    }
}

}  // namespace

std::string MaskSecrets(std::string_view json) {
    if (json.empty()) return "";
    try {
        JsonWriter writer;
        WriteMasked(JsonDocument(json).Root(), writer);
        return Shortened(writer.Text());
    } catch (const JsonError&) {
        return kMask;
    }
}
