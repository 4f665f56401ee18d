// The effects that play on an actor: those of its model, loops, and those that show its status.
#include "battle/model/game_manager.h"
#include "battleview/actors/actor_control.h"
#include "battleview/actors/model_control.h"
#include "battleview/board/effects/effect_control.h"
#include "battleview/board/world_manager.h"
#include "frame/constants_battle.h"
#include "frame/log/debug.h"

namespace {

using Flag = E_EFFECT_FLAG;

// Pairs one status flag with the alias of the effect that shows it. AddEffectFlag searches by
// equality, so an entry must hold a single flag, not a combination of bits.
struct FlagEffect {
    int flag;
    std::string_view alias;
};

/// Hiding is not here, as its effect depends on the side.
constexpr FlagEffect kFlagEffects[] = {
    {Flag::eEF_SHIELD, "effect_flag_shield"}, {Flag::eEF_TAUNT, "effect_flag_taunt"},
    {Flag::eEF_AURA, "effect_flag_aura"},     {Flag::eEF_ELUSIVE, "effect_flag_elusive"},
    {Flag::eEF_BUFF, "effect_flag_buff"},     {Flag::eEF_DEBUFF, "effect_flag_debuff"},
    {Flag::eEF_STUN, "effect_flag_stun"},     {Flag::eEF_IMMUNE, "effect_flag_immune"},
};

}  // namespace

// Creates the effect by name and plays it with this actor as its target. The result is empty when
// none could be created, so callers test it before they store its ID.
Ref<uEffectControl> uActorControl::StartEffect(const std::string& astrEffectName, bool abIsCheckDestroy) {
    const auto effect = sMGRWorld::Instance()->CreateEffect<uEffectControl>(astrEffectName);
    if (effect) effect->PlayEffect(Ref<uActorControl>(this), abIsCheckDestroy);
    return effect;
}

void uActorControl::AddEffectControl(const std::string& astrEffectName) {
    StartEffect(astrEffectName, true);
}

void uActorControl::AddEffectControl(const Ref<uEffectControl>& aEffectControl) {
    // The first effect under an ID stays: a null effect or a second one with a known ID is
    // ignored.
    if (aEffectControl && !mEffectControlDic.Contains(aEffectControl->GetEffecID()))
        mEffectControlDic[aEffectControl->GetEffecID()] = aEffectControl;
}

void uActorControl::RemoveBoundEffect(int aiEffectID) {
    // An ID that is no longer in the dictionary is passed over, so callers may hand in stale IDs
    // from their own lists.
    if (const auto effect = mEffectControlDic.Get(aiEffectID)) effect->Remove(true);
}

void uActorControl::ClearAllEffectControl() {
    // The dictionary is emptied before the first Remove, so a call back into the actor during the
    // loop cannot disturb the iteration.
    for (const auto& [id, effect] : std::exchange(mEffectControlDic, {})) {
        if (effect) effect->Remove(false);
    }
    mModelEffectGroupList.clear();
    mModelEffectIDList.clear();
    mEffectControlLoopDic.clear();
    mEffectFlagDic.clear();
    // With the flags at zero, the next CheckEffectFlag sees each set flag as new and starts its
    // effect again.
    miEffectFlag = 0;
}

void uActorControl::ClearEffectControlEditor(bool abIsRemoveModelEffect) {
    if (abIsRemoveModelEffect) return ClearAllEffectControl();
    // Works on a copy, so the loop stays valid even if removing an effect changes the dictionary.
    const auto bound = mEffectControlDic;
    for (const auto& [id, effect] : bound) {
        if (std::ranges::count(mModelEffectIDList, id) == 0) RemoveBoundEffect(id);
    }
}

void uActorControl::PauseEffectControl() {
    for (const auto& [id, effect] : mEffectControlDic) {
        if (effect) effect->Pause();
    }
}

void uActorControl::ResumeEffectControl() {
    for (const auto& [id, effect] : mEffectControlDic) {
        if (effect) effect->Resume();
    }
}

void uActorControl::ReconnectEffectControl() {
    for (const auto& [id, effect] : mEffectControlDic) {
        if (effect) effect->ReconnectEffect(this);
    }
}

void uActorControl::ApplyModelEffect() {
    if (!msModelControl) return;
    const uActionEventXml& table = msModelControl->ActionEventXml();
    ApplyModelEffect(table.groupModelEffectList, table.strModelEffectList);
}

void uActorControl::ApplyModelEffect(const std::vector<int>& aGroupList, const std::vector<std::string>& aNameList) {
    for (size_t i = 0; i < aNameList.size(); ++i) {
        const auto effect = StartEffect(aNameList[i], false);
        if (!effect) continue;
        // Both lists grow together and only for effects that were created, so one index serves
        // both. A name without a group gets group 0: three names with groups {2, 5} give 2, 5, 0,
        // and if the second name fails, 2, 0.
        mModelEffectGroupList.push_back(i < aGroupList.size() ? aGroupList[i] : 0);
        mModelEffectIDList.push_back(effect->GetEffecID());
    }
}

void uActorControl::ClearModelEffect() {
    for (const int id : std::exchange(mModelEffectIDList, {})) RemoveBoundEffect(id);
    mModelEffectGroupList.clear();
}

