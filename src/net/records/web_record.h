// What all records of the web API have in common. Their JSON keys are their field names; an unset text, list or
// nested record is null.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/fields.h"
#include "platform/core/json.h"

using WebText = std::optional<std::string>;
template <class T>
using WebList = std::optional<std::vector<T>>;

/// For readers to whom null and empty are the same.
template <class T>
const T& OrEmpty(const std::optional<T>& value) {
    static const T kEmpty{};
    return value ? *value : kEmpty;
}
template <class T>
T OrEmpty(std::optional<T>&& value) {
    return std::move(value).value_or(T{});
}

/// The key by which the web server knows this game. The web client sets it from the setting "ApplicationKey".
const std::string& ApplicationKey();
void SetApplicationKey(std::string key);

/// Why a reply's data cannot be the record `Ack`, or empty when it can. Data that is there must be an object whose
/// members read as the fields of the same names, and name every field of `Ack::kRequired` with a value that is neither
/// null nor empty. No data at all, or null, is no record of another kind: it is handed on as an empty reply, which its
/// readers know (an empty sign-in ends the game with its own box).
template <class Ack>
std::string ProblemOfAnswer(std::string_view astrData);

/// Base of every request.
struct ReqBase {
    /// `ProblemOfAnswer` of the record that answers the request.
    using AnswerCheck = std::string (*)(std::string_view astrData);

    virtual ~ReqBase() = default;

    /// The class name, which ends the request's address and keys its handlers.
    virtual std::string_view Name() const { return "ReqBase"; }
    /// With the fields of the record's real class.
    virtual std::string Json() const;
    /// A request whose answer is not known takes any.
    virtual AnswerCheck CheckOfAnswer() const {
        return [](std::string_view) { return std::string(); };
    }

    int64_t pIndex = 0;  ///< Written by the sender.

    FIELDS(pIndex);
};

/// Base of the requests that need a login.
struct PlayerReq : ReqBase {
    WebText vid;

    FIELDS_AFTER(ReqBase, vid);
};

/// Ties a request to its name, `Self::kName`, and to the record that answers it.
template <class Self, class Answer, class Base = PlayerReq>
struct WebRequest : Base {
    using Ack = Answer;

    std::string_view Name() const override { return Self::kName; }
    std::string Json() const override { return ToJson(static_cast<const Self&>(*this)); }
    ReqBase::AnswerCheck CheckOfAnswer() const override { return &ProblemOfAnswer<Answer>; }
};

/// The envelope of every reply.
struct AckBase {
    int retCode = 0;                   ///< 0, or a TID of the error table.
    std::optional<RawJson> data = {};  ///< After a success, the request's `Ack`.
    WebText errMsg = {};

    FIELDS(retCode, data, errMsg);
};

/// A reply that is only a return code.
struct ErrorCode {
    int retCode = 0;

    FIELDS(retCode);
};

struct DeviceToken {
    FIELDS();
};

/// The names that a record's field list holds.
struct FieldNames {
    std::vector<std::string_view> names;

    template <class T>
    void operator()(std::string_view name, const T&) {
        names.push_back(name);
    }
};

template <class Ack>
std::string ProblemOfAnswer(std::string_view astrData) {
    constexpr size_t kShownBytes = 40;
    try {
        if (astrData.empty()) return {};
        const JsonDocument document(astrData);
        const JsonValue data = document.Root();
        if (data.IsNull()) return {};
        if (!data.IsObject()) return "it is no record: " + data.ToText().substr(0, kShownBytes);
        Ack ack{};
        ReadJson(data, ack);
        if constexpr (requires { Ack::kRequired; }) {
            FieldNames fields;
            Reflect::Visit(ack, fields);
            for (const std::string_view name : Ack::kRequired) {
                if (std::ranges::find(fields.names, name) == fields.names.end())
                    return "the record has no field " + std::string(name);
                // A key given twice is read as its last value, so that is the one to have.
                bool named = false;
                for (JsonValue::Members members(data); members.Next();) {
                    if (members.key != name) continue;
                    const JsonValue& value = members.value;
                    named = !value.IsNull() && !(value.IsString() && value.AsString().empty());
                }
                if (!named) return "it names no " + std::string(name);
            }
        }
        return {};
    } catch (const JsonError& error) {
        return error.what();
    }
}
