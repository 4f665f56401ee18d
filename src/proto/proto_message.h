// The bases of the battle protocol's messages, and the field table that each of them declares.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "proto/packet_id.h"

using ProtoBytes = std::vector<std::uint8_t>;

/// Any message or nested record.
struct ProtoMessage {
    ProtoMessage() = default;
    ProtoMessage(const ProtoMessage&) = default;
    ProtoMessage(ProtoMessage&&) = default;
    ProtoMessage& operator=(const ProtoMessage&) = default;
    ProtoMessage& operator=(ProtoMessage&&) = default;
    virtual ~ProtoMessage() = default;

    /// The store of undeclared fields; null while there is none.
    std::string* GetExtensionObject(bool abCreateIfMissing) {
        if (abCreateIfMissing && !extensionObject) extensionObject.emplace();
        return extensionObject ? &*extensionObject : nullptr;
    }

    /// The fields that the reader did not know, as they arrived. The writer puts them last.
    std::optional<std::string> extensionObject;
};

/// A message that holds its packet id. That is field 1, which stays off the wire while it has its default.
struct ProtoPacket : ProtoMessage {
    E_PACKET packet_protocol;

protected:
    explicit ProtoPacket(E_PACKET aId) : packet_protocol(aId) {}
};

template <E_PACKET Id>
struct Packet : ProtoPacket {
    static constexpr E_PACKET kPacketId = Id;

    Packet() : ProtoPacket(Id) {}
};

/// What a field table says of one field. The member's type says the rest.
template <std::uint32_t Number, bool OmitZero = false>
struct WireField {
    static constexpr std::uint32_t kNumber = Number;
    static constexpr bool kOmitZero = OmitZero;

    const char* name;
};

/// Lists a message's fields, in ascending order of number, for both the reader and the writer.
#define WIRE_TABLE(...)                                                                   \
    static void VisitFields([[maybe_unused]] auto& self, [[maybe_unused]] auto&& visit) { \
        __VA_ARGS__;                                                                      \
    }

/// An int is always written, a std::optional when it is present, a std::vector once for each element.
#define WIRE(number, member) visit(WireField<number>{#member}, self.member)

/// An int that is left out while it is 0.
#define WIRE_UNLESS_ZERO(number, member) visit(WireField<number, true>{#member}, self.member)

template <class Enum>
inline constexpr Enum kFirstMember = {};
template <>
inline constexpr auto kFirstMember<E_PROTOCOL_INFO> = E_PROTOCOL_INFO::_protocol_ver;

/// An E_PACKET or E_PROTOCOL_INFO that travels on its own.
template <class Enum>
struct BareEnum : ProtoMessage {
    BareEnum() = default;
    explicit BareEnum(Enum aValue) : value(aValue) {}

    Enum value = kFirstMember<Enum>;

    WIRE_TABLE(WIRE(1, value));
};
