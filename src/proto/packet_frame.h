// The frames of the battle socket: a 16-byte header, then a message's body.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "proto/packet_id.h"

struct ProtoMessage;
struct ProtoPacket;

/// On the wire, these four fields in this order, little-endian.
struct packet_header {
    static constexpr std::size_t kSize = 16;
    static constexpr std::int32_t kPacketCode = 0x04A11508;
    static constexpr std::int32_t kMaxBodySize = 16 * 1024 * 1024;

    static packet_header FromBytes(std::span<const char, kSize> aBytes);
    std::array<char, kSize> ToBytes() const;

    std::int32_t Packet_Code = kPacketCode;
    E_PACKET meProtocol = E_PACKET::SNP_SERVER_ERROR;
    std::int32_t mPacketSize = -1;  ///< Of the body alone.
    std::int32_t mUUID = -1;        ///< Never changed, and ignored on receipt.
};

/// One received frame.
struct uPacketData {
    void Clear() { *this = {}; }
    bool operator==(const uPacketData&) const = default;

    int miRecvProtocol = 0;  ///< Whatever the peer sent: not always a member of E_PACKET.
    std::string mRecvByteArray;
};

/// Puts a header in front of a body. A body that the peer would refuse as too large raises a ProtoError.
std::string MakeFrame(E_PACKET aId, std::string_view aBody);
std::string EncodeFrame(E_PACKET aId, const ProtoMessage& aMessage);
/// The frame's id is the message's packet_protocol.
std::string EncodeFrame(const ProtoPacket& aMessage);

/// Cuts a stream of bytes into frames, in linear time however the stream is split.
class FrameCutter {
public:
    enum class Status { Ok, WrongCode, WrongSize };

    /// A header that claims a larger body is a wrong size: its holder would never take the frame.
    explicit FrameCutter(std::size_t aMaxBodySize = packet_header::kMaxBodySize) : mMaxBodySize(aMaxBodySize) {}

    /// Appends to the list every frame that these bytes complete. A bad header ends the stream: the frames before it
    /// are still delivered, and the status stays until Clear.
    [[nodiscard]] Status Feed(std::string_view aBytes, std::vector<uPacketData>& aFrames);

    /// How much of the unfinished frame has arrived, header included.
    std::size_t QueuedSize() const { return mHeaderFill + mFrame.mRecvByteArray.size(); }

    /// The whole size of the unfinished frame, header included; 0 until its header has arrived.
    std::size_t NeededSize() const { return HasHeader() ? packet_header::kSize + mBodySize : 0; }

    void Clear() { *this = FrameCutter(mMaxBodySize); }

private:
    bool HasHeader() const { return mHeaderFill == packet_header::kSize; }
    void FillHeader(std::string_view& aBytes);
    void FillBody(std::string_view& aBytes);

    std::size_t mMaxBodySize;
    Status mStatus = Status::Ok;
    std::array<char, packet_header::kSize> mHeader{};
    std::size_t mHeaderFill = 0;
    std::size_t mBodySize = 0;
    uPacketData mFrame;
};
