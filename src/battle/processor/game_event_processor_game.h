// The processor of an online match.
#pragma once

#include "battle/processor/game_event_processor.h"

class uGameEventProcessor_Game : public uGameEventProcessor {
public:
    E_PROCESSOR_TYPE GetProcessorType() const override { return E_PROCESSOR_TYPE::ePT_GAME_1706; }
    // TODO(#11): the server's messages and records.

    void send_LNP_QUIT_ROOM() override;
    void send_LNP_IM_READY() override;
    void send_LNP_END_OF_TURN() override;
    void send_LNP_READY_TURN() override;
    void send_LNP_MULLIGAN_PICK(const std::vector<int>& aCardList) override;
    void send_LNP_MULLIGAN(const std::vector<int>& aCardList) override;
    void send_LNP_DICE_CAST(int aWantStep, int aDevDice) override;
    void send_LNP_SUMMON(int aiCardCID, int aiCellID) override;
    void send_LNP_SKILL(int aiCardCID, int aiSkillTID, int aiSelectType, int aiSelectIndex) override;
    void send_LNP_BUY_ITEM(int aiItemTID) override;
    void send_LNP_SELL_ITEM(int aiItemTID) override;
    void send_LNP_RESELL_ITEM(int aiItemTID) override;
    void send_LNP_DIR_BUY_ITEM(int aiItemTID) override;
    void send_LNP_DIR_SELL_ITEM(int aiItemTID) override;
    void send_LNP_CLOSE_SHOP() override;
    void send_LNP_EMOTION(int aiEmotionID) override;
    void send_LNP_PING(int aiPingCheckNumber) override;
    void send_LNP_DEV_DRAWDRAW(int aiCardTID) override;
    void send_LNP_DEV_ZERO() override;
    void send_LNP_DEV_SUMMON(int aiIsMy, int aiPos, int aiTID, int aiLevel) override;
    void send_LNP_DEV_MOVE(int aiIsMy, int aiMoveCount) override;
    void send_LNP_DEV_LOG(const std::string& astrLog) override;
};
