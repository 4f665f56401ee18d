/*
 * Plays minion summons, unmaskings and gimmick removals in two phases: PreProcessing brings the
 * model or the skill's result up to date, and CoUpdate later shows it on the board. The skill's
 * result is made on request and kept in the event, so both phases work on one object. Scripts run
 * through one helper that holds the event until they report back.
 */
#include "battle/events/summon_events.h"

#include "account/analytics.h"
#include "battle/event_manager.h"
#include "battle/events/completions.h"
#include "battle/events/match_access.h"
#include "battle/model/card_world.h"
#include "battleview/actors/champ_control.h"
#include "battleview/actors/minion_control.h"
#include "battleview/actors/model_control.h"
#include "battleview/board/gimmick_control.h"
#include "battleview/board/world_manager.h"
#include "battleview/cards/card_ui.h"
#include "battleview/hud/game_ui_manager.h"
#include "battleview/log/battle_log_ui.h"

namespace {

constexpr int kNoSummonImpact = -1;

// The caller chooses the acting unit: a summon passes the new minion's oid, a gimmick removal the
// champion's guid.
std::shared_ptr<uImpactDataClass> NewResult(int actorType, int actorId, int skillId) {
    auto result = uJsonParser::GetJsonClass<uImpactDataClass>();
    result->Init(actorType, actorId, skillId);
    return result;
}

Routine CoPlayScript(int scriptId, Ref<uActorControl> actor, std::shared_ptr<uImpactDataClass> result, bool useSkin) {
    // It lives in the coroutine's frame, so it is still there when the script reports its end.
    Completions script;
    sMGREvent::Instance()->StartImpactEvent(scriptId, actor, result, useSkin, script.Expect());
    co_await script.All();
}

Routine CoShowGimmickCard(int gimmickId) {
    // The model supplies the card and damages, the board the position. If either is gone, the card
    // and its waiting time are skipped.
    const auto gimmick = sMGRCardWorld::Instance()->GetGimmickByUID(gimmickId);
    const auto control = sMGRWorld::Instance()->GetGimmickControlByUID(gimmickId);
    if (!gimmick || !control) co_return;
    const auto cards = MatchUI()->GetCardUI();
    cards->SetCardUse_Gimmick(gimmick->CardTID(), gimmick->SkillDamage1(), gimmick->SkillDamage2(),
                              control->Object()->Position());
    co_await Seconds(_DEFINE::GetValue("carduseshowtime"));
    cards->ClearCardUse();
}

}  // namespace

void uEvent_SummonMinion::CheckImpactDataClass() {
    // Skill ids of 0 and below mean no skill. A result that exists is kept, so repeated calls are
    // harmless.
    if (mImpactDataClass || skill_id <= 0 || !stat) return;
    mImpactDataClass = NewResult(E_ACTOR_TYPE::eAT_MINION, stat->oid, skill_id);
}

std::shared_ptr<uImpactDataClass> uEvent_SummonMinion::GetImpactDataClass() {
    CheckImpactDataClass();
    return mImpactDataClass;
}

void uEvent_SummonMinion::PreProcessing() {
    // Each early exit leaves mbSummoned false, which makes CoUpdate show nothing.
    if (!stat || !cstat) return Debug::LogError("uEvent_SummonMinion // no stat or cstat");
    if (!CheckUser(actor_guid) || !CheckCell(stat->cellpos)) return;
    const auto minion = sMGRCardWorld::Instance()->SummonMinion(cstat->tid, actor_guid, stat);
    if (!minion) return;
    mbSummoned = true;
    // Later updates may change the minion in the model before this event plays. The copy keeps the
    // values of this moment, and it is what GiveBackParts gives back.
    stat = minion->ActorStatus()->Copy();
    // Made from the event as it stands now, but added to the visible log only after the summon has
    // played.
    mBattleLog = MatchUI()->GetBattleLogUI()->CreateBattleLog(*this);
    if (mImpactDataClass) mImpactDataClass->PreProcessing();
}

Routine uEvent_SummonMinion::CoUpdate() {
    if (!mbSummoned) co_return;
    const auto actor = sMGRCardWorld::Instance()->SummonMinionControl(cstat->tid, actor_guid, stat->cellpos, stat->oid);
    uActorStatus::RefreshUI(*stat);
    const auto model = actor ? actor->GetModelControl() : nullptr;
    // The skill's script wins over the model's own: with skill 500 and summon impact 7, only
    // script 500 plays.
    if (mImpactDataClass) {
        co_await CoPlayScript(mImpactDataClass->skill_id, actor, mImpactDataClass, false);
    } else if (model && model->GetSummonImpact() != kNoSummonImpact) {
        co_await CoPlayScript(model->GetSummonImpact(), actor, nullptr, false);
    }
    sMGRWorld::Instance()->RefreshBattleRotate();
    if (mBattleLog) MatchUI()->GetBattleLogUI()->AddBattleLog(mBattleLog);
    MatchUI()->RefreshTribe(sMGRGame::Instance()->PlayerUserID());
}

void uEvent_SummonMinion::CheckTutorial() {
    if (IsPlayer(actor_guid)) sAnalytics::LogEvent(sAnalytics::FB_EVENT_TYPE::GAME_TT_BATTLE_MINION);
}

void uEvent_SummonMinion::GiveBackParts() {
    GiveBack(stat);
    GiveBack(cstat);
}

void uEvent_AppearMinion::PreProcessing() {
    if (!stat) return Debug::LogError("uEvent_AppearMinion // no stat");
    // This also overwrites stat with the full values, which CoUpdate then shows.
    uActorStatus::ApplyAndGetUIValue(*stat);
}

Routine uEvent_AppearMinion::CoUpdate() {
    sMGRCardWorld::Instance()->AppearMinion(card_tid, minion_id);
    if (stat) uActorStatus::RefreshUI(*stat);
    co_await NextFrame();
}

void uEvent_UnsummonGimmick::CheckImpactDataClass() {
    if (!mImpactDataClass && skill_id > 0) mImpactDataClass = NewResult(E_ACTOR_TYPE::eAT_CHAMP, guid, skill_id);
}

std::shared_ptr<uImpactDataClass> uEvent_UnsummonGimmick::GetImpactDataClass() {
    CheckImpactDataClass();
    return mImpactDataClass;
}

void uEvent_UnsummonGimmick::PreProcessing() {
    if (mImpactDataClass) mImpactDataClass->PreProcessing();
}

Routine uEvent_UnsummonGimmick::CoUpdate() {
    // The card is looked up through the gimmick, so this must come before the gimmick is removed.
    if (mImpactDataClass) co_await CoShowGimmickCard(gimmick_id);
    sMGRCardWorld::Instance()->UnsummonGimmick(gimmick_id);
    if (!mImpactDataClass) co_return;
    if (const auto actor = sMGRWorld::Instance()->GetChampControl(guid)) {
        co_await CoPlayScript(mImpactDataClass->skill_id, actor, mImpactDataClass, true);
    }
}
