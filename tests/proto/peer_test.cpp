// Holds every field table against libprotobuf. Fields are matched by name, so a wrong number cannot hide.
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "platform/core/type_name.h"
#include "proto/contract_types.h"
#include "proto/proto_serializer.h"

namespace {

namespace pb = google::protobuf;

// The generated pool knows only files whose generated code is linked in, so peer.proto has to be
// built into this test.
const pb::FileDescriptor& PeerFile() {
    return *pb::DescriptorPool::generated_pool()->FindFileByName("peer.proto");
}

/// Gives one of our messages and the peer's the same random values.
class TwinFiller {
public:
    // Checks the field set in both directions: Slot throws when the peer lacks one of our names,
    // and the count reveals a peer field that we lack. VisitFields leaves out the packet id, which
    // is therefore filled and counted separately. Nested messages come back through here and get
    // the same check.
    template <class Message>
    void Fill(Message& aOurs, pb::Message& aPeer) {
        const pb::Descriptor& type = *aPeer.GetDescriptor();
        int fields = 0;
        if constexpr (std::derived_from<Message, ProtoPacket>) {
            FillId(aOurs, Slot(aPeer, "packet_protocol"));
            ++fields;
        }
        Message::VisitFields(aOurs, [&](auto field, auto& value) {
            FillField(value, Slot(aPeer, field.name));
            ++fields;
        });
        EXPECT_EQ(fields, type.field_count()) << type.name();
    }

private:
    // One field of one peer message, with the reflection needed to set it. The message must
    // outlive the slot.
    struct Slot {
        Slot(pb::Message& aMessage, const char* aName)
            : message(&aMessage),
              access(aMessage.GetReflection()),
              field(aMessage.GetDescriptor()->FindFieldByName(aName)) {
            if (!field) throw std::logic_error(aMessage.GetTypeName() + " has no field " + aName);
        }

        pb::Message* message;
        const pb::Reflection* access;
        const pb::FieldDescriptor* field;
    };

    // Gives 0 to aLimit - 1, so aLimit must not be 0.
    unsigned Below(unsigned aLimit) { return mRandom() % aLimit; }

    // Half of the numbers are edges, and a third of those are 0, the value that decides whether an
    // optional field is written. 127 and 128 lie on either side of the step from one varint byte
    // to two. The others are shifted right by 0 to 31 bits, which keeps the sign and spreads the
    // magnitudes: a shift of 24 leaves -128 to 127.
    int Number() {
        constexpr int kEdges[] = {0, 0, 0, -1, -1009, 127, 128, INT_MAX, INT_MIN};
        return Below(2) ? kEdges[Below(std::size(kEdges))] : static_cast<int>(mRandom()) >> Below(32);
    }

    std::string Text() {
        // The length prefix grows from one byte to two between 127 and 128, and takes three at
        // 20000.
        constexpr std::size_t kLengths[] = {0, 1, 9, 127, 128, 20000};
        const std::size_t length = kLengths[Below(std::size(kLengths))];
        return std::string(length, static_cast<char>('a' + Below(26))) + (Below(3) ? "" : "주사위");
    }

    // Also checks that a fresh packet of ours starts with the peer's default id.
    void FillId(ProtoPacket& aOurs, const Slot& aSlot) {
        EXPECT_EQ(static_cast<int>(aOurs.packet_protocol), aSlot.field->default_value_enum()->number());
        const pb::EnumDescriptor& ids = *aSlot.field->enum_type();
        const pb::EnumValueDescriptor* id = ids.value(static_cast<int>(Below(ids.value_count())));
        // A default id stays unset in the peer, because setting it would make the peer write it
        // while our encoder leaves it out.
        if (Below(2) || id == aSlot.field->default_value_enum()) return;
        aOurs.packet_protocol = static_cast<E_PACKET>(id->number());
        aSlot.access->SetEnum(aSlot.message, aSlot.field, id);
    }

    void FillField(int& aValue, const Slot& aSlot) {
        aValue = Number();
        // The peer writes an optional 0 once it has been set; the protocol leaves it out.
        if (aValue != 0 || aSlot.field->is_required()) aSlot.access->SetInt32(aSlot.message, aSlot.field, aValue);
    }

