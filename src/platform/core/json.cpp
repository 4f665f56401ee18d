/*
 * Parses JSON into a simdjson DOM, reads values out of it and writes compact JSON text. A
 * JsonDocument owns the parser whose buffers hold the DOM, while JsonValue, Items and Members
 * carry only handles into it, so the document must outlive them. AsBool, AsInteger and AsNumber
 * try the value's own kind first, then a text that spells one, and else throw. JsonWriter stands
 * apart: it appends to one string, and a flag kept between calls decides where commas go.
 */
#include "platform/core/json.h"

#include <fmt/format.h>
#include <simdjson.h>

#include <bit>
#include <cmath>

#include "platform/core/text.h"

namespace dom = simdjson::dom;

// Converts between the opaque handle and simdjson's element. The bit casts compile only while both
// have the same size and are trivially copyable.
struct JsonAccess {
    using Handle = JsonValue::Handle;

    static dom::element Element(JsonValue value) { return std::bit_cast<dom::element>(value.mHandle); }
    static JsonValue Value(dom::element element) {
        JsonValue value;
        value.mHandle = std::bit_cast<Handle>(element);
        return value;
    }
};

struct JsonDocument::Parser : dom::parser {};

namespace {

/// A parser keeps its buffers, so the last one is used again.
thread_local std::unique_ptr<JsonDocument::Parser> spareParser;

[[noreturn]] void ThrowWrongKind(std::string_view expected, JsonValue found) {
    constexpr size_t kShownBytes = 40;
    throw JsonError(fmt::format("expected {} in JSON, found {}", expected, found.ToText().substr(0, kShownBytes)));
}

// Blanks out comments but leaves strings alone, so "a//b" keeps its slashes.
std::string WithoutComments(std::string_view text) {
    std::string result;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const std::string_view pair = text.substr(i, 2);
        if (!inString && (pair == "//" || pair == "/*")) {
            const size_t end = text.find(pair == "//" ? "\n" : "*/", i + 2);
            // A line comment may end with the text. An unclosed block comment gives back the text
            // unchanged, so that parsing it again reports the error.
            if (end == text.npos) return pair == "//" ? result : std::string(text);
            i = pair == "//" ? end : end + 1;
            result += ' ';
        } else if (inString && text[i] == '\\') {
            // An escape is copied with the character after it, so that \" does not end the string.
            result += pair;
            ++i;
        } else {
            inString ^= text[i] == '"';
            result += text[i];
        }
    }
    return result;
}

}  // namespace

// Takes the thread's spare parser and leaves none, so a second document opened while this one
// lives makes its own.
JsonDocument::JsonDocument(std::string_view text) : mParser(std::move(spareParser)) {
    if (!mParser) mParser = std::make_unique<Parser>();
    text = WithoutByteOrderMark(text);
    if (text.empty()) throw JsonError("bad JSON: the text is empty");
    dom::element root;
    auto error = mParser->parse(text.data(), text.size()).get(root);
    // Plain JSON is parsed once. Only a text that failed and holds a slash pays for the copy
    // without comments; the DOM keeps its own strings, so that copy may go afterwards.
    if (error && Contains(text, "/")) {
        const std::string stripped = WithoutComments(text);
        error = mParser->parse(stripped.data(), stripped.size()).get(root);
    }
    if (error) throw JsonError(fmt::format("bad JSON: {}", simdjson::error_message(error)));
    mRoot = JsonAccess::Value(root);
}

// The parser goes to the thread that destroys the document, in place of any spare there. Its next
// parse overwrites what old handles point to.
JsonDocument::~JsonDocument() {
    spareParser = std::move(mParser);
}

bool JsonValue::IsNull() const {
    return JsonAccess::Element(*this).is_null();
}
bool JsonValue::IsObject() const {
    return JsonAccess::Element(*this).is_object();
}
bool JsonValue::IsArray() const {
    return JsonAccess::Element(*this).is_array();
}
bool JsonValue::IsString() const {
    return JsonAccess::Element(*this).is_string();
}

bool JsonValue::AsBool() const {
    const dom::element element = JsonAccess::Element(*this);
    if (element.is_bool()) return element.get_bool().value_unsafe();
    if (element.is_number()) return AsNumber() != 0;
    if (const auto parsed = IsString() ? ParseBool(AsString()) : std::nullopt) return *parsed;
    ThrowWrongKind("a truth value", *this);
}

int64_t JsonValue::AsInteger() const {
    const dom::element element = JsonAccess::Element(*this);
    if (int64_t number = 0; !element.get(number)) return number;
    // Up to 2 to the 53rd a double holds every whole number exactly. So 3.0 and 1e3 are read as 3
    // and 1000, while 3.5 and 1e300 throw.
    constexpr double kLargestExact = 0x1p53;
    if (double real = 0; !element.get(real) && std::abs(real) <= kLargestExact && real == std::trunc(real)) {
        return static_cast<int64_t>(real);
    }
    if (const auto parsed = IsString() ? ParseInt64(AsString()) : std::nullopt) return *parsed;
    ThrowWrongKind("an integer", *this);
}

