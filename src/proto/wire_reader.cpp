/*
 * Reads and skips values at the reader's cursor, guided by the number and wire type of the current
 * field. Unknown fields are skipped to find their end, then copied whole into the message.
 */
#include "proto/wire_reader.h"

#include <fmt/format.h>

#include <utility>

#include "proto/little_endian.h"

void WireReader::ReadValue(ProtoBytes& aBytes) {
    const std::string_view more = Delimited();
    aBytes.insert(aBytes.end(), more.begin(), more.end());
}

template <class Enum>
Enum WireReader::EnumMember(std::string_view aEnumName) {
    int value = 0;
    ReadValue(value);
    // Checked before the callers assign, so a bad value leaves their target unchanged.
    if (!IsEnumMember(static_cast<Enum>(value))) {
        throw ProtoError(ProtoError::Kind::UnmappedEnum,
                         fmt::format("{} has no member with the wire value {}", aEnumName, value));
    }
    return static_cast<Enum>(value);
}

void WireReader::ReadValue(E_PACKET& aValue) {
    aValue = EnumMember<E_PACKET>("E_PACKET");
}

void WireReader::ReadValue(E_PROTOCOL_INFO& aValue) {
    aValue = EnumMember<E_PROTOCOL_INFO>("E_PROTOCOL_INFO");
}

void WireReader::ReadValue(std::vector<int>& aList) {
    constexpr std::size_t kFirstCapacity = 32;
    if (aList.empty()) aList.reserve(kFirstCapacity);
    // Handles both list encodings. Unpacked, each call adds one element; packed, one run holds
    // them all, so the payload bytes 01 96 01 add 1 and 150.
    if (mType != WireType::Delimited) return ReadValue(aList.emplace_back());
    for (WireReader run(Delimited()); run.mAt != run.mEnd;) aList.push_back(static_cast<int>(run.Varint()));
}

int WireReader::FixedInt() {
    if (mType == WireType::Fixed32) return LoadLittleEndian<std::int32_t>(Take(sizeof(std::int32_t)).data());
    if (mType != WireType::Fixed64) Malformed("wrong wire type");
    const auto value = LoadLittleEndian<std::int64_t>(Take(sizeof(std::int64_t)).data());
    // 2147483647 passes, but 2147483648 is refused rather than wrapped to a negative number.
    if (!std::in_range<int>(value)) Malformed("the number does not fit in 32 bits");
    return static_cast<int>(value);
}

void WireReader::KeepUnknown(ProtoMessage& aMessage) {
    // Saved first, because skipping a group steps through its inner fields with NextField.
    const char* const start = mFieldStart;
    SkipValue(0);
    aMessage.GetExtensionObject(true)->append(start, mAt);
    NextField();
}

void WireReader::SkipValue(int aGroupDepth) {
    switch (mType) {
        case WireType::Varint: Varint(); break;
        case WireType::Fixed32: Take(sizeof(std::int32_t)); break;
        case WireType::Fixed64: Take(sizeof(std::int64_t)); break;
        case WireType::Delimited: Delimited(); break;
        case WireType::StartGroup: SkipGroup(aGroupDepth + 1); break;
        // A stray end of group also lands here, since SkipGroup consumes the matching ones itself.
        default: Malformed("invalid wire type");
    }
}

void WireReader::SkipGroup(int aGroupDepth) {
    // Bounds the recursion between SkipValue and SkipGroup, and so the stack that nested input can
    // use.
    if (aGroupDepth > kMaxGroupDepth) Malformed("groups are nested too deeply");
    const std::uint32_t group = mNumber;
    for (NextField(); mNumber != kEndOfBody && mType != WireType::EndGroup; NextField()) SkipValue(aGroupDepth);
    // Catches both a body that ends early and a wrong closing number, such as group 5 closed by 6.
    if (mNumber != group) Malformed("a group is not closed");
}

void WireReader::Malformed(const char* aReason) const {
    throw ProtoError(ProtoError::Kind::Malformed, fmt::format("Malformed body near field {}: {}", mNumber, aReason));
}

void WireReader::ListTooLong() const {
    throw ProtoError(ProtoError::Kind::TooLarge,
                     fmt::format("Field {} has more than {} elements", mNumber, KXProtoSerializer::kMaxListLength));
}
