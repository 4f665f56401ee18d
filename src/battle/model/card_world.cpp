/*
 * Keeps the match's records of minions and gimmicks by uid, and passes their placing, changing and
 * removal on to sMGRWorld, which holds what is seen. A minion comes in two steps: SummonMinion
 * makes the record, SummonMinionControl the view with its effect and sound. A gimmick gets both in
 * one call. A dead minion stays registered until UnsummonMinion, so the counts and the search for
 * a living minion test IsDead themselves.
 */
#include "battle/model/card_world.h"

#include "battle/model/game_manager.h"
#include "battleview/actors/minion_control.h"
#include "battleview/board/effects/effect_control.h"
#include "battleview/board/world_manager.h"
#include "data/static_table.h"
#include "frame/constants_battle.h"
#include "frame/sound/game_sound.h"
#include "platform/scene/registry.h"

REGISTER_COMPONENT(sMGRCardWorld);

// Drops the records only; the board is not told, unlike in the two Unsummon methods.
void sMGRCardWorld::Clear() {
    mMinionDic.clear();
    mGimmickDic.clear();
}

int sMGRCardWorld::GetMinionCount(int aiUserID) const {
    int count = 0;
    for (const auto& [uid, minion] : mMinionDic) count += minion->UserID() == aiUserID && !minion->IsDead();
    return count;
}

Ref<uMinion> sMGRCardWorld::GetMinionByCell_Alive(int aiCellID) const {
    for (const auto& [uid, minion] : mMinionDic) {
        // The cell alone is not enough, since a dead minion that is still registered may share it
        // with a living one.
        if (minion->CellID() == aiCellID && !minion->IsDead()) return *minion;
    }
    return {};
}

Ref<uGimmick> sMGRCardWorld::GetGimmickByCell(int aiCellID) const {
    for (const auto& [uid, gimmick] : mGimmickDic) {
        if (gimmick->CellID() == aiCellID) return *gimmick;
    }
    return {};
}

void sMGRCardWorld::GetTribeCount(int aiUserID, TribeCounts& aTribeCountDic) const {
    TribeCounts others;
    GetTribeCount(aiUserID, aTribeCountDic, others);
}

void sMGRCardWorld::GetTribeCount(int aiUserID, TribeCounts& aTribePlayerCountDic,
                                  TribeCounts& aTribeEnemyCountDic) const {
    // Both maps are emptied first, so the caller may reuse them, but they must be two different
    // maps.
    aTribePlayerCountDic.clear();
    aTribeEnemyCountDic.clear();
    for (const auto& [uid, minion] : mMinionDic) {
        const int race = minion->CardTemplate()->miCardRace;
        if (minion->IsDead() || race == E_CARD_RACE::NONE || race == E_CARD_RACE::UNUSED) continue;
        // The owner picks the map, and a race met for the first time starts at 0. With two living
        // minions of race 3 for aiUserID and one for the opponent, the maps end as {3: 2} and {3:
        // 1}.
        ++(minion->UserID() == aiUserID ? aTribePlayerCountDic : aTribeEnemyCountDic)[race];
    }
}

Ref<uMinion> sMGRCardWorld::SummonMinion(int aiCardTID, int aiUserID,
                                         const std::shared_ptr<uActorStatus>& aActorStatus) {
    // Tested before Initialize, which takes the status over, so a refused call leaves the status
    // untouched and the earlier minion in place.
    if (!aActorStatus || mMinionDic.Contains(aActorStatus->oid)) {
        Debug::LogError(Format("sMGRCardWorld::SummonMinion // no status, or its uid is taken : {0}", aiCardTID));
        return {};
    }
    const auto minion = std::make_shared<uMinion>();
    if (!minion->Initialize(aiCardTID, aiUserID, aActorStatus)) return {};
    mMinionDic[minion->MinionUID()] = minion;
    return *minion;
}

Ref<uMinionControl> sMGRCardWorld::SummonMinionControl(int aiCardTID, int aiUserID, int aiCellID, int aiMinionUID) {
    const auto control = sMGRWorld::Instance()->SummonMinion(aiCardTID, aiUserID, aiCellID, aiMinionUID);
    if (!control) return {};
    const char* alias = sMGRGame::Instance()->CheckPlayer(aiUserID) ? "effect_summon_player" : "effect_summon_enemy";
    // A missing effect is skipped; the sound still plays and the control is still returned.
    if (const auto effect = sMGRWorld::Instance()->CreateEffectByAlias<uEffectControl>(alias))
        effect->PlayEffect(control, true);
    sMGRGameSound::Instance()->PlayUISnd("Ui_Ingame_2006");
    return control;
}

void sMGRCardWorld::AppearMinion(int aiCardTID, int aiMinionUID) {
    const auto minion = GetMinionByUID(aiMinionUID);
    if (!minion) return Debug::LogError(Format("sMGRCardWorld::AppearMinion // unknown uid : {0}", aiMinionUID));
    // The view changes only after the model has accepted a different card, so the same card twice
    // or a refused one leaves both as they were.
    if (minion->CardTID() != aiCardTID && minion->SetCardTemplate(aiCardTID))
        sMGRWorld::Instance()->ChangeMinion(aiCardTID, aiMinionUID);
}

void sMGRCardWorld::UnsummonMinion(int aiMinionUID) {
    const auto minion = GetMinionByUID(aiMinionUID);
    if (!minion) return;
    // The board needs the cell, which is read from the record, so the record goes last.
    sMGRWorld::Instance()->UnsummonMinion(minion->CellID(), aiMinionUID);
    mMinionDic.Remove(aiMinionUID);
}

void sMGRCardWorld::SummonGimmick(int aiCardTID, int aiUserID, int aiCellID, int aiGimmickUID, int aiSkillDamage1,
                                  int aiSkillDamage2) {
    const auto gimmick = std::make_shared<uGimmick>();
    gimmick->Initialize(aiCardTID, aiUserID, aiCellID, aiGimmickUID, aiSkillDamage1, aiSkillDamage2);
    // Initialize returns nothing to test here, so an unknown card shows as a missing template.
    // Nothing has been registered or placed yet.
    if (!gimmick->CardTemplate() || mGimmickDic.Contains(aiGimmickUID)) {
        return Debug::LogError(
            Format("sMGRCardWorld::SummonGimmick // unknown card, or the uid is taken : {0}", aiCardTID));
    }
    mGimmickDic[aiGimmickUID] = gimmick;
    sMGRWorld::Instance()->SummonGimmick(aiCardTID, aiUserID, aiCellID, aiGimmickUID);
}

void sMGRCardWorld::UnsummonGimmick(int aiGimmickUID) {
    const auto gimmick = GetGimmickByUID(aiGimmickUID);
    if (!gimmick) return;
    sMGRWorld::Instance()->UnsummonGimmick(gimmick->CellID(), aiGimmickUID);
    mGimmickDic.Remove(aiGimmickUID);
}
