// Writes a message by its field table. The codec's own: everyone else uses KXProtoSerializer.
#pragma once

#include <fmt/format.h>

#include <concepts>
#include <cstring>
#include <protozero/types.hpp>
#include <protozero/varint.hpp>

#include "proto/proto_error.h"
#include "proto/proto_message.h"

/// Makes room for the most that a message can take, writes with no further checks, and gives back the rest.
class WireWriter {
public:
    // Works in three steps: reject unknown enumerations, bound the size, write. MaxBodySize must
    // never come out below what PutBody writes, because the Puts check nothing; whoever adds a
    // kind of field has to give it both a MaxFieldSize and a PutField.
    template <class Message>
    static void Append(const Message& aMessage, std::string& aOutput) {
        // Comes before any change to the output, so a ProtoError leaves aOutput as it was.
        CheckEnums(aMessage, aOutput.size());
        const std::size_t room = MaxBodySize(aMessage);
        // A small body is built on the stack and appended at its exact size, which spares the
        // string from growing to the bound first.
        if (room <= kSmallBody) {
            char body[kSmallBody];
            aOutput.append(body, PutBody(body, aMessage) - body);
            return;
        }
        // An offset and not a pointer, since the resize may move the string's storage. The second
        // resize then cuts the string at the end that PutBody returned.
        const std::size_t start = aOutput.size();
        aOutput.resize(start + room);
        aOutput.resize(PutBody(aOutput.data() + start, aMessage) - aOutput.data());
    }

private:
    using WireType = protozero::pbf_wire_type;

    static constexpr std::size_t kSmallBody = 1024;
    // Two varint bytes carry 14 bits, 3 of them the wire type, so field numbers go up to 2047:
    // 2047 << 3 is 16376, below 16384. PutBody asserts this for the fields of the table.
    static constexpr std::size_t kMaxKeySize = 2;
    /// A key with a number, or with a length.
    static constexpr std::size_t kMaxFieldHead = kMaxKeySize + protozero::max_varint_length;

    /// An enumeration is only ever the first field of an outermost message.
    template <class Message>
    static void CheckEnums(const Message& aMessage, std::size_t aPosition) {
        // A packet_protocol equal to kPacketId is not written by PutBody, so it needs no check.
        if constexpr (std::derived_from<Message, ProtoPacket>) {
            if (aMessage.packet_protocol != Message::kPacketId) CheckEnum(aMessage.packet_protocol, aPosition);
        }
    }

    template <class Enum>
    static void CheckEnums(const BareEnum<Enum>& aMessage, std::size_t aPosition) {
        CheckEnum(aMessage.value, aPosition);
    }

    static void CheckEnum(auto aValue, std::size_t aPosition) {
        if (IsEnumMember(aValue)) return;
        throw ProtoError(ProtoError::Kind::UnmappedEnum,
                         fmt::format("The enumeration has no member {} to write at position {}",
                                     static_cast<int>(aValue), aPosition));
    }

    // An upper bound, not the exact size: fields that PutBody omits for being zero are counted
    // too. Two ints and no extension give 2 * (2 + 10) = 24 bytes, even if both are zero.
    template <class Message>
    static std::size_t MaxBodySize(const Message& aMessage) {
        std::size_t size = std::derived_from<Message, ProtoPacket> ? kMaxFieldHead : 0;
        Message::VisitFields(aMessage, [&](auto, const auto& value) { size += MaxFieldSize(value); });
        return aMessage.extensionObject ? size + aMessage.extensionObject->size() : size;
    }

    template <class Value>
    static std::size_t MaxFieldSize(const Value& aValue) {
        if constexpr (std::derived_from<Value, ProtoMessage>) return kMaxFieldHead + MaxBodySize(aValue);
        return kMaxFieldHead;
    }

    static std::size_t MaxFieldSize(const std::string& aText) { return kMaxFieldHead + aText.size(); }
    static std::size_t MaxFieldSize(const ProtoBytes& aBytes) { return kMaxFieldHead + aBytes.size(); }

    template <class Value>
    static std::size_t MaxFieldSize(const std::optional<Value>& aValue) {
        return aValue ? MaxFieldSize(*aValue) : 0;
    }

