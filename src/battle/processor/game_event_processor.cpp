/*
 * Turns batches of indexed JSON texts into typed records and hands each to the json_process
 * overload for its type. Batches come from the server or from the game itself, and only the
 * server's pass through the socket manager's admission. ProcessBatch walks a batch, ProcessJson
 * contains the failures of a single record so that the rest still run, and Dispatch picks the
 * record type by index. The ping methods are a separate part: a small state machine driven by
 * elapsed time, which sends a numbered ping and waits for its echo.
 */
#include "battle/processor/game_event_processor.h"

#include "battle/events/card_events.h"
#include "battle/events/combat_events.h"
#include "battle/events/dice_events.h"
#include "battle/events/opening_events.h"
#include "battle/events/result_event.h"
#include "battle/events/summon_events.h"
#include "battle/events/turn_events.h"
#include "battle/model/json_records.h"
#include "battle/model/record_bounds.h"
#include "net/socket/socket_manager.h"
#include "platform/core/random.h"
#include "tutorial/battle/tutorial_events.h"

using enum E_PING_STATE;

namespace {

constexpr int kPingNumbers = 65535;

/// A record past the board's bounds is as unreadable as one that does not parse.
template <class T>
std::shared_ptr<T> Parse(std::string_view text) {
    auto record = uJsonParser::Deserialize<T>(text);
    // A text that yields no record is reported like one that does not parse, and the null is never
    // dereferenced below.
    if (!record) throw JsonError("no record");
    RequireBounds(*record);
    return record;
}

template <class T>
std::vector<std::shared_ptr<T>> ParseList(std::string_view text) {
    auto records = FromJson<std::vector<std::shared_ptr<T>>>(text);
    // Nulls must go before the bounds check, which dereferences each entry. They therefore do not
    // count towards the limit either.
    std::erase(records, nullptr);
    RequireBounds(records);
    return records;
}

}  // namespace

void uGameEventProcessor::E_PACKET_INDEX::Log(std::string_view astrMark, int aiIndex) {
    // An index that the map does not know is not logged here.
    if (const auto* member = CheckPacketIndexMap().Find(aiIndex)) {
        Debug::LogSFG(Format("{0} {1} {0}", astrMark, member->name));
    }
}

std::vector<MessageDelegate> uGameEventProcessor::MessageHandlers() {
    // Naming the packet type selects between the two recv_process overloads.
    return {MessageDelegate::Of<pack_SNP_COMMON_JSON>(this, &uGameEventProcessor::recv_process)};
}

void uGameEventProcessor::recv_process(const pack_SNP_COMMON_JSON& aPacket) {
    ProcessBatch(aPacket.ids, aPacket.packets, From::Server);
    // Runs once per packet, after its whole batch. The overload for the game's own batches does
    // not call it.
    InitPingState();
}

void uGameEventProcessor::recv_process(const uJson_CommonPacket& aJsonData) {
    Debug::LogSFG("============ recv_process loop");
    ProcessBatch(aJsonData.ids, aJsonData.packets, From::Game);
    Debug::LogSFG("============ end of recv_process ");
}

void uGameEventProcessor::ProcessBatch(const std::vector<int>& aIndexes, const std::vector<std::string>& aTexts,
                                       From aeFrom) {
    const bool server = aeFrom == From::Server;
    // Indexes lead and texts follow by position: with three indexes and two texts the third record
    // gets an empty text, while surplus texts are ignored.
    for (size_t i = 0; i < aIndexes.size(); ++i) {
        // The match's phase says which of the server's events the game takes, and how often. It has taken one once it
        // has read it: a start that it could not read has not begun the match, and is still awaited.
        // A marker needs no text, so it still acts when the texts have run out.
        const std::string_view text = i < aTexts.size() ? aTexts[i] : std::string_view();
        // Skips this record only; the batch goes on with the next one.
        if (server && !sMGR_SocketNet::Instance()->AdmitsEvent(aIndexes[i], text)) continue;
        E_PACKET_INDEX::Log("######", aIndexes[i]);
        // ProcessJson has to stand first in the condition, because the game's own records must run
        // too. With the operands swapped, they would be skipped.
        if (ProcessJson(aIndexes[i], text) && server) (void)sMGR_SocketNet::Instance()->TakeEvent(aIndexes[i]);
        Debug::LogSFG(Format("ProcessJson : {0} {1}", aIndexes[i], text));
    }
}

