#include "battle/processor/game_event_processor_wait.h"

#include "frame/log/debug.h"
#include "net/socket/socket_manager.h"

namespace {

/// What of the batch the match's phase takes now: a rejoin takes no event before its info, as the info already tells
/// of what they did. A marker needs no text, so the texts that are kept stay in step with their events.
pack_SNP_COMMON_JSON Admitted(const pack_SNP_COMMON_JSON& aPacket) {
    pack_SNP_COMMON_JSON kept;
    for (size_t each = 0; each < aPacket.ids.size(); ++each) {
        const std::string_view text = each < aPacket.packets.size() ? aPacket.packets[each] : std::string_view();
        if (!sMGR_SocketNet::Instance()->AdmitsEvent(aPacket.ids[each], text)) continue;
        kept.ids.push_back(aPacket.ids[each]);
        if (each < aPacket.packets.size()) kept.packets.push_back(aPacket.packets[each]);
    }
    return kept;
}

}  // namespace

void uGameEventProcessor_Wait::recv_process(const pack_SNP_COMMON_JSON& aPacket) {
    if (mbOverflowed) return;
    pack_SNP_COMMON_JSON kept = Admitted(aPacket);
    if (kept.ids.empty()) return;
    size_t bytes = 0;
    for (const std::string& packet : kept.packets) bytes += packet.size();
    const size_t records = std::max(kept.ids.size(), kept.packets.size());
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
    mWaitJsonPacketList.push_back(std::move(kept));
}

void uGameEventProcessor_Wait::Clear() {
    mWaitJsonPacketList.clear();
    mHeldRecords = mHeldBytes = 0;
    mbOverflowed = false;
}
