/*
 * Plays the fighting part of a battle record: skills, plain attacks, deaths and changes of status.
 * Most events here work in two steps. PreProcessing brings the model up to date and opens a log
 * entry where there is one, and CoUpdate then shows the same change on the board and adds the
 * entry. Waiting goes through a local Completions, whose callbacks are handed to scripts and
 * animations. A skill and a plain attack both end up in StartImpactEvent. CheckTutorial reads what
 * the fight has left behind, so it has to run before the event gives its parts back.
 */
#include "battle/events/combat_events.h"

#include "account/analytics.h"
#include "battle/event_manager.h"
#include "battle/events/completions.h"
#include "battle/events/match_access.h"
#include "battle/model/card_world.h"
#include "battleview/actors/champ_control.h"
#include "battleview/actors/minion_control.h"
#include "battleview/actors/model_control.h"
#include "battleview/board/world_manager.h"
#include "battleview/hud/game_ui_manager.h"
#include "battleview/hud/head_number.h"
#include "battleview/log/battle_log_ui.h"
#include "frame/sound/game_sound.h"

namespace {

// Used both as the length of the fade and as the wait after it, so that the minions are taken away
// only when the fade has had its time.
constexpr float kDieAwaySeconds = 0.25f;
// Stands in for the skill id of a plain attack, whose script is chosen by the model's normal
// impact instead.
constexpr int kNoSkill = -1;

bool IsChampion(const std::shared_ptr<uActorStatus>& status) {
    return status && status->type == E_ACTOR_TYPE::eAT_CHAMP;
}

// A champion's oid is its user's id, while a minion's oid must first be looked up to find the
// owner. A minion that is no longer found counts as no enemy, and so does an actor of another
// type.
bool IsEnemy(const uActorStatus& status) {
    if (status.type == E_ACTOR_TYPE::eAT_CHAMP) return !IsPlayer(status.oid);
    if (status.type != E_ACTOR_TYPE::eAT_MINION) return false;
    const auto minion = sMGRCardWorld::Instance()->GetMinionByUID(status.oid);
    return minion && !IsPlayer(minion->UserID());
}

// Expects the hp left after the blow. With damage 5, a champion at 0 hp counts and one at 1 hp
// does not; damage 0 never counts. IsChampion also rules out an empty status, so it must stay
// ahead of the dereference.
bool KillsEnemyChampion(int damage, const std::shared_ptr<uActorStatus>& victim) {
    return damage != 0 && IsChampion(victim) && IsEnemy(*victim) && victim->hp <= 0;
}

/// An actor whose model does not show never calls back, so it is not waited for.
void PlayDeath(uActorControl& actor, Completions& deaths) {
    const auto model = actor.GetModelControl();
    if (model && model->Object()->IsActiveInHierarchy()) {
        // Expect is called only when the animation really starts. Counting an actor that is
        // skipped would hold the queue until the patience runs out.
        actor.PlayAnimation(E_ANI_TYPE::eAT_DEATH, deaths.Expect(), 1, false);
    }
}

}  // namespace

std::shared_ptr<uEvent_Impact> uEvent_Impact::Create(std::shared_ptr<uImpactDataClass> aImpactDataClass) {
    auto event = uJsonParser::GetJsonClass<uEvent_Impact>();
    event->mImpactDataClass = std::move(aImpactDataClass);
    return event;
}

// The log entry is only made here. CoUpdate adds it once the script has ended, so the log does not
// run ahead of the board.
void uEvent_Impact::PreProcessing() {
    mBattleLog = MatchUI()->GetBattleLogUI()->CreateBattleLog(*this);
    mImpactDataClass->PreProcessing();
}

Routine uEvent_Impact::CoUpdate() {
    // Read before the script starts, because the script gives the result back and the type can't
    // be taken from it afterwards. MarkHits stands before the start for the same reason.
    const bool byChampion = mImpactDataClass->type == E_ACTOR_TYPE::eAT_CHAMP;
    const auto actor = FindActorControl(mImpactDataClass->type, mImpactDataClass->oid);
    // A missing actor does not stop the event: the script is still started, with an empty actor,
    // and waited for.
    if (!actor) Debug::LogWarning(Format("@@ Cannot actor : {0} / ", mImpactDataClass->oid));
    MarkHits();

    Completions script;
    sMGREvent::Instance()->StartImpactEvent(mImpactDataClass->skill_id, actor, mImpactDataClass, true, script.Expect());
    co_await script.All();
    if (byChampion) sMGRWorld::Instance()->RefreshBattleMotion(true, true);
    if (mBattleLog) MatchUI()->GetBattleLogUI()->AddBattleLog(mBattleLog);
}