// Returns whether the record was read, not whether its handling succeeded. False means that there
// is no battle to take it or that its text was refused.
bool uGameEventProcessor::ProcessJson(int aiJsonIndex, std::string_view astrJsonData) {
    if (!CanTakeRecords()) {
        Debug::LogWarning(Format("ProcessJson // no battle for index {0}", aiJsonIndex));
        return false;
    }
    try {
        // An index that matches no case does nothing and raises no error.
        Dispatch(static_cast<E_PACKET_INDEX::Index>(aiJsonIndex), astrJsonData);
    } catch (const JsonError& error) {
        // Parse and ParseList throw before json_process is called, so a record they refuse has
        // changed nothing in the battle.
        Debug::LogError(Format("ProcessJson // unreadable text for index {0} : {1}", aiJsonIndex, error.what()));
        return false;
    } catch (...) {
        // Its operation has begun on it, and may have acted.
        EngineLog::CurrentException(Format("the battle record of index {0}", aiJsonIndex));
    }
    // Also reached after the catch-all above, so a server record whose handling failed midway is
    // still marked as taken and not awaited again.
    return true;
}

void uGameEventProcessor::Dispatch(E_PACKET_INDEX::Index aIndex, std::string_view astrJsonData) {
    using enum E_PACKET_INDEX::Index;
    // The record type alone selects the json_process overload, so a new index needs both a case
    // here and an overload for its type. The indexes that carry no data call a named method and
    // ignore the text.
    switch (aIndex) {
        case ePI_END_OF_GAME: return json_process(Parse<uEvent_GameResult>(astrJsonData));
        case ePI_GAME_START: return json_process(Parse<uJson_GameStart>(astrJsonData));
        case ePI_FEVER_START: return json_process(Parse<uEvent_FeverStart>(astrJsonData));
        case ePI_NOTICE: return json_process(Parse<uEvent_Notice>(astrJsonData));
        case ePI_MULLIGAN: return json_process(Parse<uEvent_DrawMulligan>(astrJsonData));
        case ePI_START_TURN: return json_process(Parse<uEvent_StartTurn>(astrJsonData));
        case ePI_DRAW_CARD: return json_process(Parse<uEvent_DrawCard>(astrJsonData));
        case ePI_CARD_ENABLE: return json_process(Parse<uEvent_CardEnable>(astrJsonData));
        case ePI_END_OF_TURN: return json_process(Parse<uEvent_EndOfTurn>(astrJsonData));
        // The list cases go through ParseList, where an empty list is accepted.
        case ePI_CARD_STATUS: return json_process(ParseList<uCardStatus>(astrJsonData));
        case ePI_DICE_OPEN: return json_process(Parse<uEvent_DiceOpen>(astrJsonData));
        case ePI_DICE_DISPLAY: return json_process(Parse<uEvent_DiceDisplay>(astrJsonData));
        case ePI_CHAMP_MOVE: return json_process(Parse<uEvent_ChampMove>(astrJsonData));
        case ePI_DICE_DICE: return json_process(Parse<uEvent_DiceDice>(astrJsonData));
        case ePI_HURRY_UP: return json_process(Parse<uJson_HurryUp>(astrJsonData));
        case ePI_TIME_OUT: return json_process_TIME_OUT();
        case ePI_SUMMON_DO: return json_process(Parse<uEvent_SummonMinion>(astrJsonData));
        case ePI_SUMMON_END: return json_process(Parse<uJson_SummonEnd>(astrJsonData));
        case ePI_UN_GIMMICK: return json_process(Parse<uEvent_UnsummonGimmick>(astrJsonData));
        case ePI_UN_GIMMICK_END: return json_process_END_UNGIMMICK();
        case ePI_APPEAR_MINION: return json_process(Parse<uEvent_AppearMinion>(astrJsonData));
        case ePI_UPDATE_STAT: return json_process(ParseList<uActorStatus>(astrJsonData));
        case ePI_GAME_STAT: return json_process(ParseList<uGameStatus>(astrJsonData));
        case ePI_SHOP_OPEN: return json_process(Parse<uEvent_ShopOpen>(astrJsonData));
        case ePI_BATTLE: return json_process(Parse<uEvent_Battle>(astrJsonData));
        case ePI_COMMA: return json_process_COMMA();
        case ePI_DEAD_CHAMP: return json_process(Parse<uEvent_DeadChamp>(astrJsonData));
        case ePI_DEAD_MINION: return json_process(Parse<uEvent_DeadMinion>(astrJsonData));
        // The text fills only the owner, the skill and the card, since the hit groups are not
        // among the record's fields. The parts have indexes of their own, from ePI_SKILL_CELL to
        // ePI_SKILL_DISCARD.
        case ePI_DO_SKILL: return json_process(Parse<uImpactDataClass>(astrJsonData));
        case ePI_END_SKILL: return json_process_END_SKILL();
        case ePI_SKILL_CELL: return json_process(Parse<uImpactData_Cell>(astrJsonData));
        case ePI_SKILL_MOVE: return json_process(Parse<uImpactData_Move>(astrJsonData));
        case ePI_SKILL_DMG: return json_process(Parse<uImpactData_Dmg>(astrJsonData));
        case ePI_SKILL_HEAL: return json_process(Parse<uImpactData_Heal>(astrJsonData));
        case ePI_SKILL_BUFF: return json_process(Parse<uImpactData_Buff>(astrJsonData));
        case ePI_SKILL_GOLD: return json_process(Parse<uImpactData_Gold>(astrJsonData));
        case ePI_SKILL_DRAW: return json_process(Parse<uImpactData_Draw>(astrJsonData));
        case ePI_SKILL_TARGET: return json_process(Parse<uImpactData_Target>(astrJsonData));
        case ePI_SKILL_SUMMON: return json_process(Parse<uImpactData_Minion>(astrJsonData));
        case ePI_SKILL_GIMMICK: return json_process(Parse<uImpactData_Gimmick>(astrJsonData));
        case ePI_SKILL_DISCARD: return json_process(Parse<uImpactData_Discard>(astrJsonData));
        case ePI_RACE_EFFECT: return json_process(Parse<uEvent_RaceEffect>(astrJsonData));
        case ePI_EMOTION: return json_process(Parse<uJson_Emotion>(astrJsonData));
        case ePI_CHANGE_CARD: return json_process(ParseList<uCardChange>(astrJsonData));
        case ePI_SHUTDOWN_COUNT: return json_process(Parse<uJson_ShutDownCount>(astrJsonData));
        case ePI_TUTORIAL_NEXT: return json_process(Parse<uEvent_TutorialNext>(astrJsonData));
        case ePI_TUTORIAL_UI: return json_process(Parse<uEvent_TutorialUI>(astrJsonData));
        case ePI_TUTORIAL_RESULT: return json_process(Parse<uEvent_TutorialResult>(astrJsonData));
    }
}