    // A quarter of these stay absent on both sides. Otherwise the value is present even if it is
    // an empty text or a record with nothing set, since emplace and the peer's setters both mark
    // it so.
    template <class Value>
    void FillField(std::optional<Value>& aValue, const Slot& aSlot) {
        if (Below(4) == 0) return;
        if constexpr (std::derived_from<Value, ProtoMessage>) {
            Fill(aValue.emplace(), *aSlot.access->MutableMessage(aSlot.message, aSlot.field));
        } else {
            const std::string text = Text();
            aValue.emplace(text.begin(), text.end());
            aSlot.access->SetString(aSlot.message, aSlot.field, text);
        }
    }

    // Gives both sides the same 0 to 4 elements in the same order. The assignment inside each Add
    // call stores the value on our side and hands it to the peer.
    template <class Value>
    void FillField(std::vector<Value>& aList, const Slot& aSlot) {
        aList.resize(Below(5));
        for (Value& element : aList) {
            if constexpr (std::derived_from<Value, ProtoMessage>) {
                Fill(element, *aSlot.access->AddMessage(aSlot.message, aSlot.field));
            } else if constexpr (std::same_as<Value, int>) {
                aSlot.access->AddInt32(aSlot.message, aSlot.field, element = Number());
            } else {
                aSlot.access->AddString(aSlot.message, aSlot.field, element = Text());
            }
        }
    }

    // The fixed seed makes a failing round come back on the next run.
    std::mt19937 mRandom{1};
};

// Compares whole encodings, so field order and omitted fields must match as well as values. typeid
// sees the dynamic type of aOurs, which is what Decode needs to build the same message.
void ExpectSameBytes(const ProtoMessage& aOurs, const pb::Message& aPeer) {
    const std::string theirs = aPeer.SerializeAsString();
    EXPECT_TRUE(KXProtoSerializer::Encode(aOurs) == theirs) << "written differently: " << aPeer.ShortDebugString();
    // The writer has just been shown right, so it can show what the reader has read.
    EXPECT_TRUE(KXProtoSerializer::Encode(*KXProtoSerializer::Decode(theirs, typeid(aOurs))) == theirs)
        << "read differently: " << aPeer.ShortDebugString();
}

/// Returns how many of the peer's messages it has covered.
template <class Message>
int ExpectAgreement(std::type_identity<Message>) {
    // The type's name has to equal the message's name in peer.proto. Without a match the type
    // counts 0 and is not compared.
    const std::string name = TypeName<Message>();
    SCOPED_TRACE(name);
    const pb::Descriptor* type = PeerFile().FindMessageTypeByName(name);
    if (!type) return 0;
    TwinFiller filler;
    // HasFailure looks at the whole test, so after the first failure later types run no rounds
    // either, though they still count as covered.
    for (int round = 0; round < 50 && !testing::Test::HasFailure(); ++round) {
        Message ours;
        const std::unique_ptr<pb::Message> peer(pb::MessageFactory::generated_factory()->GetPrototype(type)->New());
        filler.Fill(ours, *peer);
        ExpectSameBytes(ours, *peer);
    }
    return 1;
}

// Overload resolution prefers this one for bare enumerations, which have no message to compare and
// so add nothing to the count.
template <class Enum>
int ExpectAgreement(std::type_identity<BareEnum<Enum>>) {
    return 0;
}

TEST(ProtoPeer, EveryMessageAgreesInBothDirections) {
    const int covered = []<class... Types>(ContractList<Types...>) {
        return (ExpectAgreement(std::type_identity<Types>{}) + ...);
    }(ContractTypes{});
    // Fails when a message of the peer has no type of that name in ContractTypes. The reverse
    // passes, as such a type adds 0.
    EXPECT_EQ(covered, PeerFile().message_type_count());
}

TEST(ProtoPeer, PacketIdsAgree) {
    const pb::EnumDescriptor& ids = *PeerFile().FindEnumTypeByName("E_PACKET");
    // The range includes numbers that are no member: there the peer finds null and EnumName must
    // give the plain decimal number.
    for (int value = -1; value < 1100; ++value) {
        const pb::EnumValueDescriptor* theirs = ids.FindValueByNumber(value);
        const auto ours = static_cast<E_PACKET>(value);
        ASSERT_EQ(IsEnumMember(ours), theirs != nullptr) << value;
        EXPECT_EQ(EnumName(ours), theirs ? theirs->name() : std::to_string(value));
    }
}

}  // namespace