void uEvent_Impact::MarkHits() {
    const uImpactDataClass& result = *mImpactDataClass;
    // The card status tells a blow from a card of the player's from the champion's other impacts.
    const bool byPlayerCard = result.type == E_ACTOR_TYPE::eAT_CHAMP && IsPlayer(result.oid) && result.cstat;
    for (const auto& group : result.mImpactDataList) {
        for (const auto& hit : group->mDataActorList) {
            // The cast below holds only for damage hits, so this check must come first.
            if (hit->GetHitType() != E_IMPACT_HIT::eIH_DAMAGE) continue;
            const int damage = static_cast<const uImpactData_Dmg&>(*hit).dmg;
            if (byPlayerCard && damage != 0 && IsEnemy(*hit->stat)) mbPlayerCardHit = true;
            // It does not matter here who dealt the blow, so a kill counts without a card too.
            if (KillsEnemyChampion(damage, hit->stat)) mbEnemyChampKilled = true;
        }
    }
}

// Relies on the two marks alone, since the result may already have been given back.
void uEvent_Impact::CheckTutorial() {
    if (mbPlayerCardHit) sAnalytics::LogEvent(sAnalytics::FB_EVENT_TYPE::GAME_TT_BATTLE_SKILL);
    if (mbEnemyChampKilled) sAnalytics::LogEvent(sAnalytics::FB_EVENT_TYPE::GAME_TT_BATTLE_WIN);
}

void uEvent_Battle::PreProcessing() {
    // With a side missing nothing is applied and no log entry is made; CoUpdate makes the same
    // check and ends at once.
    if (!HasBothSides()) return Debug::LogError("uEvent_Battle // no attacker_stat or defender_stat");
    mBattleLog = MatchUI()->GetBattleLogUI()->CreateBattleLog(*this);
    uActorStatus::ApplyAndGetUIValue(*attacker_stat);
    uActorStatus::ApplyAndGetUIValue(*defender_stat);
}

// The two blows may overlap. The answer starts a fixed time after the first blow, not at its
// callback, and the wait at the end covers both.
Routine uEvent_Battle::CoUpdate() {
    if (!HasBothSides()) co_return;
    Completions attacks;
    ImpactNormalBattle(*attacker_stat, defender_recv_dmg, defender_recv_disp, *defender_stat, attacks.Expect());
    co_await Seconds(_DEFINE::sfNormalBattleTime);
    // Any value but 1 means no answer, the unset kNoValue included.
    if (defender_attack_flag == 1) {
        ImpactNormalBattle(*defender_stat, attacker_recv_dmg, attacker_recv_disp, *attacker_stat, attacks.Expect());
    }
    co_await attacks.All();
    sMGRWorld::Instance()->RefreshBattleMotion(true, true);
    if (mBattleLog) MatchUI()->GetBattleLogUI()->AddBattleLog(mBattleLog);
}

void uEvent_Battle::ImpactNormalBattle(const uActorStatus& aAttacker, int aiDmg, int aiDmgDisp,
                                       const uActorStatus& aDefender, const Action& aCallback) {
    const auto actor = uActorStatus::GetActorControl(aAttacker);
    if (!actor || !actor->GetModelControl()) {
        Debug::LogError(
            Format("uEvent_Battle // the attacker has no actor : {0} / {1}", aAttacker.type, aAttacker.oid));
        // The model has taken the blow all the same.
        uActorStatus::RefreshUI(aDefender);
        // The caller has already counted this callback, so it must be called here too, or the
        // event would wait until the patience runs out.
        return aCallback();
    }
    // Whole, where `Copy` would leave out the buffs and the items.
    auto defender = uJsonParser::GetJsonClass<uActorStatus>();
    *defender = aDefender;
    // The script gives its result back, and the event gives back its own two statuses. The result
    // therefore holds a separate copy of the defender, so that no status is returned twice.
    const auto result = uJsonParser::GetJsonClass<uImpactDataClass>();
    result->Init(aAttacker.type, aAttacker.oid, kNoSkill).AddData_Dmg(aiDmg, aiDmgDisp, std::move(defender));
    sMGREvent::Instance()->StartImpactEvent(actor->GetModelControl()->GetNormalImpact(), actor, result, false,
                                            aCallback);
}

