// A battle mode's end of the battle protocol: it takes in event batches and sends the player's requests.
#pragma once

#include "net/socket/event_hub.h"
#include "proto/server_messages.h"

class uActorStatus;
class uImpactDataClass;
struct uCardChange;
struct uCardStatus;
struct uEvent_AppearMinion;
struct uEvent_Battle;
struct uEvent_CardEnable;
struct uEvent_ChampMove;
struct uEvent_DeadChamp;
struct uEvent_DeadMinion;
struct uEvent_DiceDice;
struct uEvent_DiceDisplay;
struct uEvent_DiceOpen;
struct uEvent_DrawCard;
struct uEvent_DrawMulligan;
struct uEvent_EndOfTurn;
struct uEvent_FeverStart;
struct uEvent_GameResult;
struct uEvent_Notice;
struct uEvent_RaceEffect;
struct uEvent_ShopOpen;
struct uEvent_StartTurn;
struct uEvent_SummonMinion;
struct uEvent_TutorialNext;
struct uEvent_TutorialResult;
struct uEvent_TutorialUI;
struct uEvent_UnsummonGimmick;
struct uGameStatus;
struct uImpactData_Buff;
struct uImpactData_Cell;
struct uImpactData_Discard;
struct uImpactData_Dmg;
struct uImpactData_Draw;
struct uImpactData_Gimmick;
struct uImpactData_Gold;
struct uImpactData_Heal;
struct uImpactData_Minion;
struct uImpactData_Move;
struct uImpactData_Target;
struct uJson_CommonPacket;
struct uJson_Emotion;
struct uJson_GameStart;
struct uJson_HurryUp;
struct uJson_ShutDownCount;
struct uJson_SummonEnd;

NAMED_ENUM(E_PING_STATE, ePS_NONE, ePS_WAIT, ePS_PING_SEND, ePS_PING_FAIL);

/// Unless a mode overrides it, an operation does nothing.
class uGameEventProcessor : public Tracked, public IMessageContainer {
public:
    /// What a text of a batch is.
    struct E_PACKET_INDEX {
        NESTED_ENUM(Index, ePI_END_OF_GAME = 33, ePI_GAME_START = 35, ePI_FEVER_START = 36, ePI_NOTICE = 37,
                    ePI_MULLIGAN = 43, ePI_START_TURN = 50, ePI_DRAW_CARD = 51, ePI_CARD_ENABLE = 52,
                    ePI_END_OF_TURN = 54, ePI_CARD_STATUS = 57, ePI_DICE_OPEN = 60, ePI_DICE_DISPLAY = 62,
                    ePI_CHAMP_MOVE = 63, ePI_DICE_DICE = 64, ePI_HURRY_UP = 65, ePI_TIME_OUT = 66, ePI_SUMMON_DO = 71,
                    ePI_SUMMON_END = 72, ePI_UN_GIMMICK = 74, ePI_UN_GIMMICK_END = 75, ePI_APPEAR_MINION = 82,
                    ePI_UPDATE_STAT = 85, ePI_GAME_STAT = 86, ePI_SHOP_OPEN = 95, ePI_BATTLE = 100, ePI_COMMA = 106,
                    ePI_DEAD_CHAMP = 107, ePI_DEAD_MINION = 108, ePI_DO_SKILL = 111, ePI_END_SKILL = 112,
                    ePI_SKILL_CELL = 115, ePI_SKILL_MOVE = 116, ePI_SKILL_DMG = 117, ePI_SKILL_HEAL = 118,
                    ePI_SKILL_BUFF = 119, ePI_SKILL_GOLD = 120, ePI_SKILL_DRAW = 121, ePI_SKILL_TARGET = 122,
                    ePI_SKILL_SUMMON = 123, ePI_SKILL_GIMMICK = 124, ePI_SKILL_DISCARD = 125, ePI_RACE_EFFECT = 150,
                    ePI_EMOTION = 221, ePI_CHANGE_CARD = 402, ePI_SHUTDOWN_COUNT = 800, ePI_TUTORIAL_NEXT = 1000,
                    ePI_TUTORIAL_UI = 1005, ePI_TUTORIAL_RESULT = 1010);
        using enum Index;

        /// The names, which are worked out at the first call.
        static const EnumTable& CheckPacketIndexMap() { return EnumTableOf<Index>(); }
        /// Logs the index's name between two marks, if it has one.
        static void Log(std::string_view astrMark, int aiIndex);
    };

    template <class T>
    using RecordPtr = std::shared_ptr<T>;
    template <class T>
    using RecordList = std::vector<std::shared_ptr<T>>;

    /// Seconds of quiet before a ping, and seconds allowed for its echo.
    static constexpr float sfPingSendWaitTim = 5, sfPingPacketWaitTime = 5;

    virtual ~uGameEventProcessor() = default;
    std::vector<MessageDelegate> MessageHandlers() override;
    virtual E_PROCESSOR_TYPE GetProcessorType() const { return E_PROCESSOR_TYPE::ePT_UNKNOWN; }
    virtual void Clear() {}

    // Batches. A text that cannot be used is logged, and the batch goes on.

    virtual void recv_process(const pack_SNP_COMMON_JSON& aPacket);
    /// A batch of an offline battle.
    void recv_process(const uJson_CommonPacket& aJsonData);
    /// Parses one text and calls the operation for its record. An unknown index is ignored. False when there was no
    /// battle to take it, or its text could not be read.
    bool ProcessJson(int aiJsonIndex, std::string_view astrJsonData);

