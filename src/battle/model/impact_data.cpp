/*
 * Builds the result of one action as a list of hit groups and plays its model side. Parts are
 * added to the last group; PreProcessing then walks the groups in order and applies moves, hits
 * and new minions to the model, and StopEffectLoop ends the loops on the actors involved.
 * ClearReturn hands the whole tree back, parts before their owner.
 */
#include "battle/model/impact_data.h"

#include "battle/model/card_world.h"
#include "battle/model/game_manager.h"
#include "battleview/actors/actor_control.h"
#include "frame/constants_battle.h"

namespace {

void ApplyMove(const uImpactData_Move& move) {
    // Champions and minions are looked up in different managers. A move of another type, or of a
    // unit that is not found, is ignored.
    if (move.type == E_ACTOR_TYPE::eAT_CHAMP) {
        if (const auto champion = sMGRGame::Instance()->GetChampion(move.oid)) champion->SetCellID(move.cell_pos);
    } else if (move.type == E_ACTOR_TYPE::eAT_MINION) {
        if (const auto minion = sMGRCardWorld::Instance()->GetMinionByUID(move.oid)) minion->SetCellID(move.cell_pos);
    }
}

void StopEffectLoops(const auto& parts) {
    for (const auto& part : parts) {
        if (const auto actor = part->GetActorControl()) actor->StopEffectLoop();
    }
}

}  // namespace

Ref<uActorControl> iImpactData_Actor::GetActorControl() const {
    return stat ? uActorStatus::GetActorControl(*stat) : nullptr;
}

void iImpactData_Actor::PreProcessing() {
    if (stat) uActorStatus::ApplyAndGetUIValue(*stat);
}

bool uImpactData_Minion::PreProcessing() {
    const auto minion = sMGRCardWorld::Instance()->SummonMinion(card_tid, actor_guid, stat);
    // The minion now lives on with the status it was given. The record needs its own copy, since
    // its ClearReturn gives `stat` back.
    if (minion) stat = minion->ActorStatus()->Copy();
    return static_cast<bool>(minion);
}

void uImpactData_Minion::ClearReturn() {
    // Must come first: the base call overwrites the record with a fresh one and would drop the
    // pointer without giving the status back.
    GiveBack(stat);
    uPooledRecord::ClearReturn();
}

void uImpactData::AddData(std::shared_ptr<uImpactData_Cell> aData) {
    if (mDataCell) Debug::LogError("uImpactPack::AddData // uImpactData_Cell 2nd Call");
    mDataCell = std::move(aData);
}

void uImpactData::AddData(std::shared_ptr<uImpactData_Discard> aData) {
    if (mDataDiscard) Debug::LogError("uImpactPack::AddData // uImpactData_Discard 2nd Call");
    mDataDiscard = std::move(aData);
}

void uImpactData::AddData(std::shared_ptr<iImpactData_Actor> aData) {
    // Keeps the rule that each hit in the list has a status. `aData` itself must not be null.
    if (aData->stat) return mDataActorList.push_back(std::move(aData));
    Debug::LogError("uImpactPack::AddData // a hit without stat");
    GiveBack(aData);
}

void uImpactData::PreProcessing() {
    // The group's own summons come last, so its moves find only units that were there before them.
    for (const auto& move : mDataMoveList) ApplyMove(*move);
    for (const auto& hit : mDataActorList) hit->PreProcessing();
    for (auto& summon : mDataSummonList) {
        // Leaves a null in the list, which is erased after the loop so that the iteration stays
        // valid.
        if (!summon->PreProcessing()) GiveBack(summon);
    }
    std::erase(mDataSummonList, nullptr);
}

void uImpactData::StopEffectLoop() const {
    StopEffectLoops(mDataTargetList);
    StopEffectLoops(mDataActorList);
}

void uImpactData::ClearReturn() {
    GiveBack(mDataCell);
    GiveBack(mDataDiscard);
    GiveBack(mDataMoveList);
    GiveBack(mDataDrawList);
    GiveBack(mDataTargetList);
    GiveBack(mDataActorList);
    GiveBack(mDataSummonList);
    ReturnClassPool();
}

uImpactDataClass& uImpactDataClass::Init(int aiType, int aiUserID, int aiImpactID) {
    type = aiType;
    oid = aiUserID;
    skill_id = aiImpactID;
    return *this;
}

void uImpactDataClass::AddImpactPack() {
    mImpactDataList.push_back(uJsonParser::GetJsonClass<uImpactData>());
}

uImpactData& uImpactDataClass::GetLastImpactPack() {
    // Parts added with no AddImpactPack before them share one group, made here.
    if (mImpactDataList.empty()) AddImpactPack();
    return *mImpactDataList.back();
}

void uImpactDataClass::AddData_Dmg(int aiDmg, int aiDmgDisp, std::shared_ptr<uActorStatus> aActorStatus) {
    auto damage = uJsonParser::GetJsonClass<uImpactData_Dmg>();
    damage->dmg = aiDmg;
    damage->dmg_disp = aiDmgDisp;
    damage->stat = std::move(aActorStatus);
    AddData_Actor(std::move(damage));
}

void uImpactDataClass::PreProcessing() {
    // In list order, so a later group can move a minion that an earlier one summoned.
    for (const auto& group : mImpactDataList) group->PreProcessing();
}

void uImpactDataClass::StopEffectLoop() const {
    for (const auto& group : mImpactDataList) group->StopEffectLoop();
}

void uImpactDataClass::ClearReturn() {
    // Fields are reset by hand here, so a new field needs its own reset.
    Init(kNoValue, kNoValue, kNoValue);
    GiveBack(cstat);
    GiveBack(mImpactDataList);
    ReturnClassPool();
}
