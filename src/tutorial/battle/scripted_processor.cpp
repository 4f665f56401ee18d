/*
 * Plays an offline battle from a script in place of a server. A request runs a step of the script,
 * and the records of a battle arrive at the json_process overloads, which queue them as events,
 * apply them at once or gather them. A skill or summon is gathered: its opening record is kept,
 * its parts are added to the result that PendingResult finds, and its closing record queues the
 * whole. Records that are not to be shown are given back with ClearReturn.
 */
#include "tutorial/battle/scripted_processor.h"

#include "battle/event_manager.h"
#include "battle/events/card_events.h"
#include "battle/events/combat_events.h"
#include "battle/events/dice_events.h"
#include "battle/events/match_access.h"
#include "battle/events/summon_events.h"
#include "battle/events/turn_events.h"
#include "battle/model/json_records.h"
#include "battle/processor/game_event_processor_game.h"
#include "battleview/hud/champ_ui.h"
#include "battleview/hud/game_ui_manager.h"
#include "data/static_table.h"
#include "frame/constants_battle.h"
#include "frame/system_manager.h"
#include "tutorial/battle/tutorial_events.h"
#include "tutorial/tutorial_in_game.h"

bool uGameEventProcessor_Scripted::CanTakeRecords() const {
    // The handlers use both managers without testing them, so records have to wait until both
    // exist.
    return sMGRGame::Check() && sMGREvent::Check();
}

void uGameEventProcessor_Scripted::NextStep() {
    sMGRTutorial_InGame::Instance()->Execute_JsonPacket();
}

// With the branch {5, 100, 9}, using skill 100 at step 5 jumps to step 9, and skill 101 at step 5
// gets no answer. At step 6, which has no branch, any skill runs the next step.
void uGameEventProcessor_Scripted::AnswerSkill(std::span<const Branch> aBranches, int aiSkillTID) {
    const auto script = sMGRTutorial_InGame::Instance();
    const int step = script->GetTutorialStep();
    for (const Branch& branch : aBranches) {
        if (branch.step == step && branch.skillTid == aiSkillTID) return script->Execute_JsonPacket(branch.target);
    }
    // The loop found no match, so what remains is to tell a step without branches from a wrong
    // skill at a step that has them.
    if (std::ranges::count(aBranches, step, &Branch::step) == 0) NextStep();
}

void uGameEventProcessor_Scripted::Queue(std::shared_ptr<iBaseEvent> aEvent) {
    sMGREvent::Instance()->AddEvent(std::move(aEvent));
}

void uGameEventProcessor_Scripted::Reject(std::string_view astrName) {
    Debug::LogError(astrName);
}

void uGameEventProcessor_Scripted::BeginMatch(const uJson_GameStart& aRecord) {
    sMGRGame::Instance()->SetFirstUserID(aRecord.beginer);
    sMGRGame::Instance()->SetIsSurrender(true);
}

void uGameEventProcessor_Scripted::ShowEmotion(int aiEmotionID, float afDelay) {
    MatchUI()->GetChampUI(sMGRGame::Instance()->PlayerUserID())->SetEmotion(aiEmotionID, afDelay);
}

void uGameEventProcessor_Scripted::send_LNP_QUIT_ROOM() {
    // Quitting runs no step of the script; it only changes the scene.
    sMGRSystem::Instance()->ChangeTossScene(sMGRSystem::GetLobbySceneName());
}

// This record and those down to uEvent_TutorialResult are events already, so they join the queue
// unchanged.
void uGameEventProcessor_Scripted::json_process(const RecordPtr<uEvent_StartTurn>& aEvent) {
    Queue(aEvent);
}
void uGameEventProcessor_Scripted::json_process(const RecordPtr<uEvent_EndOfTurn>& aEvent) {
    Queue(aEvent);
}
void uGameEventProcessor_Scripted::json_process(const RecordPtr<uEvent_CardEnable>& aEvent) {
    Queue(aEvent);
}
void uGameEventProcessor_Scripted::json_process(const RecordPtr<uEvent_DiceDisplay>& aEvent) {
    Queue(aEvent);
}
void uGameEventProcessor_Scripted::json_process(const RecordPtr<uEvent_ChampMove>& aEvent) {
    Queue(aEvent);
}
void uGameEventProcessor_Scripted::json_process(const RecordPtr<uEvent_Battle>& aEvent) {
    Queue(aEvent);
}
void uGameEventProcessor_Scripted::json_process(const RecordPtr<uEvent_DeadChamp>& aEvent) {
    Queue(aEvent);
}
void uGameEventProcessor_Scripted::json_process(const RecordPtr<uEvent_DeadMinion>& aEvent) {
    Queue(aEvent);
}
void uGameEventProcessor_Scripted::json_process(const RecordPtr<uEvent_TutorialNext>& aEvent) {
    Queue(aEvent);
}
void uGameEventProcessor_Scripted::json_process(const RecordPtr<uEvent_TutorialUI>& aEvent) {
    Queue(aEvent);
}
void uGameEventProcessor_Scripted::json_process(const RecordPtr<uEvent_TutorialResult>& aEvent) {
    Queue(aEvent);
}

