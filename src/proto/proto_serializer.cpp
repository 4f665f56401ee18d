/*
 * Routes encoding and decoding through one constant table with an entry per contract type. A
 * type's key is its index there: GetKeyImpl finds it from a type_info, and the entry's functions
 * lead on to WireReader and WireWriter. Write and Read take the key from the message's own type,
 * while Serialize and Deserialize get it from the caller and so check the message against it
 * first.
 */
#include "proto/proto_serializer.h"

#include <fmt/format.h>

#include <array>
#include <unordered_map>

#include "platform/core/type_name.h"
#include "proto/contract_types.h"
#include "proto/wire_reader.h"
#include "proto/wire_writer.h"

namespace {

constexpr int kNoKey = -1;

/// What the codec can do with one contract type. Write and read take a message of exactly that type.
struct Contract {
    const std::type_info* type;
    std::optional<E_PACKET> packetId;
    std::unique_ptr<ProtoMessage> (*create)();
    bool (*isBaseOf)(const ProtoMessage&);
    void (*write)(const ProtoMessage&, std::string&);
    void (*read)(ProtoMessage&, std::string_view);
};

/// The id of the frames that decode as this class. Classes that borrow another's id have none.
template <class Message>
constexpr std::optional<E_PACKET> kFrameId = std::nullopt;
// The explicit specializations below win over this one. pack_SHUTDOWN_COUNT needs its own because
// it has no kPacketId. pack_LNP_DIR_BUY_ITEM shares LNP_BUY_ITEM with pack_LNP_BUY_ITEM, so
// without its nullopt DecodePacket would pick whichever class is listed first.
template <std::derived_from<ProtoPacket> Message>
constexpr std::optional<E_PACKET> kFrameId<Message> = Message::kPacketId;
template <>
constexpr std::optional<E_PACKET> kFrameId<pack_SHUTDOWN_COUNT> = E_PACKET::SHUTDOWN_COUNT;
template <>
constexpr std::optional<E_PACKET> kFrameId<pack_LNP_DIR_BUY_ITEM> = std::nullopt;
template <>
constexpr std::optional<E_PACKET> kFrameId<pack_LNP_DIR_SELL_ITEM> = std::nullopt;
template <>
constexpr std::optional<E_PACKET> kFrameId<pack_JSON_BATTLE_ONE> = std::nullopt;

// The static_casts check nothing, so the caller must already know that the message is exactly a
// Message.
template <class Message>
constexpr Contract kContractOf = {
    .type = &typeid(Message),
    .packetId = kFrameId<Message>,
    .create = []() -> std::unique_ptr<ProtoMessage> { return std::make_unique<Message>(); },
    .isBaseOf = [](const ProtoMessage& message) { return dynamic_cast<const Message*>(&message) != nullptr; },
    .write = [](const ProtoMessage& message,
                std::string& output) { WireWriter::Append(static_cast<const Message&>(message), output); },
    .read = [](ProtoMessage& message,
               std::string_view body) { WireReader(body).ReadBody(static_cast<Message&>(message)); },
};

template <class... Messages>
constexpr auto ContractsOf(ContractList<Messages...>) {
    return std::array{kContractOf<Messages>...};
}

constexpr auto kContracts = ContractsOf(ContractTypes{});
// IsKey and DecodePacket use kTypeCount as the table's bound, so a type added to the list must
// raise it too.
static_assert(kContracts.size() == KXProtoSerializer::kTypeCount);

/// Keyed by address, which is unique in a statically linked program: a std::type_index hashes the type's whole
/// name, and that takes longer than encoding a request.
using TypeTable = std::unordered_map<const std::type_info*, int>;

TypeTable MakeTypeTable() {
    TypeTable keys;
    for (int key = 0; const Contract& contract : kContracts) keys[contract.type] = key++;
    // An enumeration shares its wrapper's key, so decoding with typeid(E_PACKET) yields a
    // BareEnum.
    keys[&typeid(E_PACKET)] = keys.at(&typeid(BareEnum<E_PACKET>));
    keys[&typeid(E_PROTOCOL_INFO)] = keys.at(&typeid(BareEnum<E_PROTOCOL_INFO>));
    return keys;
}

bool IsKey(int aKey) {
    return aKey >= 0 && aKey < KXProtoSerializer::kTypeCount;
}

void RequireExactType(const Contract& aContract, const ProtoMessage& aMessage) {
    if (typeid(aMessage) == *aContract.type) return;
    // Under the contract of pack_LNP_PING, a pack_LNP_ECHO is an InvalidCast, while a class
    // derived from pack_LNP_PING is an UnexpectedSubtype.
    throw ProtoError(aContract.isBaseOf(aMessage) ? ProtoError::Kind::UnexpectedSubtype : ProtoError::Kind::InvalidCast,
                     fmt::format("Expected {}, not {}", TypeName(*aContract.type), TypeName(typeid(aMessage))));
}

}  // namespace

