// A battle mode's end of the battle protocol: it takes in event batches and sends the player's requests.
#pragma once

#include "net/socket/event_hub.h"
#include "proto/server_messages.h"

class uGameEventProcessor : public Tracked, public IMessageContainer {
public:
    virtual void InitPingState() {}
    virtual ~uGameEventProcessor() = default;
    std::vector<MessageDelegate> MessageHandlers() override {
        return {MessageDelegate::Of<pack_SNP_COMMON_JSON>(this, &uGameEventProcessor::recv_process)};
    }

    virtual E_PROCESSOR_TYPE GetProcessorType() const { return E_PROCESSOR_TYPE::ePT_UNKNOWN; }
    virtual void Clear() {}
    // TODO(#11): the records' operations and the ping.
    virtual void recv_process(const pack_SNP_COMMON_JSON& aPacket) {
        for (size_t i = 0; i < std::min(aPacket.ids.size(), aPacket.packets.size()); ++i) {
            Debug::LogSFG(Format("ProcessJson : {0} {1}", aPacket.ids[i], aPacket.packets[i]));
        }
    }
    virtual void UpdatePingState(float /*afDeltaTime*/) {}

    virtual void send_LNP_QUIT_ROOM() {}
    virtual void send_LNP_IM_READY() {}
    virtual void send_LNP_END_OF_TURN() {}
    virtual void send_LNP_READY_TURN() {}
    virtual void send_LNP_MULLIGAN_PICK(const std::vector<int>& /*aCardList*/) {}
    virtual void send_LNP_MULLIGAN(const std::vector<int>& /*aCardList*/) {}
    virtual void send_LNP_DICE_CAST(int /*aWantStep*/, int /*aDevDice*/) {}
    virtual void send_LNP_SUMMON(int /*aiCardCID*/, int /*aiCellID*/) {}
    virtual void send_LNP_SKILL(int /*aiCardCID*/, int /*aiSkillTID*/, int /*aiSelectType*/, int /*aiSelectIndex*/) {}
    virtual void send_LNP_BUY_ITEM(int /*aiItemTID*/) {}
    virtual void send_LNP_SELL_ITEM(int /*aiItemTID*/) {}
    virtual void send_LNP_RESELL_ITEM(int /*aiItemTID*/) {}
    virtual void send_LNP_DIR_BUY_ITEM(int /*aiItemTID*/) {}
    virtual void send_LNP_DIR_SELL_ITEM(int /*aiItemTID*/) {}
    virtual void send_LNP_CLOSE_SHOP() {}
    virtual void send_LNP_EMOTION(int /*aiEmotionID*/) {}
    virtual void send_LNP_PING(int /*aiPingCheckNumber*/) {}
    virtual void send_LNP_DEV_DRAWDRAW(int /*aiCardTID*/) {}
    virtual void send_LNP_DEV_ZERO() {}
    virtual void send_LNP_DEV_SUMMON(int /*aiIsMy*/, int /*aiPos*/, int /*aiTID*/, int /*aiLevel*/) {}
    virtual void send_LNP_DEV_MOVE(int /*aiIsMy*/, int /*aiMoveCount*/) {}
    virtual void send_LNP_DEV_LOG(const std::string& /*astrLog*/) {}
    virtual void send_LNP_DEV_TEST() {}
};
