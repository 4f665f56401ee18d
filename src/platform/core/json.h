// JSON in and out for any type with a field list: `FromJson<T>(text)`, `FillFromJson(text, record)`, `ToJson(record)`.
//
// Fields may be truth values, numbers, enumerations (as numbers), texts, records, `RawJson`, and `std::optional`,
// `std::shared_ptr`, `std::vector`, `std::array` or `std::map` of these. An absent key leaves its field untouched
// and an unknown key is ignored. Null empties an optional, a pointer, a text or a list.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/fields.h"

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Any JSON value, kept as its text.
struct RawJson {
    std::string text = "null";
};

/// A value inside a `JsonDocument`, valid as long as the document. Reading it as the wrong kind throws `JsonError`,
/// except that numbers and texts convert to each other.
class JsonValue {
public:
    bool IsNull() const;
    bool IsObject() const;
    bool IsArray() const;
    bool IsString() const;

    bool AsBool() const;
    int64_t AsInteger() const;
    double AsNumber() const;
    std::string AsString() const;
    std::string ToText() const;

    /// The member of an object, if it is there.
    std::optional<JsonValue> Find(std::string_view key) const;

    class Items;
    class Members;

private:
    friend struct JsonAccess;
    /// Room for the parser's own handle, whose header is too heavy to include here.
    using Handle = std::array<uint64_t, 2>;
    Handle mHandle = {};
};

/// Walks an array: `for (JsonValue::Items items(list); items.Next();) use(items.value);`
class JsonValue::Items {
public:
    explicit Items(JsonValue array);
    bool Next();
    JsonValue value;

private:
    Handle mPosition, mEnd;
};

/// Walks an object in the same way.
class JsonValue::Members {
public:
    explicit Members(JsonValue object);
    bool Next();
    std::string_view key;
    JsonValue value;

private:
    Handle mPosition, mEnd;
};

/// A parsed text. Comments and a byte-order mark are allowed; anything else that is not one value throws `JsonError`.
class JsonDocument {
public:
    explicit JsonDocument(std::string_view text);
    ~JsonDocument();
    JsonValue Root() const { return mRoot; }

    struct Parser;

private:
    std::unique_ptr<Parser> mParser;
    JsonValue mRoot;
};

/// Builds compact JSON text.
class JsonWriter {
public:
    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    void Key(std::string_view key);
    void Raw(std::string_view json);
    void String(std::string_view text);
    void Integer(int64_t number);
    void Number(float number);
    void Number(double number);

    template <class T>
    void Value(const T& value);
    /// Writes one member of an object.
    template <class T>
    void operator()(std::string_view key, const T& value) {
        Key(key);
        Value(value);
    }

    const std::string& Text() const { return mText; }

private:
    void Open(char bracket);
    void Close(char bracket);

    std::string mText;
    bool mNeedsComma = false;
};

template <class T, template <class...> class Template>
inline constexpr bool kIsInstanceOf = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIsInstanceOf<Template<Args...>, Template> = true;

template <class T>
void ReadJson(JsonValue json, T& value);

/// Reads one member of an object into the field of that name.
struct JsonMemberReader {
    const JsonValue::Members& member;

    /// Inlined, the names are constants, and comparing them takes an instruction or two.
    template <class T>
    [[gnu::always_inline]] void operator()(std::string_view name, T& field) {
        if (name == member.key) ReadJson(member.value, field);
    }
};

template <class T>
void ReadJson(JsonValue json, T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        value = json.AsBool();
    } else if constexpr (std::is_integral_v<T>) {
        const int64_t number = json.AsInteger();
        if (!std::in_range<T>(number)) throw JsonError("number out of range: " + json.ToText());
        value = static_cast<T>(number);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        ReadJson(json, number);
        value = static_cast<T>(number);
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(json.AsNumber());
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = json.AsString();
    } else if constexpr (std::is_same_v<T, RawJson>) {
        value.text = json.ToText();
    } else if constexpr (kIsInstanceOf<T, std::optional>) {
        if (json.IsNull()) return value.reset();
        if (!value) value = typename T::value_type();
        ReadJson(json, *value);
    } else if constexpr (kIsInstanceOf<T, std::shared_ptr>) {
        using Target = typename T::element_type;
        if (json.IsNull()) return value.reset();
        // A type that is pooled supplies its own instances.
        if constexpr (requires { Target::NewForJson(); }) {
            if (!value) value = Target::NewForJson();
        } else {
            if (!value) value = std::make_shared<Target>();
        }
        ReadJson(json, *value);
    } else if constexpr (kIsInstanceOf<T, std::vector>) {
        value.clear();
        if (json.IsNull()) return;
        for (JsonValue::Items items(json); items.Next();) {
            typename T::value_type item{};
            ReadJson(items.value, item);
            value.push_back(std::move(item));
        }
    } else if constexpr (kIsInstanceOf<T, std::map>) {
        value.clear();
        if (json.IsNull()) return;
        for (JsonValue::Members members(json); members.Next();) {
            typename T::key_type key{};
            if constexpr (std::is_same_v<decltype(key), std::string>) {
                key = members.key;
            } else {
                ReadJson(JsonDocument(members.key).Root(), key);
            }
            ReadJson(members.value, value[key]);
        }
    } else if constexpr (Record<T>) {
        if (json.IsNull()) return;
        for (JsonValue::Members members(json); members.Next();) {
            JsonMemberReader reader{members};
            Reflect::Visit(value, reader);
        }
    } else {
        if (json.IsNull()) return;
        JsonValue::Items items(json);
        for (size_t i = 0; i < std::tuple_size_v<T> && items.Next(); ++i) ReadJson(items.value, value[i]);
    }
}

template <class T>
void JsonWriter::Value(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        Raw(value ? "true" : "false");
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        Integer(static_cast<int64_t>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        Number(value);
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
        String(value);
    } else if constexpr (std::is_same_v<T, RawJson>) {
        Raw(value.text);
    } else if constexpr (kIsInstanceOf<T, std::optional> || kIsInstanceOf<T, std::shared_ptr>) {
        value ? Value(*value) : Raw("null");
    } else if constexpr (kIsInstanceOf<T, std::map>) {
        BeginObject();
        for (const auto& [key, item] : value) {
            if constexpr (std::is_same_v<typename T::key_type, std::string>) {
                (*this)(key, item);
            } else {
                (*this)(std::to_string(static_cast<int64_t>(key)), item);
            }
        }
        EndObject();
    } else if constexpr (Record<T>) {
        BeginObject();
        Reflect::Visit(const_cast<T&>(value), *this);  // one list serves both ways; the writer only reads
        EndObject();
    } else {
        BeginArray();
        for (const auto& item : value) Value(item);
        EndArray();
    }
}

/// Overwrites the fields that the text names. Throws `JsonError`.
template <class T>
void FillFromJson(std::string_view text, T& value) {
    ReadJson(JsonDocument(text).Root(), value);
}

/// Throws `JsonError`.
template <class T>
T FromJson(std::string_view text) {
    T value{};
    FillFromJson(text, value);
    return value;
}

template <class T>
std::string ToJson(const T& value) {
    JsonWriter writer;
    writer.Value(value);
    return writer.Text();
}