    // Elements are written unpacked, with a key apiece, so the head is counted per element and an
    // empty list takes nothing.
    template <class Value>
    static std::size_t MaxFieldSize(const std::vector<Value>& aList) {
        std::size_t size = 0;
        for (const Value& element : aList) size += MaxFieldSize(element);
        return size;
    }

    // Each Put takes the place to write at, and returns the place after what it wrote.

    template <class Message>
    static char* PutBody(char* aOut, const Message& aMessage) {
        if constexpr (std::derived_from<Message, ProtoPacket>) {
            if (aMessage.packet_protocol != Message::kPacketId) aOut = PutField(aOut, 1, aMessage.packet_protocol);
        }
        // The return inside this lambda skips one omitted zero field, not the rest of the body.
        Message::VisitFields(aMessage, [&]<class Field>(Field, const auto& value) {
            static_assert(Field::kNumber << 3 < 1 << 7 * kMaxKeySize);
            if constexpr (Field::kOmitZero) {
                if (value == 0) return;
            }
            aOut = PutField(aOut, Field::kNumber, value);
        });
        // The extension bytes are copied as they stand, behind the table's fields, with no key or
        // length added.
        return aMessage.extensionObject ? PutRaw(aOut, *aMessage.extensionObject) : aOut;
    }

    template <class Value>
    static char* PutField(char* aOut, std::uint32_t aNumber, const Value& aValue) {
        if constexpr (std::derived_from<Value, ProtoMessage>) {
            return PutNested(PutKey(aOut, aNumber, WireType::length_delimited), aValue);
        } else {
            // The sign is extended to 64 bits, so -1 takes ten bytes; WireReader gets it back by
            // cutting the varint down to an int.
            return PutVarint(PutKey(aOut, aNumber, WireType::varint), static_cast<std::int64_t>(aValue));
        }
    }

    static char* PutField(char* aOut, std::uint32_t aNumber, const std::string& aText) {
        return PutDelimited(aOut, aNumber, aText);
    }

    static char* PutField(char* aOut, std::uint32_t aNumber, const ProtoBytes& aBytes) {
        return PutDelimited(aOut, aNumber, aBytes);
    }

    template <class Value>
    static char* PutField(char* aOut, std::uint32_t aNumber, const std::optional<Value>& aValue) {
        return aValue ? PutField(aOut, aNumber, *aValue) : aOut;
    }

    template <class Value>
    static char* PutField(char* aOut, std::uint32_t aNumber, const std::vector<Value>& aList) {
        // For field 3 the list {1, 300} becomes 18 01 18 AC 02 in hexadecimal: the key is repeated
        // before both values.
        for (const Value& element : aList) aOut = PutField(aOut, aNumber, element);
        return aOut;
    }

    /// Most lengths take one byte, so the body goes right behind that, and moves up if its length takes more.
    static char* PutNested(char* aOut, const auto& aMessage) {
        char* const body = aOut + 1;
        const std::size_t size = PutBody(body, aMessage) - body;
        // The body must move before the length is written, or the length's second byte would
        // overwrite the body's first. A body of 200 bytes has a two-byte length and moves up by
        // one; kMaxFieldHead has already counted that room.
        char* const place = aOut + protozero::length_of_varint(size);
        if (place != body) std::memmove(place, body, size);
        return PutVarint(aOut, size) + size;
    }

    static char* PutDelimited(char* aOut, std::uint32_t aNumber, const auto& aBytes) {
        return PutRaw(PutVarint(PutKey(aOut, aNumber, WireType::length_delimited), aBytes.size()), aBytes);
    }

    static char* PutRaw(char* aOut, const auto& aBytes) {
        // An empty container may have a null data(), which memcpy must not get even for zero
        // bytes.
        if (!aBytes.empty()) std::memcpy(aOut, aBytes.data(), aBytes.size());
        return aOut + aBytes.size();
    }

    static char* PutKey(char* aOut, std::uint32_t aNumber, WireType aType) {
        return PutVarint(aOut, protozero::tag_and_type(aNumber, aType));
    }

    static char* PutVarint(char* aOut, std::uint64_t aValue) {
        return aOut + protozero::add_varint_to_buffer(aOut, aValue);
    }
};
