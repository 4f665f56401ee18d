/*
 * Stands in for a server during a challenge: a request goes to the rule engines, and their answer
 * is fed back as a packet through sMGRTutorial_InGame, the same way that scripted steps take. The
 * json_process overloads then handle single records of such packets, either queueing them as
 * events or adding them to the result being gathered. mModeID decides which engine answers, so it
 * has to be set before the first request.
 */
#include "tutorial/game_event_processor_sfg_pilot.h"

#include "battle/events/match_access.h"
#include "battle/events/result_event.h"
#include "battle/events/turn_events.h"
#include "battle/model/impact_data.h"
#include "battleview/hud/champ_ui.h"
#include "battleview/hud/game_ui_manager.h"
#include "frame/popup/message_popup_util.h"
#include "tutorial/battle/tutorial_events.h"
#include "tutorial/game_event_processor_hc.h"
#include "tutorial/tutorial_in_game.h"
#include "tutorial/tutorial_manager.h"

namespace {

using Engines = sGameEventProcessor_HC;

// An empty answer is dropped without a message, so a request that the mode does not know has no
// effect.
void Feed(const Engines::Answer& answer) {
    if (answer) sMGRTutorial_InGame::ProcessJsonPacket(*answer);
}

}  // namespace

void uGameEventProcessor_SFG_Pilot::send_LNP_QUIT_ROOM() {
    // Giving up asks no engine: the result is made here and goes straight into the queue.
    const auto defeat = std::make_shared<uEvent_TutorialResult>();
    defeat->win_guid = 1;
    defeat->win_type = 1;
    Queue(defeat);
}

void uGameEventProcessor_SFG_Pilot::send_LNP_IM_READY() {
    Feed(Engines::strLNP_IM_READY(mModeID));
}

void uGameEventProcessor_SFG_Pilot::send_LNP_END_OF_TURN() {
    Feed(Engines::strLNP_END_OF_TURN(mModeID));
}

void uGameEventProcessor_SFG_Pilot::send_LNP_DICE_CAST(int aWantStep, int aDevDice) {
    sMGRTutorial::Instance()->TutorialUI()->ShowSFGSubject(false);
    Feed(Engines::strLNP_DICE_CAST(mModeID, aWantStep, aDevDice));
}

void uGameEventProcessor_SFG_Pilot::send_LNP_SUMMON(int aiCardCID, int aiCellID) {
    Feed(Engines::strLNP_SUMMON(mModeID, aiCardCID, aiCellID));
}

// The engines need only the card and the chosen index, so the skill's number and the kind of
// selection are dropped.
void uGameEventProcessor_SFG_Pilot::send_LNP_SKILL(int aiCardCID, int, int, int aiSelectIndex) {
    Feed(Engines::strLNP_SKILL(mModeID, aiCardCID, aiSelectIndex));
}

void uGameEventProcessor_SFG_Pilot::json_process(const RecordPtr<uEvent_GameResult>& aEvent) {
    Queue(aEvent);
}

void uGameEventProcessor_SFG_Pilot::json_process(const RecordPtr<uEvent_StartTurn>& aEvent) {
    Debug::LogSFG("uEvent_StartTurn");
    Queue(aEvent);
}

void uGameEventProcessor_SFG_Pilot::json_process(const RecordPtr<uJson_Emotion>& aRecord) {
    constexpr float kDelaySeconds = 1.5f;
    if (const auto panel = MatchUI()->GetChampUI(aRecord->actor_guid))
        panel->SetEmotion(aRecord->emotion_id, kDelaySeconds);
    // Done even when no panel was found for the actor.
    aRecord->ClearReturn();
}

void uGameEventProcessor_SFG_Pilot::json_process(const RecordPtr<uImpactData_Cell>& aRecord) {
    if (const auto result = ResultFor("CELL")) result->AddData_Cell(aRecord);
}

void uGameEventProcessor_SFG_Pilot::json_process_COMMA() {
    // A comma starts the next pack of impacts, which is how one skill can strike several cells in
    // turn.
    if (const auto result = ResultFor("COMMA")) result->AddImpactPack();
}

std::shared_ptr<uImpactDataClass> uGameEventProcessor_SFG_Pilot::ResultFor(std::string_view astrPart) const {
    // The box only reports the misplaced part. The pending result is still returned and may be
    // null, so callers test it before they add anything.
    if (!IsGathering()) _MessagePopupUtil::ErrorMessagePopup(Format("Do~End 아닌데 SKILL_{0} 받음", astrPart));
    return PendingResult();
}
