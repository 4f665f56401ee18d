#include "proto/packet_frame.h"

#include <fmt/format.h>

#include <utility>

#include "proto/little_endian.h"
#include "proto/proto_serializer.h"

packet_header packet_header::FromBytes(std::span<const char, kSize> aBytes) {
    return {.Packet_Code = LoadLittleEndian<std::int32_t>(&aBytes[0]),
            .meProtocol = static_cast<E_PACKET>(LoadLittleEndian<std::int32_t>(&aBytes[4])),
            .mPacketSize = LoadLittleEndian<std::int32_t>(&aBytes[8]),
            .mUUID = LoadLittleEndian<std::int32_t>(&aBytes[12])};
}

std::array<char, packet_header::kSize> packet_header::ToBytes() const {
    std::array<char, kSize> bytes;
    StoreLittleEndian(&bytes[0], Packet_Code);
    StoreLittleEndian(&bytes[4], static_cast<std::int32_t>(meProtocol));
    StoreLittleEndian(&bytes[8], mPacketSize);
    StoreLittleEndian(&bytes[12], mUUID);
    return bytes;
}

std::string MakeFrame(E_PACKET aId, std::string_view aBody) {
    if (aBody.size() > packet_header::kMaxBodySize) {
        throw ProtoError(ProtoError::Kind::TooLarge, fmt::format("A body of {} bytes fits in no frame", aBody.size()));
    }
    const auto header = packet_header{.meProtocol = aId, .mPacketSize = static_cast<int>(aBody.size())}.ToBytes();
    std::string frame;
    frame.reserve(header.size() + aBody.size());
    frame.append(header.data(), header.size()).append(aBody);
    return frame;
}

std::string EncodeFrame(E_PACKET aId, const ProtoMessage& aMessage) {
    return MakeFrame(aId, KXProtoSerializer::Encode(aMessage));
}

std::string EncodeFrame(const ProtoPacket& aMessage) {
    return EncodeFrame(aMessage.packet_protocol, aMessage);
}

FrameCutter::Status FrameCutter::Feed(std::string_view aBytes, std::vector<uPacketData>& aFrames) {
    while (mStatus == Status::Ok && !aBytes.empty()) {
        if (HasHeader()) {
            FillBody(aBytes);
        } else {
            FillHeader(aBytes);
        }
        if (HasHeader() && mFrame.mRecvByteArray.size() == mBodySize) {
            aFrames.push_back(std::exchange(mFrame, {}));
            mHeaderFill = 0;
        }
    }
    return mStatus;
}

void FrameCutter::FillHeader(std::string_view& aBytes) {
    const std::size_t taken = aBytes.copy(mHeader.data() + mHeaderFill, mHeader.size() - mHeaderFill);
    aBytes.remove_prefix(taken);
    mHeaderFill += taken;
    if (!HasHeader()) return;

    const packet_header header = packet_header::FromBytes(mHeader);
    if (header.Packet_Code != packet_header::kPacketCode) {
        mStatus = Status::WrongCode;
    } else if (header.mPacketSize < 0 || static_cast<std::size_t>(header.mPacketSize) > mMaxBodySize) {
        mStatus = Status::WrongSize;
    }
    if (mStatus != Status::Ok) {
        mHeaderFill = 0;
        return;
    }
    mFrame.miRecvProtocol = static_cast<int>(header.meProtocol);
    mBodySize = header.mPacketSize;
    // The whole claim is reserved at once, so that a large body is not copied again at each doubling as it trickles
    // in. It is capped by the holder's bound, checked above, and a holder that bounds what it holds counts it from
    // here on, whether or not its bytes come; the pages that no byte has reached yet stay unused.
    mFrame.mRecvByteArray.reserve(mBodySize);
}

void FrameCutter::FillBody(std::string_view& aBytes) {
    const std::string_view taken = aBytes.substr(0, mBodySize - mFrame.mRecvByteArray.size());
    mFrame.mRecvByteArray += taken;
    aBytes.remove_prefix(taken.size());
}
