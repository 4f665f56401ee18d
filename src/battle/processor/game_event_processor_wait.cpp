#include "battle/processor/game_event_processor_wait.h"

#include "frame/log/debug.h"
#include "net/socket/socket_manager.h"

void uGameEventProcessor_Wait::recv_process(const pack_SNP_COMMON_JSON& aPacket) {
    if (mbOverflowed) return;
    size_t bytes = 0;
    for (const std::string& packet : aPacket.packets) bytes += packet.size();
    const size_t records = std::max(aPacket.ids.size(), aPacket.packets.size());
    if (mHeldRecords + records > kMostHeldRecords || mHeldBytes + bytes > kMostHeldBytes) {
        mbOverflowed = true;
        Debug::LogError(
            Format("uGameEventProcessor_Wait // more than {0} records or {1} bytes wait: the link is dropped",
                   kMostHeldRecords, kMostHeldBytes));
        // Whoever waits on the link finds it gone: the loaded match offers the reconnect.
        sMGR_SocketNet::Instance()->Disconnect(false);
        return;
    }
    mHeldRecords += records;
    mHeldBytes += bytes;
    mWaitJsonPacketList.push_back(aPacket);
}

void uGameEventProcessor_Wait::Clear() {
    mWaitJsonPacketList.clear();
    mHeldRecords = mHeldBytes = 0;
    mbOverflowed = false;
}
