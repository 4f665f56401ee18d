#include "net/web/log_mask.h"

#include <algorithm>

#include "platform/core/json.h"

namespace {

/// A guest signs in by its device id alone.
constexpr std::string_view kSecretKeys[] = {"idToken", "deviceId", "appId", "product_receipt", "matchKey"};
constexpr const char* kMask = "***";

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
        return writer.Text();
    } catch (const JsonError&) {
        return kMask;
    }
}
