/*
 * Makes MD5 sums of texts, files and request records, and adds a few text and byte helpers. A
 * record's sum takes three steps: its JSON is rebuilt without pIndex, joined to the key or keys
 * with a bar, and hashed. No state is kept, so the calls need no order.
 */
#include "net/web/session_crypto.h"

#include "net/records/web_record.h"
#include "platform/core/engine_log.h"
#include "platform/core/files.h"
#include "platform/core/md5.h"
#include "platform/core/text.h"

namespace {

std::u16string ToUtf16(std::string_view text) {
    std::u16string codes;
    for (const char32_t point : ToCodePoints(text)) {
        if (point <= 0xFFFF) {
            codes += static_cast<char16_t>(point);
        } else {
            // U+1F600 less 0x10000 is 0xF600, so the pair is 0xD83D and 0xDE00.
            codes += static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10));
            codes += static_cast<char16_t>(0xDC00 + (point & 0x3FF));
        }
    }
    return codes;
}

std::string JsonWithoutEnvelope(const ReqBase& request) {
    const JsonDocument document(request.Json());
    JsonWriter writer;
    writer.BeginObject();
    for (JsonValue::Members members(document.Root()); members.Next();) {
        if (members.key != "pIndex") writer(members.key, RawJson{members.value.ToText()});
    }
    writer.EndObject();
    return writer.Text();
}

}  // namespace

std::string SessionCrypto::MD5Buffer(std::string_view text) {
    return Md5Hex(text);
}

std::optional<std::string> SessionCrypto::MD5FileSum(const std::string& path) {
    const auto bytes = Files::Read(path);
    return bytes ? std::optional(Md5Hex(*bytes)) : std::nullopt;
}

std::string SessionCrypto::StringXORCalculater(std::string_view first, std::string_view second) {
    const std::u16string a = ToUtf16(first), b = ToUtf16(second);
    std::u32string result;
    // "ab" with "B" gives "#": 0x61 ^ 0x42 is 0x23, and the b has no partner.
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) result += static_cast<char32_t>(a[i] ^ b[i]);
    return ToUtf8(result);
}

std::string SessionCrypto::SumV1(std::string_view text, std::string_view key) {
    return Md5Hex(Format("{0}|{1}", key, text));
}

std::string SessionCrypto::SumV2(std::string_view text, std::string_view key1, std::string_view key2) {
    // The text stands between the keys: t with the keys a and b is hashed as a|t|b.
    return Md5Hex(Format("{0}|{1}|{2}", key1, text, key2));
}

std::string SessionCrypto::SendSumV1(const ReqBase& request, std::string_view key) {
    return SumV1(JsonWithoutEnvelope(request), key);
}

std::string SessionCrypto::SendSumV2(const ReqBase& request, std::string_view key1, std::string_view key2) {
    return SumV2(JsonWithoutEnvelope(request), key1, key2);
}

std::optional<std::string> SessionCrypto::getJsonStringFromFile(const std::string& path) {
    // The view below points into these bytes, so they need a name that lives until the return.
    const std::string bytes = OrEmpty(Files::Read(path));
    const std::string_view text = WithoutByteOrderMark(bytes);
    if (text.empty()) return std::nullopt;
    // Without a line break the search gives npos and the whole text is returned. A leading line
    // break gives an empty string, not an absent one.
    return std::string(text.substr(0, text.find_first_of("\r\n")));
}

void SessionCrypto::PrintByteArray(std::span<const uint8_t> bytes) {
    std::string line;
    // A space follows each fourth byte: the bytes 1 to 5 print as 01020304 05.
    for (size_t i = 0; i < bytes.size(); ++i) line += Format(i % 4 == 3 ? "{0:X2} " : "{0:X2}", bytes[i]);
    // Standard output belongs to the control channel.
    EngineLog::Info(line);
}
