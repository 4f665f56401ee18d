// The first byte is the size of a read; the rest is the stream. Read by read it must give what it gives whole.
#include <cstdint>
#include <cstdlib>

#include "proto/packet_frame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
    if (aSize == 0) return 0;
    const std::size_t step = aData[0] + 1;
    const std::string_view stream(reinterpret_cast<const char*>(aData) + 1, aSize - 1);

    std::vector<uPacketData> whole;
    const FrameCutter::Status expected = FrameCutter().Feed(stream, whole);

    FrameCutter cutter;
    std::vector<uPacketData> split;
    auto status = FrameCutter::Status::Ok;
    for (std::size_t at = 0; at < stream.size(); at += step) status = cutter.Feed(stream.substr(at, step), split);
    if (status != expected || split != whole) std::abort();

    std::size_t accounted = cutter.QueuedSize();
    for (const uPacketData& frame : split) accounted += packet_header::kSize + frame.mRecvByteArray.size();
    if (status == FrameCutter::Status::Ok && accounted != stream.size()) std::abort();
    return 0;
}