void uGameEventProcessor_Scripted::json_process(const RecordPtr<uEvent_DrawCard>& aEvent) {
    const auto champion = sMGRGame::Instance()->GetChampion(aEvent->actor_guid);
    // With a `maxhand` of 5, a champion holding four cards draws and one holding five does not.
    // The count is the one at the record's arrival. A draw for an unknown champion is given back
    // too.
    champion && champion->CardCount() < GameValue("maxhand") ? Queue(aEvent) : aEvent->ClearReturn();
}

void uGameEventProcessor_Scripted::json_process(const RecordPtr<uEvent_DiceOpen>& aEvent) {
    // Only the player's own dice are opened on screen.
    IsPlayer(aEvent->actor_guid) ? Queue(aEvent) : aEvent->ClearReturn();
}

void uGameEventProcessor_Scripted::json_process(const RecordList<uCardStatus>& aRecords) {
    const auto game = sMGRGame::Instance();
    if (const auto champion = game->GetChampion(game->PlayerUserID())) champion->SetCardStatus(aRecords);
    // Card statuses bypass the event queue, and dragging is allowed again even if the champion was
    // not found.
    MatchUI()->SetCardDragEnable(true);
}

void uGameEventProcessor_Scripted::json_process(const RecordList<uActorStatus>& aRecords) {
    // A list of statuses is no event in itself, so one is made to carry it through the queue.
    Queue(uEvent_UpdateStatus::Create(aRecords));
}

void uGameEventProcessor_Scripted::json_process(const RecordList<uGameStatus>&) {
    Debug::Log("uGameStatus");
}

void uGameEventProcessor_Scripted::json_process_END_SKILL() {
    // Emptying the member while taking its value ends the gathering before anything is queued. A
    // closing record without an opening one does nothing.
    const auto result = std::exchange(mImpactDataClass, nullptr);
    if (!result) return;
    uGameEventProcessor_Game::CardRemoveShowUseCard(result->type, result->oid, result->cstat);
    Queue(uEvent_Impact::Create(result));
}

void uGameEventProcessor_Scripted::json_process(const RecordPtr<uJson_SummonEnd>& aRecord) {
    // The closing record only marks the end, so it is given back even when no summon is pending.
    aRecord->ClearReturn();
    const auto summon = std::exchange(mSummonMinion, nullptr);
    if (!summon) return;
    summon->CheckImpactDataClass();
    // The user of a summon is taken to be a champion, whereas a skill's result names the type of
    // its user.
    uGameEventProcessor_Game::CardRemoveShowUseCard(E_ACTOR_TYPE::eAT_CHAMP, summon->actor_guid, summon->cstat);
    Queue(summon);
}

std::shared_ptr<uImpactDataClass> uGameEventProcessor_Scripted::PendingResult() const {
    // A pending skill comes first, even during a summon. With neither pending, the first branch
    // returns the null it has just found.
    return mImpactDataClass || !mSummonMinion ? mImpactDataClass : mSummonMinion->GetImpactDataClass();
}

void uGameEventProcessor_Scripted::json_process(const RecordPtr<uImpactData_Move>& aRecord) {
    // A part that arrives outside a skill or summon is dropped. Moves have their own method;
    // damage, buffs and gold share AddData_Actor.
    if (const auto result = PendingResult()) result->AddData_Move(aRecord);
}
void uGameEventProcessor_Scripted::json_process(const RecordPtr<uImpactData_Dmg>& aRecord) {
    if (const auto result = PendingResult()) result->AddData_Actor(aRecord);
}
void uGameEventProcessor_Scripted::json_process(const RecordPtr<uImpactData_Buff>& aRecord) {
    if (const auto result = PendingResult()) result->AddData_Actor(aRecord);
}
void uGameEventProcessor_Scripted::json_process(const RecordPtr<uImpactData_Gold>& aRecord) {
    if (const auto result = PendingResult()) result->AddData_Actor(aRecord);
}