void uEvent_Battle::CheckTutorial() {
    // Either side may have fallen: the defender to the first blow, the attacker to the answer.
    if (KillsEnemyChampion(defender_recv_dmg, defender_stat) || KillsEnemyChampion(attacker_recv_dmg, attacker_stat)) {
        sAnalytics::LogEvent(sAnalytics::FB_EVENT_TYPE::GAME_TT_BATTLE_WIN);
    }
}

void uEvent_Battle::GiveBackParts() {
    GiveBack(attacker_stat);
    GiveBack(defender_stat);
}

void uEvent_DeadMinion::PreProcessing() {
    if (minions) {
        for (const uDeadMinionInfo& dead : *minions) {
            // Marked dead in the model at once, though the minion stays there until CoUpdate has
            // shown its death.
            if (const auto minion = sMGRCardWorld::Instance()->GetMinionByUID(dead.minion_id)) minion->SetIsDead(true);
        }
    }
    for (const auto& status : stats) {
        if (IsChampion(status)) uActorStatus::ApplyAndGetUIValue(*status);
    }
}

Routine uEvent_DeadMinion::CoUpdate() {
    if (!minions) co_return;
    const auto world = sMGRWorld::Instance();
    Completions deaths;
    // Entries are compared by id. For the ids 7, 9, 7 the search for the third entry stops at the
    // first one, so the third is a repeat and starts no animation.
    for (auto dead = minions->begin(); dead != minions->end(); ++dead) {
        // A second death would take the place of the first one's callback.
        const bool isRepeat = std::ranges::find(*minions, dead->minion_id, &uDeadMinionInfo::minion_id) != dead;
        const auto actor = world->GetMinionControlByUID(dead->minion_id);
        if (actor && !isRepeat) PlayDeath(*actor, deaths);
    }
    co_await deaths.All();

    for (const uDeadMinionInfo& dead : *minions) {
        // Looked up again, since time has passed during the wait and an actor may be gone by now.
        const auto actor = world->GetMinionControlByUID(dead.minion_id);
        if (!actor) continue;
        actor->ActionDie(kDieAwaySeconds);
        // An unset or zero reward shows neither coin nor number, but the minion still fades.
        if (dead.recv_gold <= 0) continue;
        world->CreateGold(actor->Position());
        world->CreateHeadNumber(actor, E_HEAD_NUMBER::eHN_GOLD, true, dead.recv_gold);
    }
    sMGRGameSound::Instance()->PlayUISnd("Ui_Ingame_2007");
    for (const auto& status : stats) {
        if (IsChampion(status)) uActorStatus::RefreshUI(*status);
    }
    co_await Seconds(kDieAwaySeconds);

    // The last step for the minions: until here they stay in the model, marked dead. The board's
    // facing and the player's tribe are refreshed afterwards, so that they count without them.
    for (const uDeadMinionInfo& dead : *minions) sMGRCardWorld::Instance()->UnsummonMinion(dead.minion_id);
    world->RefreshBattleRotate();
    MatchUI()->RefreshTribe(sMGRGame::Instance()->PlayerUserID());
}

Routine uEvent_DeadChamp::CoUpdate() {
    if (!CheckUser(champ_id)) co_return;
    SettlePlayerHand();
    MatchUI()->SetClearUI();
    const auto actor = sMGRWorld::Instance()->GetChampControl(champ_id);
    // A champion that is already in its death animation is left to it, and the event ends without
    // waiting.
    if (!actor || actor->GetAniType() == E_ANI_TYPE::eAT_DEATH) co_return;
    Completions death;
    PlayDeath(*actor, death);
    co_await death.All();
}

std::shared_ptr<uEvent_UpdateStatus> uEvent_UpdateStatus::Create(
    std::vector<std::shared_ptr<uActorStatus>> aActorStatusArray) {
    auto event = uJsonParser::GetJsonClass<uEvent_UpdateStatus>();
    event->mActorStatusArray = std::move(aActorStatusArray);
    return event;
}

void uEvent_UpdateStatus::PreProcessing() {
    for (const auto& status : mActorStatusArray) uActorStatus::ApplyAndGetUIValue(*status);
}

Routine uEvent_UpdateStatus::CoUpdate() {
    for (const auto& status : mActorStatusArray) uActorStatus::RefreshUI(*status);
    // There is nothing to wait for; this statement is what makes the method a coroutine.
    co_return;
}
