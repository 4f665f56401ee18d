// The processor of an online match.
#pragma once

#include "battle/processor/game_event_processor.h"

// Turns what the server sends during an online match into queued events or immediate changes of
// the interface, and the player's choices into request packets. Batches are parsed by the base,
// which asks CanTakeRecords and then calls the json_process overload for each record. Skills,
// summons and unsummons span several records: an opening one is kept in a member, the parts that
// follow are added to a result found through ResultFor, and a closing one ends it. The order of
// the records in a batch therefore matters. The ping runs beside all this and drops the link when
// its echo fails to come.
class uGameEventProcessor_Game : public uGameEventProcessor {
public:
    using uGameEventProcessor::json_process;
    using uGameEventProcessor::recv_process;

    E_PROCESSOR_TYPE GetProcessorType() const override { return E_PROCESSOR_TYPE::ePT_GAME_1706; }
    // Replaces the base's list as a whole, so a message left out here is not received in this
    // mode.
    std::vector<MessageDelegate> MessageHandlers() override;

    /// Takes a champion's used card out of its hand: the player's at once, the opponent's by an event that shows it.
    /// Does nothing for a minion, or without a card.
    static void CardRemoveShowUseCard(int aiActorType, int aiActorID, const RecordPtr<uCardStatus>& aCardStatus);

    // Starts the watch over the link. By the base's two constants, 5 seconds of quiet lead to a
    // ping and its echo has 5 more to arrive, so a dead link is noticed after about 10 seconds.
    void InitPingState() override { SetPingState(E_PING_STATE::ePS_WAIT); }
    // Expects the seconds since the last call, as the waiting times are measured with them.
    void UpdatePingState(float afDeltaTime) override { CheckPingState(afDeltaTime); }
    void SendPing(int aiPingCheckNumber) override;
    // Ends the connection, so nothing should rely on the link after this call.
    void PingFail() override;

    // Overriding some overloads hides the others of the same name in this class. The using lines
    // above keep them callable, such as the one for pack_SNP_QUIT_ROOM.
    void recv_process(const pack_SNP_IM_READY& aPacket) override;
    void recv_process(const pack_SNP_READY_TURN& aPacket) override;
    void recv_process(const pack_SNP_PING& aPacket) override;
    void recv_process(const pack_SNP_DEV_SETTING& aPacket) override;
    void recv_process(const pack_SNP_MSG& aPacket) override;