// Switches the model effects of one group. They stay in the lists when switched off, so a later
// call can start them again. With abIsDelete the effect is only deactivated, not removed; without
// it, it is stopped.
void uActorControl::SetActiveModelEffect(int aiGroup, bool abIsActive, bool abIsDelete) {
    for (size_t i = 0; i < mModelEffectIDList.size(); ++i) {
        const auto effect = mEffectControlDic.Get(mModelEffectIDList[i]);
        if (!effect || mModelEffectGroupList[i] != aiGroup) continue;
        if (abIsActive) {
            effect->SetActive(true);
            effect->PlayEffect(Ref<uActorControl>(this), false);
        } else {
            abIsDelete ? effect->SetActive(false) : effect->Stop();
        }
    }
}

void uActorControl::AddEffectLoop(const Ref<uEffectControl>& aEffectControl) {
    // Loops are keyed by name, so a second loop of the same name takes over the entry. The effect
    // must not be null.
    mEffectControlLoopDic[aEffectControl->GetEffectName()] = aEffectControl->GetEffecID();
}

void uActorControl::RemoveEffectLoop(const std::string& astrEffectName, int aiEffectID) {
    // The ID guards a newer loop of the same name: if ID 7 was replaced by 9, a late call for 7
    // leaves the entry for 9 alone.
    if (mEffectControlLoopDic.Get(astrEffectName) == aiEffectID) RemoveEffectLoop(astrEffectName);
}

void uActorControl::StopEffectLoop() {
    for (const auto& [name, id] : std::exchange(mEffectControlLoopDic, {})) {
        if (const auto effect = mEffectControlDic.Get(id)) effect->Stop();
    }
}

bool uActorControl::CheckChangekHide(int aiEffectFlag) const {
    // True only when hiding is about to begin: the bit is set in the new flags and clear in the
    // stored ones. Ask before CheckEffectFlag, which overwrites the stored flags.
    return (aiEffectFlag & ~miEffectFlag & Flag::eEF_HIDE) != 0;
}

void uActorControl::CheckEffectFlag(int aiEffectFlag) {
    // XOR leaves just the bits that differ. With 0110 stored and 0011 coming in, changed is 0101:
    // the lowest bit is added, the third is removed, and the second, set in both, keeps its
    // running effect.
    const int changed = aiEffectFlag ^ miEffectFlag;
    for (const int flag : Flag::siFlagArray) {
        if (changed & flag) (aiEffectFlag & flag) ? AddEffectFlag(flag) : RemoveEffectFlag(flag);
    }
    miEffectFlag = aiEffectFlag;
}

void uActorControl::AddEffectFlag(int aiFlag) {
    Debug::LogFormat("ActorControl::AddEffectFlag // {0}", aiFlag);
    // Hiding also swaps the material, so it is handled before the table search and undone
    // separately in RemoveEffectFlag.
    if (aiFlag == Flag::eEF_HIDE) {
        const bool isPlayer = sMGRGame::Instance()->CheckPlayer(miUserID);
        SetMaterial(isPlayer ? E_MATERIAL_TYPE::eMT_HIDE_PLAYER : E_MATERIAL_TYPE::eMT_HIDE_ENEMY, 0, 0);
        const auto alias = isPlayer ? "effect_flag_hide_player" : "effect_flag_hide_enemy";
        return AddEffectControl_Flag(aiFlag, IEffectManager::ResourceOf(alias));
    }
    const FlagEffect* found = std::ranges::find(kFlagEffects, aiFlag, &FlagEffect::flag);
    // A flag that the table lacks shows no effect here, which is not an error.
    if (found != std::end(kFlagEffects)) AddEffectControl_Flag(aiFlag, IEffectManager::ResourceOf(found->alias));
}

void uActorControl::RemoveEffectFlag(int aiFlag) {
    Debug::LogFormat("ActorControl::RemoveEffectFlag // {0}", aiFlag);
    if (aiFlag == Flag::eEF_HIDE) ClearMaterial();
    RemoveEffectControl_Flag(aiFlag);
    // The break effect is started by name and not recorded under the flag, so a later shield
    // neither finds it nor removes it.
    if (aiFlag == Flag::eEF_SHIELD) AddEffectControl(IEffectManager::ResourceOf("effect_flag_shield_break"));
}

void uActorControl::AddEffectControl_Flag(int aiFlag, const std::string& astrEffectName) {
    // A recorded ID counts only while its effect is still bound. If that effect has gone, a new
    // one is started and its ID replaces the old.
    if (const int* id = mEffectFlagDic.Find(aiFlag); id && mEffectControlDic.Contains(*id)) return;
    if (const auto effect = StartEffect(astrEffectName, false)) mEffectFlagDic[aiFlag] = effect->GetEffecID();
}

void uActorControl::RemoveEffectControl_Flag(int aiFlag) {
    if (const int* id = mEffectFlagDic.Find(aiFlag)) RemoveBoundEffect(*id);
    mEffectFlagDic.Remove(aiFlag);
}

void uActorControl::ClearEffectFlag() {
    miEffectFlag = 0;
    // Bypasses RemoveEffectFlag, so a shield cleared this way plays no break effect.
    for (const auto& [flag, id] : std::exchange(mEffectFlagDic, {})) RemoveBoundEffect(id);
}

void uActorControl::ReconnectEffectFlag() {
    // Touches only the effects of status flags; uMinionControl::ChangeModel calls it once the new
    // model is in place.
    for (const auto& [flag, id] : mEffectFlagDic) {
        if (const auto effect = mEffectControlDic.Get(id)) effect->ReconnectEffect(this);
    }
}
