// Reads a message by its field table. The codec's own: everyone else uses KXProtoSerializer.
#pragma once

#include <concepts>
#include <limits>
#include <protozero/varint.hpp>
#include <string_view>

#include "proto/proto_serializer.h"

/// A cursor over one body. It cuts fields itself, with protozero's varints, because pbf_reader refuses undeclared
/// fields that have to be kept (groups, reserved numbers) and truncates lengths to 32 bits.
/// Besides a ProtoError, a bad varint raises a protozero::exception.
class WireReader {
public:
    explicit WireReader(std::string_view aBody) : mAt(aBody.data()), mEnd(aBody.data() + aBody.size()) {}

    /// Fields normally arrive in the table's order, and then one pass down the table reads them all.
    template <class Message>
    void ReadBody(Message& aMessage) {
        NextField();
        while (mNumber != kEndOfBody) {
            const char* const before = mFieldStart;
            if constexpr (std::derived_from<Message, ProtoPacket>) ReadEach(1, aMessage.packet_protocol);
            Message::VisitFields(aMessage, [&](auto field, auto& value) { ReadEach(field.kNumber, value); });
            if (mFieldStart == before) KeepUnknown(aMessage);
        }
    }

private:
    enum class WireType { Varint = 0, Fixed64 = 1, Delimited = 2, StartGroup = 3, EndGroup = 4, Fixed32 = 5 };

    static constexpr std::uint32_t kEndOfBody = 0;
    static constexpr int kMaxGroupDepth = 100;
    /// Enough for a deck, a hand or a usual batch, so that most lists allocate once.
    static constexpr std::size_t kFirstListBytes = 512;

    void NextField() {
        mFieldStart = mAt;
        if (mAt == mEnd) {
            mNumber = kEndOfBody;
            return;
        }
        const std::uint64_t key = Varint();
        if (key >> 3 == 0 || key > std::numeric_limits<std::uint32_t>::max()) Malformed("invalid field number");
        mNumber = static_cast<std::uint32_t>(key >> 3);
        mType = static_cast<WireType>(key & 7);
    }

    [[gnu::always_inline]] void ReadEach(std::uint32_t aNumber, auto& aValue) {
        for (; mNumber == aNumber; NextField()) ReadValue(aValue);
    }

    void ReadValue(int& aValue) { aValue = mType == WireType::Varint ? static_cast<int>(Varint()) : FixedInt(); }
    void ReadValue(std::string& aText) { aText = Delimited(); }
    void ReadValue(ProtoBytes& aBytes);
    void ReadValue(E_PACKET& aValue);
    void ReadValue(E_PROTOCOL_INFO& aValue);
    void ReadValue(std::vector<int>& aList);

    template <std::derived_from<ProtoMessage> Message>
    void ReadValue(Message& aMessage) {
        WireReader(Delimited()).ReadBody(aMessage);
    }

    template <class Value>
    void ReadValue(std::optional<Value>& aValue) {
        ReadValue(aValue ? *aValue : aValue.emplace());
    }

    template <class Value>
    void ReadValue(std::vector<Value>& aList) {
        if (aList.empty()) aList.reserve(kFirstListBytes / sizeof(Value));
        if (aList.size() >= KXProtoSerializer::kMaxListLength) ListTooLong();
        ReadValue(aList.emplace_back());
    }

    std::uint64_t Varint() { return protozero::decode_varint(&mAt, mEnd); }

    std::string_view Delimited() {
        if (mType != WireType::Delimited) Malformed("wrong wire type");
        return Take(Varint());
    }

    std::string_view Take(std::uint64_t aSize) {
        if (aSize > static_cast<std::uint64_t>(mEnd - mAt)) Malformed("it runs past the end of the body");
        mAt += aSize;
        return {mAt - aSize, aSize};
    }

    int FixedInt();
    template <class Enum>
    Enum EnumMember(std::string_view aEnumName);
    void KeepUnknown(ProtoMessage& aMessage);
    void SkipValue(int aGroupDepth);
    void SkipGroup(int aGroupDepth);
    [[noreturn]] void Malformed(const char* aReason) const;
    [[noreturn]] void ListTooLong() const;

    const char* mAt;
    const char* mEnd;
    const char* mFieldStart = nullptr;
    std::uint32_t mNumber = kEndOfBody;
    WireType mType = WireType::Varint;
};