double JsonValue::AsNumber() const {
    if (double number = 0; !JsonAccess::Element(*this).get(number)) return number;
    if (const auto parsed = IsString() ? ParseDouble(AsString()) : std::nullopt) return *parsed;
    ThrowWrongKind("a number", *this);
}

// Texts come back unescaped, null as an empty text, and numbers and truth values as their JSON
// spelling. Lists and objects throw.
std::string JsonValue::AsString() const {
    if (std::string_view text; !JsonAccess::Element(*this).get(text)) return std::string(text);
    if (IsObject() || IsArray()) ThrowWrongKind("a text", *this);
    return IsNull() ? "" : ToText();
}

std::string JsonValue::ToText() const {
    return simdjson::minify(JsonAccess::Element(*this));
}

// A value that is not an object has no members, so it gives nothing here instead of throwing. Of
// duplicate keys the first is found.
std::optional<JsonValue> JsonValue::Find(std::string_view key) const {
    dom::element member;
    if (JsonAccess::Element(*this).at_key(key).get(member)) return std::nullopt;
    return JsonAccess::Value(member);
}

JsonValue::Items::Items(JsonValue array) {
    dom::array items;
    if (JsonAccess::Element(array).get(items)) ThrowWrongKind("a list", array);
    mPosition = std::bit_cast<Handle>(items.begin());
    mEnd = std::bit_cast<Handle>(items.end());
}

// Loads the current item before stepping on, so value is set only after a call that returned true.
// At the end the position stays put and further calls return false.
bool JsonValue::Items::Next() {
    auto position = std::bit_cast<dom::array::iterator>(mPosition);
    if (position == std::bit_cast<dom::array::iterator>(mEnd)) return false;
    value = JsonAccess::Value(*position);
    mPosition = std::bit_cast<Handle>(++position);
    return true;
}

JsonValue::Members::Members(JsonValue object) {
    dom::object members;
    if (JsonAccess::Element(object).get(members)) ThrowWrongKind("an object", object);
    mPosition = std::bit_cast<Handle>(members.begin());
    mEnd = std::bit_cast<Handle>(members.end());
}

bool JsonValue::Members::Next() {
    auto position = std::bit_cast<dom::object::iterator>(mPosition);
    if (position == std::bit_cast<dom::object::iterator>(mEnd)) return false;
    // The key is a view into the parser's buffers and needs the document alive, not this walker.
    key = position.key();
    value = JsonAccess::Value(position.value());
    mPosition = std::bit_cast<Handle>(++position);
    return true;
}

// Each value begins here, which puts the comma between neighbours: 1 and then 2 in an array give
// "[1,2]". The text is neither checked nor escaped.
void JsonWriter::Raw(std::string_view json) {
    if (mNeedsComma) mText += ',';
    mText += json;
    mNeedsComma = true;
}

void JsonWriter::Open(char bracket) {
    Raw({&bracket, 1});
    // Raw has just asked for a comma, but the first item in a bracket takes none.
    mNeedsComma = false;
}

// Bypasses Raw, as no comma may stand before a closing bracket. The closed value itself needs one
// after it.
void JsonWriter::Close(char bracket) {
    mText += bracket;
    mNeedsComma = true;
}

// The comma between members comes from String; clearing the flag then keeps one from landing
// between the colon and the value.
void JsonWriter::Key(std::string_view key) {
    String(key);
    mText += ':';
    mNeedsComma = false;
}

void JsonWriter::String(std::string_view text) {
    // The repaired copy goes through this same check again, so ValidUtf8 must return valid text
    // for the call to end.
    if (!text.empty() && !simdjson::validate_utf8(text)) return String(ValidUtf8(text));
    Raw("\"");
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            mText += {'\\', c};
        } else if (c == '\n') {
            mText += "\\n";
        } else if (static_cast<unsigned char>(c) < ' ') {
            mText += fmt::format("\\u{:04x}", static_cast<int>(c));
        } else {
            mText += c;
        }
    }
    mText += '"';
}

void JsonWriter::Integer(int64_t number) {
    Raw(fmt::format_int(number).c_str());
}
// Kept apart from the double overload so that 0.1f is written as 0.1 and not as
// 0.10000000149011612. JSON cannot spell infinity or not-a-number, so both become 0.
void JsonWriter::Number(float number) {
    Raw(std::isfinite(number) ? fmt::to_string(number) : "0");
}
void JsonWriter::Number(double number) {
    Raw(std::isfinite(number) ? fmt::to_string(number) : "0");
}
