// What all records of the web API have in common. Their JSON keys are their field names; an unset text, list or
// nested record is null.
#pragma once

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

/// Base of every request.
struct ReqBase {
    virtual ~ReqBase() = default;

    /// The class name, which ends the request's address and keys its handlers.
    virtual std::string_view Name() const { return "ReqBase"; }
    /// With the fields of the record's real class.
    virtual std::string Json() const;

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
