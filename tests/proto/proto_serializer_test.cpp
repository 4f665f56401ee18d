/*
 * Pins the codec's wire format byte by byte, along with the errors it raises for bad input. Most
 * cases spell a body in hex, decode or encode it through the helpers below, and compare the result
 * with expected bytes, field values or an error kind. In the hex, a tag is the field number times
 * 8 plus the wire type, so 10 is field 2 as a varint and 1A is field 3 as delimited bytes. The
 * later tests use the key interface, where GetKeyImpl turns a type into the number that Serialize
 * and Deserialize take.
 */
#include "proto/proto_serializer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "proto/contract_types.h"
#include "tests/proto/hex.h"

namespace {

using Codec = KXProtoSerializer;
using Kind = ProtoError::Kind;
using testing::ElementsAre;

// Starts from a default message, so whatever aFill leaves alone shows how the codec treats
// defaults.
template <class Message>
std::string Encoded(auto aFill) {
    Message message;
    aFill(message);
    return Codec::Encode(message);
}

template <class Message>
Message Decoded(const std::string& aHex) {
    return Codec::Decode<Message>(Hex(aHex));
}

// Gives nullopt when nothing is thrown, which then fails the comparison with a kind. Exceptions
// other than ProtoError pass through to the test.
std::optional<Kind> ErrorOf(auto aAction) {
    try {
        aAction();
    } catch (const ProtoError& error) {
        return error.kind;
    }
    return std::nullopt;
}

std::string Repeated(const std::string& aBytes, std::size_t aCount) {
    std::string bytes;
    while (aCount-- > 0) bytes += aBytes;
    return bytes;
}

TEST(ProtoSerializer, WritesTheBytesThatTheServerExpects) {
    // Field 2 holding -1009. A negative int is widened to 64 bits first and so takes ten varint
    // bytes.
    const std::string noUser = "10 8F F8 FF FF FF FF FF FF FF 01 ";
    // Some ints are written even at 0, as in BASE_STAT, while others disappear, as the empty
    // pack_LNP_QUIT_ROOM shows. A text disappears only when absent: an empty log still gives 12
    // 00. The packet id is written only when it differs from the type's default, as with 08 60.
    const std::pair<std::string, std::string> cases[] = {
        {Codec::Encode(BASE_STAT{}), "08 00 10 00 18 00 20 00 28 00"},
        {Codec::Encode(UNIT_STAT{}), "10 00 18 00 20 00 28 00 30 00 38 00 40 00"},
        {Codec::Encode(pack_LNP_ECHO{}), "10 00"},
        {Codec::Encode(pack_LNP_QUIT_ROOM{}), ""},
        {Codec::Encode(pack_LNP_DEV_LOG{}), ""},
        {Codec::Encode(pack_LNP_MATCHING_TRAINING{}), "10 00 28 00 30 00 38 00 40 00"},
        {Encoded<CARD_STATUS>([](auto& m) { m.ia = 1, m.cid = 7, m.cst = 2, m.lv = 3; }),
         "08 01 10 07 18 00 20 02 28 00 40 03"},
        {Encoded<pack_LNP_RECONN_INFO>([](auto& m) { m.user_uid = -1009; }), noUser},
        {Encoded<pack_LNP_MATCHING_FRIEND_GUEST>([](auto& m) {
             m.user_uid = -1009, m.user_vid = "v", m.match_key = "k", m.room_key = "12345", m.champ_type = 3;
         }),
         noUser + "1A 01 76 22 01 6B 2A 05 31 32 33 34 35 30 03 38 00 40 00"},
        {Encoded<pack_LNP_SUMMON>([](auto& m) { m.cid = 3, m.pos = 7; }), "10 03 18 07"},
        {Encoded<pack_LNP_SKILL>([](auto& m) { m.cid = 12, m.skill_id = 300, m.target_idx = -1; }),
         "10 0C 18 AC 02 20 00 28 FF FF FF FF FF FF FF FF FF 01"},
        {Encoded<pack_LNP_SELL_ITEM>([](auto& m) { m.item_idx = 150; }), "10 96 01"},
        {Encoded<pack_LNP_MULLIGAN>([](auto& m) { m.cards = {5, 8}; }), "18 05 18 08"},
        {Encoded<pack_LNP_DICE_CAST>([](auto& m) { m.dev_dice = 6; }), "10 00 18 06"},
        {Encoded<pack_LNP_DEV_LOG>([](auto& m) { m.log = ""; }), "12 00"},
        {Encoded<pack_LNP_DIR_BUY_ITEM>([](auto& m) { m.packet_protocol = E_PACKET::LNP_DIR_BUY_ITEM; }),
         "08 60 10 00"},
        {Encoded<pack_JSON_BATTLE_ONE>([](auto& m) { m.packet_protocol = E_PACKET::JSON_DEAD_MINION; }),
         "08 6C 20 00 28 00"},
        {Encoded<pack_JSON_GAME_START>([](auto& m) { m.beginer = 1; }), "10 01"},
        {Encoded<pack_JSON_END_SKILL>([](auto& m) { m.skill_id = 5; }), "20 05"},
        {Encoded<pack_JSON_DEAD_MINION>([](auto& m) {
             m.minions.emplace_back().minion_id = 4;
             m.minions.emplace_back().minion_id = 5;
         }),
         "12 04 08 04 10 00 12 04 08 05 10 00"},
    };
    for (const auto& [bytes, expected] : cases) EXPECT_EQ(bytes, Hex(expected)) << expected;
}

TEST(ProtoSerializer, ReadsAnIntInEveryForm) {
    // In order: a ten-byte varint, a five-byte one that holds just the low 32 bits, the fixed
    // 32-bit form and the fixed 64-bit form. In the last body index comes twice, first as 7, and
    // the later value wins.
    for (const char* body : {"10 8F F8 FF FF FF FF FF FF FF 01", "10 8F F8 FF FF 0F", "15 0F FC FF FF",
                             "11 0F FC FF FF FF FF FF FF", "10 07 08 EA 07 10 8F F8 FF FF 0F"}) {
        EXPECT_EQ(Decoded<pack_SNP_PING>(body).index, -1009) << body;
    }
}

TEST(ProtoSerializer, ReadsListsPackedOrNotAndWritesThemUnpacked) {
    // The third body mixes a packed run holding 5, an empty run and a plain 8.
    for (const char* body : {"18 05 18 08", "1A 02 05 08", "1A 01 05 1A 00 18 08"}) {
        EXPECT_EQ(Codec::Encode(Decoded<pack_LNP_MULLIGAN>(body)), Hex("18 05 18 08")) << body;
    }
    // Texts and ids arrive interleaved, yet each list keeps its own order. For a list of texts 1A
    // 00 is one empty element, not an empty run.
    const auto batch = Decoded<pack_SNP_COMMON_JSON>("1A 01 61 10 23 1A 00 10 32");
    EXPECT_THAT(batch.ids, ElementsAre(35, 50));
    EXPECT_THAT(batch.packets, ElementsAre("a", ""));
}

TEST(ProtoSerializer, TellsAbsentFromEmpty) {
    EXPECT_EQ(Decoded<pack_SNP_SERVER_ERROR>("").error_msg, std::nullopt);
    EXPECT_EQ(Decoded<pack_SNP_SERVER_ERROR>("1A 00").error_msg, "");
    // A record of length 0 is still present, and so are the two empty players below.
    EXPECT_TRUE(Decoded<DICE_SKILL>("12 00").stat);
    EXPECT_EQ(Decoded<pack_SNP_LOAD_BATTLE>("1A 00 1A 00").players.size(), 2u);
    EXPECT_EQ(Decoded<pack_SNP_READY_TURN>("").GetExtensionObject(false), nullptr);
}

TEST(ProtoSerializer, ASecondOccurrenceMergesAppendsOrWins) {
    // The second record sets only field 4 and adds to list 13, so oid keeps its 1, hp goes from 2
    // to 9 and items become 7, 8.
    const UNIT_STAT stat = Decoded<DICE_SKILL>("12 06 18 01 20 02 68 07 12 04 20 09 68 08").stat.value();
    EXPECT_EQ(stat.oid, 1);
    EXPECT_EQ(stat.hp, 9);
    EXPECT_THAT(stat.items, ElementsAre(7, 8));
    // A repeated bytes field is appended to, whereas the repeated text below is replaced.
    EXPECT_EQ(Decoded<pack_SNP_MSG>("12 01 FF 12 01 00").svr_msg, (ProtoBytes{0xFF, 0}));
    EXPECT_EQ(Decoded<pack_LNP_DEV_LOG>("12 01 61 12 01 62").log, "b");
}

// Unknown fields are kept byte for byte, so the overlong 85 00 is not shortened to 05. They follow
// the known fields in the order they came: 10 07 moves to the front, and field 99 (98 06 05) stays
// behind the other unknown one. The 10 01 inside the group belongs to the group and leaves index
// at 7.
TEST(ProtoSerializer, WritesUnknownFieldsBackLast) {
    // Overlong varint, fixed 32, fixed 64, delimited, nested groups, and the reserved number 19000.
    for (const std::string unknown :
         {"48 85 00", "4D 01 02 03 04", "49 01 02 03 04 05 06 07 08", "4A 01 FF", "4B 10 01 53 54 4C", "C0 A3 09 01"}) {
        EXPECT_EQ(Codec::Encode(Decoded<pack_SNP_PING>(unknown + " 10 07 98 06 05")),
                  Hex("10 07 " + unknown + " 98 06 05"));
    }
    // The unknown field stays inside its own record, whose length grows from 2 to 6 because the
    // two zero ints are now written too.
    EXPECT_EQ(Codec::Encode(Decoded<pack_JSON_DEAD_MINION>("12 02 48 05")), Hex("12 06 08 00 10 00 48 05"));
    EXPECT_EQ(Codec::Encode(Decoded<pack_JSON_TIME_OUT>("08 02")), Hex("08 02"));
}

// Several bodies would pass if a number were narrowed too early. The length 80 80 80 80 10 is
// 2^32, which cuts to 0, and the six-byte tag cuts to 10, an ordinary field 2. A record or packed
// run must also end at its own length: in 1A 01 08 10 01 the lone tag 08 may not take the
// following 10 as its value.
TEST(ProtoSerializer, RefusesMalformedBodies) {
    for (const char* body : {
             "10",                                   // no value
             "10 80",                                // a cut varint
             "10 80 80 80 80 80 80 80 80 80 80 01",  // eleven bytes
             "22 02 61",                             // a text past the end
             "22 80 80 80 80 10",                    // a length whose low 32 bits are 0
             "1A 01 08 10 01",                       // a record cut short inside a sound body
             "32 01 80 10 01",                       // likewise a packed run
             "12 00",                                // a text for a number
             "20 00",                                // a number for a text
             "18 00",                                // a number for a record
             "11 00 00 00 80 00 00 00 00",           // 2^31 in the 64-bit form
             "15 01 02 03",                          // a cut 32-bit form
             "00 00",                                // field 0
             "90 80 80 80 80 01 00",                 // a field number beyond 29 bits
             "4E",                                   // wire type 6
             "4B",                                   // a group that stays open
             "4B 54",                                // or is closed by another's end
             "4C",                                   // an end with no group
         }) {
        EXPECT_EQ(ErrorOf([&] { Decoded<pack_SNP_LOAD_BATTLE>(body); }), Kind::Malformed) << body;
    }
}

TEST(ProtoSerializer, APeerCanExhaustNeitherStackNorMemory) {
    // About a million groups open and none closes. The body must end in an error and not in a
    // stack overflow.
    EXPECT_EQ(ErrorOf([] { Codec::Decode<pack_SNP_PING>(Repeated(Hex("4B"), 1 << 20)); }), Kind::Malformed);
    // Each empty player costs two bytes on the wire but a whole message in memory, so the length
    // of the list is bounded. Exactly kMaxListLength passes and one more is TooLarge.
    const std::string players = Repeated(Hex("1A 00"), Codec::kMaxListLength);
    EXPECT_EQ(Codec::Decode<pack_SNP_LOAD_BATTLE>(players).players.size(), Codec::kMaxListLength);
    EXPECT_EQ(ErrorOf([&] { Codec::Decode<pack_SNP_LOAD_BATTLE>(players + Hex("1A 00")); }), Kind::TooLarge);
}

TEST(ProtoSerializer, RefusesAPacketIdThatIsNoMember) {
    pack_LNP_PING ping;
    ping.packet_protocol = static_cast<E_PACKET>(500);
    std::string output = "kept";
    EXPECT_EQ(ErrorOf([&] { Codec::Write(ping, output); }), Kind::UnmappedEnum);
    // The refusal leaves the caller's output as it was, with no half-written message behind.
    EXPECT_EQ(output, "kept");
    // F4 03 is 500 (116 + 3 * 128). The same bytes are fine for pack_SHUTDOWN_COUNT, where field 1
    // is a plain count and not a packet id.
    EXPECT_EQ(ErrorOf([] { Decoded<pack_LNP_PING>("08 F4 03"); }), Kind::UnmappedEnum);
    EXPECT_EQ(Decoded<pack_SHUTDOWN_COUNT>("08 F4 03").count_down, 500);
}

// A bare enumeration travels as field 1 and is written even when its value is 0. Serialize
// appends, so both values end up in one output.
TEST(ProtoSerializer, CarriesBareEnumerations) {
    std::string output;
    Codec::Serialize(Codec::GetKeyImpl(typeid(E_PACKET)), BareEnum(E_PACKET::LNP_ECHO), output);
    Codec::Serialize(Codec::GetKeyImpl(typeid(E_PROTOCOL_INFO)), BareEnum(E_PROTOCOL_INFO::_protocol_ver), output);
    EXPECT_EQ(output, Hex("08 00 08 C5 EB 09"));
    EXPECT_EQ(Decoded<BareEnum<E_PROTOCOL_INFO>>("08 C5 EB 09").value, E_PROTOCOL_INFO::_protocol_ver);
    EXPECT_EQ(ErrorOf([] { Decoded<BareEnum<E_PROTOCOL_INFO>>("08 01"); }), Kind::UnmappedEnum);
    EXPECT_EQ(ErrorOf([] { Codec::Encode(BareEnum(static_cast<E_PACKET>(2))); }), Kind::UnmappedEnum);
}

// Deriving from a known type is not enough to be written. Without a key the error is
// UnexpectedType; under the base's key it is UnexpectedSubtype, and an unrelated message under
// that key gives InvalidCast.
TEST(ProtoSerializer, GoesByTheExactType) {
    struct Derived : pack_LNP_PING {};
    const int key = Codec::GetKeyImpl(typeid(pack_LNP_PING));
    std::string output;
    EXPECT_EQ(Codec::GetKeyImpl(typeid(Derived)), -1);
    EXPECT_EQ(ErrorOf([] { Codec::Encode(Derived{}); }), Kind::UnexpectedType);
    EXPECT_EQ(ErrorOf([] { Codec::Decode("", typeid(int)); }), Kind::UnexpectedType);
    EXPECT_EQ(ErrorOf([&] { Codec::Serialize(key, Derived{}, output); }), Kind::UnexpectedSubtype);
    EXPECT_EQ(ErrorOf([&] { Codec::Serialize(key, pack_SNP_PING{}, output); }), Kind::InvalidCast);
    EXPECT_EQ(ErrorOf([&] { Codec::Deserialize(key, std::make_unique<BASE_STAT>(), ""); }), Kind::InvalidCast);
    // The numbers just outside the valid keys, 0 to kTypeCount - 1, do nothing and raise no error.
    for (const int noKey : {-1, Codec::kTypeCount}) {
        Codec::Serialize(noKey, pack_LNP_PING{}, output);
        EXPECT_EQ(Codec::Deserialize(noKey, nullptr, ""), nullptr);
    }
    // None of the refused calls above may have written anything.
    EXPECT_EQ(output, "");
}

// Fields absent from the body keep what the given message held: cid stays 3 while pos becomes 7.
// Ownership goes in with the call and comes back with the result.
TEST(ProtoSerializer, ReadsIntoAGivenMessage) {
    auto given = std::make_unique<pack_LNP_SUMMON>();
    given->cid = 3;
    const auto read = Codec::Deserialize(Codec::GetKeyImpl(typeid(pack_LNP_SUMMON)), std::move(given), Hex("18 07"));
    EXPECT_EQ(Codec::Encode(*read), Hex("10 03 18 07"));
}

TEST(ProtoSerializer, DecodesByPacketId) {
    const std::pair<E_PACKET, const std::type_info&> cases[] = {
        {E_PACKET::SNP_READY_TURN, typeid(pack_SNP_READY_TURN)},
        {E_PACKET::LNP_BUY_ITEM, typeid(pack_LNP_BUY_ITEM)},
        {E_PACKET::LNP_SELL_ITEM, typeid(pack_LNP_SELL_ITEM)},
        {E_PACKET::SHUTDOWN_COUNT, typeid(pack_SHUTDOWN_COUNT)},
    };
    for (const auto& [id, type] : cases) {
        const auto message = Codec::DecodePacket(id, "");
        ASSERT_NE(message, nullptr) << type.name();
        // Through a reference to the base, typeid gives the type that was actually built.
        const ProtoMessage& decoded = *message;
        EXPECT_STREQ(typeid(decoded).name(), type.name());
    }
    // The first id is a member of E_PACKET but has no type to decode into, and the second is no
    // member at all. Both give null rather than an error, so callers have to check the result.
    EXPECT_EQ(Codec::DecodePacket(E_PACKET::LNP_DIR_BUY_ITEM, ""), nullptr);
    EXPECT_EQ(Codec::DecodePacket(static_cast<E_PACKET>(2), ""), nullptr);
}

}  // namespace
