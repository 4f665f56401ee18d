/*
 * Turns what the player sends in two scripted battles into moves of a local script, and queues
 * most of the records that arrive as events. A plain send goes on to the next step, while a skill
 * is looked up in a table of branches. Start records go to BeginMatch at once, and the second
 * battle's cell data joins a pending result.
 */
#include "tutorial/battle/tutorial_processors.h"

#include "account/analytics.h"
#include "battle/events/dice_events.h"
#include "battle/events/opening_events.h"
#include "battle/events/summon_events.h"
#include "battle/model/json_records.h"
#include "frame/system_manager.h"
#include "tutorial/battle/tutorial_events.h"
#include "tutorial/tutorial_in_game.h"

void uGameEventProcessor_Basic::json_process(const RecordPtr<uJson_GameStart>& aRecord) {
    sAnalytics::LogEvent(sAnalytics::FB_EVENT_TYPE::GAME_TT_BATTLE_START);
    BeginMatch(*aRecord);
}

void uGameEventProcessor_Basic::json_process(const RecordPtr<uEvent_AppearMinion>& aEvent) {
    Queue(aEvent);
}

void uGameEventProcessor_Basic::json_process(const RecordPtr<uEvent_TutorialNext>& aEvent) {
    Debug::LogSFG("json_process uEvent_TutorialNext");
    Queue(aEvent);
}

void uGameEventProcessor_Basic::json_process(const RecordPtr<uEvent_TutorialUI>& aEvent) {
    Debug::LogSFG("json_process uEvent_TutorialUI");
    Queue(aEvent);
}

void uGameEventProcessor_Basic::json_process(const RecordPtr<uEvent_TutorialResult>& aEvent) {
    Debug::LogSFG("json_process uEvent_TutorialResult");
    Queue(aEvent);
}

void uGameEventProcessor_Tutorial1::send_LNP_IM_READY() {
    Debug::LogNet("send_LNP_IM_READY");
    NextStep();
}

void uGameEventProcessor_Tutorial1::send_LNP_END_OF_TURN() {
    // The two branches of the last turn meet again.
    constexpr int kEndOfFirstBranch = 20, kAfterBranches = 25;
    const auto script = sMGRTutorial_InGame::Instance();
    const int step = script->GetTutorialStep();
    // A current step of 20 or 25 asks for step 25; from 20 this jumps over 21, where the other
    // branch starts. Any other step, 19 for instance, goes on through NextStep.
    step == kEndOfFirstBranch || step == kAfterBranches ? script->Execute_JsonPacket(kAfterBranches) : NextStep();
}

void uGameEventProcessor_Tutorial1::send_LNP_SKILL(int, int aiSkillTID, int, int) {
    // A row holds the current step, the skill and the step to jump to: at 17, skill 10901030 leads
    // to 21 and 10901020 to 18.
    static constexpr Branch kBranches[] = {{17, 10901030, 21}, {17, 10901020, 18}};
    AnswerSkill(kBranches, aiSkillTID);
}

void uGameEventProcessor_Tutorial2::send_LNP_SKILL(int, int aiSkillTID, int, int) {
    // The order of the skills matters. Skill 10902010 at step 32 leads to 33, where 10902030 goes
    // on to 36; playing 10902030 first leads to 40, where 10902010 goes on to 41.
    static constexpr Branch kBranches[] = {{32, 10902010, 33}, {32, 10902030, 40}, {32, 10902040, 37},
                                           {33, 10902030, 36}, {33, 10902040, 34}, {38, 10902010, 39},
                                           {40, 10902010, 41}};
    AnswerSkill(kBranches, aiSkillTID);
}

void uGameEventProcessor_Tutorial2::send_LNP_EMOTION(int aiEmotionID) {
    constexpr float kDelaySeconds = 1;
    ShowEmotion(aiEmotionID, kDelaySeconds);
}

void uGameEventProcessor_Tutorial2::send_LNP_BUY_ITEM(int) {
    // The script answers this purchase, so the connecting state is turned off here before the next
    // step runs.
    sMGRSystem::Instance()->SetConnecting(false);
    NextStep();
}

void uGameEventProcessor_Tutorial2::json_process(const RecordPtr<uJson_GameStart>& aRecord) {
    BeginMatch(*aRecord);
    Queue(uEvent_Mulligan::Create(0, aRecord->mulligan_cards0, 1, aRecord->mulligan_cards1, true));
}

void uGameEventProcessor_Tutorial2::json_process(const RecordPtr<uEvent_DrawMulligan>& aEvent) {
    Queue(aEvent);
}

void uGameEventProcessor_Tutorial2::json_process(const RecordPtr<uEvent_ShopOpen>& aEvent) {
    Queue(aEvent);
}

void uGameEventProcessor_Tutorial2::json_process(const RecordPtr<uImpactData_Cell>& aRecord) {
    // Cell data is not queued as an event of its own; without a pending result it is dropped.
    if (const auto result = PendingResult()) result->AddData_Cell(aRecord);
}