std::string KXProtoSerializer::Encode(const ProtoMessage& aMessage) {
    std::string body;
    Write(aMessage, body);
    return body;
}

std::unique_ptr<ProtoMessage> KXProtoSerializer::Decode(std::string_view aBody, const std::type_info& aType) {
    return Deserialize(RequireKey(aType), nullptr, aBody);
}

std::unique_ptr<ProtoMessage> KXProtoSerializer::DecodePacket(E_PACKET aId, std::string_view aBody) {
    for (int key = 0; key < kTypeCount; ++key) {
        // An empty packetId equals no id, so bare enumerations and classes with a borrowed id are
        // passed over.
        if (kContracts[key].packetId == aId) return Deserialize(key, nullptr, aBody);
    }
    return nullptr;
}

void KXProtoSerializer::Write(const ProtoMessage& aMessage, std::string& aOutput) {
    // The key comes from the dynamic type, so the cast inside write is exact without a further
    // check.
    kContracts[RequireKey(typeid(aMessage))].write(aMessage, aOutput);
}

void KXProtoSerializer::Read(ProtoMessage& aMessage, std::string_view aBody) {
    ReadAs(RequireKey(typeid(aMessage)), aMessage, aBody);
}

int KXProtoSerializer::GetKeyImpl(const std::type_info& aType) {
    // Built once, on the first call, even if threads race to it; afterwards it is only read.
    static const TypeTable knownTypes = MakeTypeTable();
    const auto found = knownTypes.find(&aType);
    return found == knownTypes.end() ? kNoKey : found->second;
}

void KXProtoSerializer::Serialize(int aKey, const ProtoMessage& aMessage, std::string& aOutput) {
    if (!IsKey(aKey)) return;
    RequireExactType(kContracts[aKey], aMessage);
    kContracts[aKey].write(aMessage, aOutput);
}

std::unique_ptr<ProtoMessage> KXProtoSerializer::Deserialize(int aKey, std::unique_ptr<ProtoMessage> aMessage,
                                                             std::string_view aBody) {
    // This function owns the message, so one passed with an unknown key is destroyed on return, as
    // it is when a later step throws.
    if (!IsKey(aKey)) return nullptr;
    const Contract& contract = kContracts[aKey];
    if (!aMessage) aMessage = contract.create();
    RequireExactType(contract, *aMessage);
    ReadAs(aKey, *aMessage, aBody);
    return aMessage;
}

int KXProtoSerializer::RequireKey(const std::type_info& aType) {
    const int key = GetKeyImpl(aType);
    if (key == kNoKey) throw ProtoError(ProtoError::Kind::UnexpectedType, TypeName(aType) + " is not a contract type");
    return key;
}

void KXProtoSerializer::ReadAs(int aKey, ProtoMessage& aMessage, std::string_view aBody) {
    // A ProtoError from the reader passes through unchanged, since it does not derive from
    // protozero::exception. The message is not restored after a failure.
    try {
        kContracts[aKey].read(aMessage, aBody);
    } catch (const protozero::exception& error) {
        throw ProtoError(ProtoError::Kind::Malformed, fmt::format("Malformed varint: {}", error.what()));
    }
}