    // The other messages

    virtual void recv_process(const pack_SNP_QUIT_ROOM&) {}
    virtual void recv_process(const pack_SNP_IM_READY&) {}
    virtual void recv_process(const pack_SNP_READY_TURN&) {}
    virtual void recv_process(const pack_SNP_PING&) {}
    virtual void recv_process(const pack_SNP_DEV_SETTING&) {}
    virtual void recv_process(const pack_SNP_MSG&) {}
    /// Never registered: the common processor has the handler.
    virtual void recv_process(const pack_SNP_SERVER_ERROR&) {}

    // The records of a batch, in the order of their indexes. None is null, and the operation owns it.

    virtual void json_process(const RecordPtr<uEvent_GameResult>&) {}
    virtual void json_process(const RecordPtr<uJson_GameStart>&) {}
    virtual void json_process(const RecordPtr<uEvent_FeverStart>&) {}
    virtual void json_process(const RecordPtr<uEvent_Notice>&) {}
    virtual void json_process(const RecordPtr<uEvent_DrawMulligan>&) {}
    virtual void json_process(const RecordPtr<uEvent_StartTurn>&) {}
    virtual void json_process(const RecordPtr<uEvent_DrawCard>&) {}
    virtual void json_process(const RecordPtr<uEvent_CardEnable>&) {}
    virtual void json_process(const RecordPtr<uEvent_EndOfTurn>&) {}
    virtual void json_process(const RecordList<uCardStatus>&) {}
    virtual void json_process(const RecordPtr<uEvent_DiceOpen>&) {}
    virtual void json_process(const RecordPtr<uEvent_DiceDisplay>&) {}
    virtual void json_process(const RecordPtr<uEvent_ChampMove>&) {}
    virtual void json_process(const RecordPtr<uEvent_DiceDice>&) {}
    virtual void json_process(const RecordPtr<uJson_HurryUp>&) {}
    virtual void json_process_TIME_OUT() {}
    virtual void json_process(const RecordPtr<uEvent_SummonMinion>&) {}
    virtual void json_process(const RecordPtr<uJson_SummonEnd>&) {}
    virtual void json_process(const RecordPtr<uEvent_UnsummonGimmick>&) {}
    virtual void json_process_END_UNGIMMICK() {}
    virtual void json_process(const RecordPtr<uEvent_AppearMinion>&) {}
    virtual void json_process(const RecordList<uActorStatus>&) {}
    virtual void json_process(const RecordList<uGameStatus>&) {}
    virtual void json_process(const RecordPtr<uEvent_ShopOpen>&) {}
    virtual void json_process(const RecordPtr<uEvent_Battle>&) {}
    virtual void json_process_COMMA() {}
    virtual void json_process(const RecordPtr<uEvent_DeadChamp>&) {}
    virtual void json_process(const RecordPtr<uEvent_DeadMinion>&) {}
    virtual void json_process(const RecordPtr<uImpactDataClass>&) {}
    virtual void json_process_END_SKILL() {}
    virtual void json_process(const RecordPtr<uImpactData_Cell>&) {}
    virtual void json_process(const RecordPtr<uImpactData_Move>&) {}
    virtual void json_process(const RecordPtr<uImpactData_Dmg>&) {}
    virtual void json_process(const RecordPtr<uImpactData_Heal>&) {}
    virtual void json_process(const RecordPtr<uImpactData_Buff>&) {}
    virtual void json_process(const RecordPtr<uImpactData_Gold>&) {}
    virtual void json_process(const RecordPtr<uImpactData_Draw>&) {}
    virtual void json_process(const RecordPtr<uImpactData_Target>&) {}
    virtual void json_process(const RecordPtr<uImpactData_Minion>&) {}
    virtual void json_process(const RecordPtr<uImpactData_Gimmick>&) {}
    virtual void json_process(const RecordPtr<uImpactData_Discard>&) {}
    virtual void json_process(const RecordPtr<uEvent_RaceEffect>&) {}
    virtual void json_process(const RecordPtr<uJson_Emotion>&) {}
    virtual void json_process(const RecordList<uCardChange>&) {}
    virtual void json_process(const RecordPtr<uJson_ShutDownCount>&) {}
    virtual void json_process(const RecordPtr<uEvent_TutorialNext>&) {}
    virtual void json_process(const RecordPtr<uEvent_TutorialUI>&) {}
    virtual void json_process(const RecordPtr<uEvent_TutorialResult>&) {}

    // The ping

    virtual void InitPingState() {}
    virtual void UpdatePingState(float /*afDeltaTime*/) {}
    virtual void SendPing(int /*aiPingCheckNumber*/) {}
    virtual void PingFail() {}
    void SetPingState(E_PING_STATE aePingState);
    void CheckPingState(float afDeltaTime);
    /// Only the echo of the last ping counts.
    void CheckPingEcho(int aiPingCheckNumber);

    // The requests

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

protected:
    /// While it is false, texts are logged and dropped.
    virtual bool CanTakeRecords() const { return true; }

private:
    /// A batch of the battle server, or one that an offline battle made.
    enum class From { Server, Game };

    void ProcessBatch(const std::vector<int>& aIndexes, const std::vector<std::string>& aTexts, From aeFrom);
    void Dispatch(E_PACKET_INDEX::Index aIndex, std::string_view astrJsonData);

    E_PING_STATE mePingState = E_PING_STATE::ePS_NONE;
    float mfPingWaitTime = 0;
    int miPingCheckNumber = 0;
};