    // An override for a further record type also needs its index handled by the base's Dispatch,
    // since records only get here through it. Tutorial records are not overridden and so do
    // nothing in this mode.
    void json_process(const RecordPtr<uEvent_GameResult>& aEvent) override;
    void json_process(const RecordPtr<uJson_GameStart>& aRecord) override;
    void json_process(const RecordPtr<uEvent_FeverStart>& aEvent) override;
    void json_process(const RecordPtr<uEvent_Notice>& aEvent) override;
    void json_process(const RecordPtr<uEvent_DrawMulligan>& aEvent) override;
    void json_process(const RecordPtr<uEvent_StartTurn>& aEvent) override;
    void json_process(const RecordPtr<uEvent_DrawCard>& aEvent) override;
    void json_process(const RecordPtr<uEvent_CardEnable>& aEvent) override;
    void json_process(const RecordPtr<uEvent_EndOfTurn>& aEvent) override;
    // The list forms take all records of one text together, and the list may be empty.
    void json_process(const RecordList<uCardStatus>& aRecords) override;
    void json_process(const RecordPtr<uEvent_DiceOpen>& aEvent) override;
    void json_process(const RecordPtr<uEvent_DiceDisplay>& aEvent) override;
    void json_process(const RecordPtr<uEvent_ChampMove>& aEvent) override;
    void json_process(const RecordPtr<uEvent_DiceDice>& aEvent) override;
    void json_process(const RecordPtr<uJson_HurryUp>& aRecord) override;
    void json_process_TIME_OUT() override;
    // Opens a summon, index 71. The record for index 72 closes it.
    void json_process(const RecordPtr<uEvent_SummonMinion>& aEvent) override;
    void json_process(const RecordPtr<uJson_SummonEnd>& aRecord) override;
    void json_process(const RecordPtr<uEvent_UnsummonGimmick>& aEvent) override;
    // Closes what uEvent_UnsummonGimmick opened. The marker has no record, so the pending member
    // is all there is to work from.
    void json_process_END_UNGIMMICK() override;
    void json_process(const RecordPtr<uEvent_AppearMinion>& aEvent) override;
    void json_process(const RecordList<uActorStatus>& aRecords) override;
    void json_process(const RecordList<uGameStatus>& aRecords) override;
    void json_process(const RecordPtr<uEvent_ShopOpen>& aEvent) override;
    void json_process(const RecordPtr<uEvent_Battle>& aEvent) override;
    void json_process_COMMA() override;
    void json_process(const RecordPtr<uEvent_DeadChamp>& aEvent) override;
    void json_process(const RecordPtr<uEvent_DeadMinion>& aEvent) override;
    // Opens a skill. For the indexes 111, 117 and 112, this keeps the result, the damage record is
    // added to it as a part, and json_process_END_SKILL closes it.
    void json_process(const RecordPtr<uImpactDataClass>& aRecord) override;
    void json_process_END_SKILL() override;
    // From here to the discard, each record is a part that makes sense only inside a pending
    // result. One that arrives with none pending is reported by ResultFor and has nowhere to go.
    void json_process(const RecordPtr<uImpactData_Cell>& aRecord) override;
    void json_process(const RecordPtr<uImpactData_Move>& aRecord) override;
    void json_process(const RecordPtr<uImpactData_Dmg>& aRecord) override;
    void json_process(const RecordPtr<uImpactData_Heal>& aRecord) override;
    void json_process(const RecordPtr<uImpactData_Buff>& aRecord) override;
    void json_process(const RecordPtr<uImpactData_Gold>& aRecord) override;
    void json_process(const RecordPtr<uImpactData_Draw>& aRecord) override;
    void json_process(const RecordPtr<uImpactData_Target>& aRecord) override;
    void json_process(const RecordPtr<uImpactData_Minion>& aRecord) override;
    void json_process(const RecordPtr<uImpactData_Gimmick>& aRecord) override;
    void json_process(const RecordPtr<uImpactData_Discard>& aRecord) override;
    void json_process(const RecordPtr<uEvent_RaceEffect>& aEvent) override;
    void json_process(const RecordPtr<uJson_Emotion>& aRecord) override;
    void json_process(const RecordList<uCardChange>& aRecords) override;
    void json_process(const RecordPtr<uJson_ShutDownCount>& aRecord) override;

    // The requests only send. Their effect on the match comes back later as messages or records,
    // so a caller must not take a request as granted.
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
    // Called by SendPing with the number that the echo has to repeat.
    void send_LNP_PING(int aiPingCheckNumber) override;
    void send_LNP_DEV_DRAWDRAW(int aiCardTID) override;
    void send_LNP_DEV_ZERO() override;
    void send_LNP_DEV_SUMMON(int aiIsMy, int aiPos, int aiTID, int aiLevel) override;
    void send_LNP_DEV_MOVE(int aiIsMy, int aiMoveCount) override;
    void send_LNP_DEV_LOG(const std::string& astrLog) override;

protected:
    // Asked by the base before it uses a text, so the record operations can count on both managers
    // being there.
    bool CanTakeRecords() const override;

private:
    /// The last of the pending records that a part may go to.
    enum class Reach { Skill, Summon, Unsummon };

    /// The result that takes a part. Null when there is none, which has been reported.
    RecordPtr<uImpactDataClass> ResultFor(std::string_view astrPart, Reach aReach) const;

    // Each is held from its opening record to its closing one.
    RecordPtr<uImpactDataClass> mImpactDataClass;
    // Can take parts that are looked up with Reach::Summon or Reach::Unsummon, but not those
    // limited to Reach::Skill.
    RecordPtr<uEvent_SummonMinion> mSummonMinion;
    // The last place searched, and only for parts with Reach::Unsummon.
    RecordPtr<uEvent_UnsummonGimmick> mUnummonGimmick;
};
