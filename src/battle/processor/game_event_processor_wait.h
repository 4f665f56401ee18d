// Holds back the batches that arrive while a reconnected match is loading.
#pragma once

#include "battle/processor/game_event_processor.h"

class uGameEventProcessor_Wait : public uGameEventProcessor {
public:
    using uGameEventProcessor::recv_process;

    /// Far more than a match sends while it loads; a server that sends more is treated as a broken link.
    static constexpr size_t kMostHeldRecords = 16384;
    static constexpr size_t kMostHeldBytes = 16 << 20;

    E_PROCESSOR_TYPE GetProcessorType() const override { return E_PROCESSOR_TYPE::ePT_RECONN_WAIT; }
    /// Past the bounds the batch is dropped and the link with it, once; what is held stays.
    void recv_process(const pack_SNP_COMMON_JSON& aPacket) override;
    void Clear() override;
    const std::vector<pack_SNP_COMMON_JSON>& GetWiatJsonPacketList() const { return mWaitJsonPacketList; }

private:
    std::vector<pack_SNP_COMMON_JSON> mWaitJsonPacketList;
    size_t mHeldRecords = 0, mHeldBytes = 0;
    bool mbOverflowed = false;
};
