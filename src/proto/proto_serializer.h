#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "proto/proto_error.h"
#include "proto/proto_message.h"

/// Turns battle messages into Protocol Buffers bodies and back. It has no state, so any thread may use it.
/// Every failure is a ProtoError, and a failed write leaves the output as it was.
class KXProtoSerializer {
public:
    static constexpr int kTypeCount = 108;

    /// The most texts or records that one list may bring. An empty record is two bytes on the wire and a hundred
    /// times that in memory, so the limit on a body's size alone would let a peer claim gigabytes.
    static constexpr std::size_t kMaxListLength = 65536;

    static std::string Encode(const ProtoMessage& aMessage);

    template <std::derived_from<ProtoMessage> Message>
    static Message Decode(std::string_view aBody) {
        static const int key = RequireKey(typeid(Message));
        Message message;
        ReadAs(key, message, aBody);
        return message;
    }

    static std::unique_ptr<ProtoMessage> Decode(std::string_view aBody, const std::type_info& aType);

    /// Decodes a frame's body as the class named after its id; null for an id that no frame carries.
    static std::unique_ptr<ProtoMessage> DecodePacket(E_PACKET aId, std::string_view aBody);

    /// Appends the message's body to the output.
    static void Write(const ProtoMessage& aMessage, std::string& aOutput);

    /// Merges a body into the message.
    static void Read(ProtoMessage& aMessage, std::string_view aBody);

    /// The key of a contract type, or -1. Keys never leave the process.
    static int GetKeyImpl(const std::type_info& aType);

    /// Writes the message as the type of the key, an enumeration as a BareEnum. An unknown key writes nothing.
    static void Serialize(int aKey, const ProtoMessage& aMessage, std::string& aOutput);

    /// Reads a body as the type of the key, into the given message or else a new one. An unknown key gives null.
    static std::unique_ptr<ProtoMessage> Deserialize(int aKey, std::unique_ptr<ProtoMessage> aMessage,
                                                     std::string_view aBody);

private:
    static int RequireKey(const std::type_info& aType);
    static void ReadAs(int aKey, ProtoMessage& aMessage, std::string_view aBody);
};
