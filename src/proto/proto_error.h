#pragma once

#include <stdexcept>
#include <string>

/// A message could not be encoded or decoded.
class ProtoError : public std::runtime_error {
public:
    enum class Kind {
        UnexpectedType,     ///< The codec does not know the type.
        UnexpectedSubtype,  ///< The message is of a class derived from the expected one.
        InvalidCast,        ///< The message is of another class altogether.
        UnmappedEnum,       ///< A value is no member of its enumeration.
        Malformed,          ///< The bytes are not a well-formed body of the type.
        TooLarge,           ///< A list or a body is beyond its limit.
    };

    ProtoError(Kind aKind, const std::string& aText) : std::runtime_error(aText), kind(aKind) {}

    Kind kind;
};
