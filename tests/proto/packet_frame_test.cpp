/*
 * Builds frames with EncodeFrame and MakeFrame and feeds them to FrameCutter in pieces, checking
 * what comes out and when the cutter gives up. A frame is a 16-byte header followed by its body.
 * Feed appends finished frames to the caller's vector and keeps the unfinished rest queued, so one
 * cutter has to see the stream in order.
 */
#include "proto/packet_frame.h"

#include <gtest/gtest.h>

#include "proto/proto_error.h"
#include "proto/requests.h"
#include "tests/proto/hex.h"

namespace {

using Status = FrameCutter::Status;

TEST(PacketFrame, PutsTheHeaderBeforeTheBody) {
    EXPECT_EQ(EncodeFrame(pack_LNP_QUIT_ROOM{}), Hex("08 15 A1 04 0C 00 00 00 00 00 00 00 FF FF FF FF"));
    // The untouched packet id goes out in the header as 5A, not in the body. The third header word
    // is the body's length, 3, and 300 becomes the varint AC 02 behind tag 10.
    pack_LNP_DIR_BUY_ITEM buy;
    buy.item_tid = 300;
    EXPECT_EQ(EncodeFrame(buy), Hex("08 15 A1 04 5A 00 00 00 03 00 00 00 FF FF FF FF 10 AC 02"));
}

TEST(FrameCutter, GivesTheSameFramesHoweverTheStreamIsSplit) {
    // The id -7 comes through too, so the cutter does not judge ids.
    const std::vector<uPacketData> sent = {{1002, "ab"}, {56, ""}, {-7, std::string(5000, 'x')}, {56, ""}};
    std::string stream;
    for (const auto& [id, body] : sent) stream += MakeFrame(static_cast<E_PACKET>(id), body);

    // Steps of 16 and 17 end on and just past the first header, while 100000 delivers the whole
    // stream in one Feed.
    for (const std::size_t step : {1, 7, 16, 17, 1024, 100000}) {
        FrameCutter cutter;
        std::vector<uPacketData> frames;
        for (std::size_t at = 0; at < stream.size(); at += step) {
            ASSERT_EQ(cutter.Feed(std::string_view(stream).substr(at, step), frames), Status::Ok);
        }
        EXPECT_EQ(frames, sent) << step;
        EXPECT_EQ(cutter.QueuedSize(), 0u);
    }
}

TEST(FrameCutter, TellsWhatAnUnfinishedFrameNeeds) {
    const std::string frame = MakeFrame(E_PACKET::SNP_MSG, "12345");
    FrameCutter cutter;
    std::vector<uPacketData> frames;
    EXPECT_EQ(cutter.Feed(frame.substr(0, 15), frames), Status::Ok);
    // With 15 of 16 header bytes the length is still unknown, which reads as 0.
    EXPECT_EQ(cutter.NeededSize(), 0u);
    EXPECT_EQ(cutter.Feed(frame.substr(15, 3), frames), Status::Ok);
    // The whole frame counts, 16 + 5, not the 3 bytes still missing.
    EXPECT_EQ(cutter.NeededSize(), 21u);
    EXPECT_EQ(cutter.QueuedSize(), 18u);
    EXPECT_TRUE(frames.empty());
}

TEST(FrameCutter, ABadHeaderEndsTheStreamAfterTheFramesBeforeIt) {
    const std::string good = MakeFrame(E_PACKET::SNP_PING, "a");
    const std::pair<packet_header, Status> cases[] = {
        {{.Packet_Code = 1, .mPacketSize = 0}, Status::WrongCode},
        {{.mPacketSize = -1}, Status::WrongSize},
        {{.mPacketSize = packet_header::kMaxBodySize + 1}, Status::WrongSize},
    };
    for (const auto& [header, status] : cases) {
        const auto bad = header.ToBytes();
        FrameCutter cutter;
        std::vector<uPacketData> frames;
        EXPECT_EQ(cutter.Feed(good + std::string(bad.begin(), bad.end()) + good, frames), status);
        // The status sticks: a sound frame is refused too and adds nothing until Clear.
        EXPECT_EQ(cutter.Feed(good, frames), status);
        EXPECT_EQ(frames.size(), 1u);
        cutter.Clear();
        EXPECT_EQ(cutter.Feed(good, frames), Status::Ok);
        EXPECT_EQ(frames.size(), 2u);
    }
}

// A holder's own bound ends the stream at a header that claims more, before any of its body, and outlasts a Clear.
TEST(FrameCutter, AHolderMayTakeSmallerBodies) {
    FrameCutter cutter(100);
    std::vector<uPacketData> frames;
    // Clear runs after each pass, so the second pass shows that the bound of 100 is still in
    // force.
    for (int pass = 0; pass < 2; ++pass, cutter.Clear()) {
        EXPECT_EQ(cutter.Feed(MakeFrame(E_PACKET::SNP_MSG, std::string(100, 'x')), frames), Status::Ok);
        const std::string larger = MakeFrame(E_PACKET::SNP_MSG, std::string(101, 'x'));
        EXPECT_EQ(cutter.Feed(larger.substr(0, packet_header::kSize), frames), Status::WrongSize);
    }
    EXPECT_EQ(frames.size(), 2u);
}

TEST(PacketFrame, TheLargestBodyPassesAndNoLargerOneLeaves) {
    const std::string body(packet_header::kMaxBodySize, 'x');
    std::vector<uPacketData> frames;
    EXPECT_EQ(FrameCutter().Feed(MakeFrame(E_PACKET::SNP_MSG, body), frames), Status::Ok);
    EXPECT_EQ(frames.size(), 1u);
    // The sender throws at one byte over the limit.
    EXPECT_THROW(MakeFrame(E_PACKET::SNP_MSG, body + 'x'), ProtoError);
}

}  // namespace
