// Holds back the batches that arrive while a reconnected match is loading.
#pragma once

#include "battle/processor/game_event_processor.h"

class uGameEventProcessor_Wait : public uGameEventProcessor {
public:
    using uGameEventProcessor::recv_process;

    E_PROCESSOR_TYPE GetProcessorType() const override { return E_PROCESSOR_TYPE::ePT_RECONN_WAIT; }
    void recv_process(const pack_SNP_COMMON_JSON& aPacket) override { mWaitJsonPacketList.push_back(aPacket); }
    void Clear() override { mWaitJsonPacketList.clear(); }
    const std::vector<pack_SNP_COMMON_JSON>& GetWiatJsonPacketList() const { return mWaitJsonPacketList; }

private:
    std::vector<pack_SNP_COMMON_JSON> mWaitJsonPacketList;
};