void uGameEventProcessor::SetPingState(E_PING_STATE aePingState) {
    Debug::Log("SetPingState : " + EnumName(aePingState));
    mePingState = aePingState;
    // Each state measures its wait from zero.
    mfPingWaitTime = 0;
}

void uGameEventProcessor::CheckPingState(float afDeltaTime) {
    // Time counts only while waiting to send or waiting for an echo. In any other state the call
    // does nothing, so a failed ping is reported once and not on every update.
    if (mePingState != ePS_WAIT && mePingState != ePS_PING_SEND) return;
    // Remembered now because the state changes below, before the last use of this value.
    const bool awaitsEcho = mePingState == ePS_PING_SEND;
    mfPingWaitTime += afDeltaTime;
    // A wait exactly as long as the limit is not over yet. The limit depends on the state: one for
    // the pause before a ping, another for the wait for its echo.
    if (mfPingWaitTime <= (awaitsEcho ? sfPingPacketWaitTime : sfPingSendWaitTim)) return;

    mfPingWaitTime = 0;
    // The new state is set before PingFail or SendPing is called, so a state that either of them
    // sets is not overwritten. Untouched, the path runs from ePS_WAIT to ePS_PING_SEND and, with
    // no echo in time, to ePS_PING_FAIL.
    mePingState = awaitsEcho ? ePS_PING_FAIL : ePS_PING_SEND;
    if (awaitsEcho) return PingFail();
    // Stored before it is sent, so that CheckPingEcho has the number to compare with.
    miPingCheckNumber = Random::Range(0, kPingNumbers);
    SendPing(miPingCheckNumber);
}

void uGameEventProcessor::CheckPingEcho(int aiPingCheckNumber) {
    // An echo with another number, such as a late one from an earlier ping, is ignored and the
    // current wait goes on. A match starts a new pause from zero.
    if (aiPingCheckNumber == miPingCheckNumber) SetPingState(ePS_WAIT);
}
