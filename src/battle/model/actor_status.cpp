/*
 * Merges partial stat updates into the record that the model keeps, and derives totals and colours
 * from its packs. ApplyAndGetUIValue finds the unit by type and oid, applies the update, and
 * writes the resulting values back into that same update. RefreshUI can then show them later, even
 * if the model has moved on by then. Totals are sums of the base, item, buff and aura packs, while
 * current hp and mp come from the updates as they are.
 */
#include "battle/model/actor_status.h"

#include "battle/model/card_world.h"
#include "battle/model/game_manager.h"
#include "battleview/actors/champ_control.h"
#include "battleview/actors/minion_control.h"
#include "battleview/board/world_manager.h"
#include "data/static_table.h"
#include "frame/constants_battle.h"

namespace {

using Pack = uActorStatus::uStatPack;
using Stat = int Pack::*;

void Update(int& value, int update) {
    // A sent 0 does overwrite. An update cannot turn a field back to unset.
    if (update != kNoValue) value = update;
}

/// A pack or a field that was never sent counts as 0.
template <class... Packs>
int Sum(Stat stat, const Packs&... packs) {
    // The pack is tested before it is read. Base 3, no item, buff 2 and aura -1 give 4.
    return ((packs && (*packs).*stat != kNoValue ? (*packs).*stat : 0) + ...);
}

int ColorClass(int base, int current, int max) {
    // Being below the maximum is tested first: with base 20 and maximum 25, a current 22 gives -1
    // although it exceeds the base, and 25 gives 1.
    return current < max ? -1 : current > base ? 1 : 0;
}

Ref<uChampion> ChampionOf(const uActorStatus& status) {
    // The type is tested first because a user id and a minion's uid may be the same number.
    return status.type == E_ACTOR_TYPE::eAT_CHAMP ? sMGRGame::Instance()->GetChampion(status.oid) : nullptr;
}

Ref<uMinion> MinionOf(const uActorStatus& status) {
    return status.type == E_ACTOR_TYPE::eAT_MINION ? sMGRCardWorld::Instance()->GetMinionByUID(status.oid) : nullptr;
}

}  // namespace

void Pack::Apply(const Pack& aPack) {
    // A field added to the pack must be listed here too, or updates to it are lost.
    for (const Stat stat : {&Pack::hp, &Pack::mp, &Pack::a_power, &Pack::m_power, &Pack::armor})
        Update(this->*stat, aPack.*stat);
}

void Pack::Set(std::optional<Pack>& aSlot, const std::optional<Pack>& aPack) {
    // An empty slot takes the whole pack, unset fields included. A missing pack leaves the slot
    // alone, so a bonus ends only when new values are sent, such as 0.
    if (aSlot && aPack) {
        aSlot->Apply(*aPack);
    } else if (aPack) {
        aSlot = aPack;
    }
}

bool uActorStatus::InitChamp(int aiUserID, int aiChampTID, int aiCellID) {
    return InitChamp(aiUserID, aiChampTID, aiCellID, false);
}
bool uActorStatus::InitChamp_Training(int aiUserID, int aiChampTID, int aiCellID) {
    return InitChamp(aiUserID, aiChampTID, aiCellID, true);
}

bool uActorStatus::InitChamp(int aiUserID, int aiChampTID, int aiCellID, bool abTraining) {
    type = E_ACTOR_TYPE::eAT_CHAMP;
    oid = aiUserID;
    // The type and oid are already set when this fails; the stats are not.
    const auto* champ = FindRow<uChampTemplate>(aiChampTID);
    if (!champ) {
        Debug::Log(Format("uActorStatus::InitChamp // {0}", aiChampTID));
        return false;
    }
    hp = max_hp = abTraining ? champ->miPracticeHP : champ->miHP;
    mp = max_mp = champ->miMP;
    a_power = champ->miAPower;
    m_power = champ->miMPower;
    armor = champ->miArmor;
    gold = 0;
    cellpos = aiCellID;
    // The base pack repeats the starting values, because later totals are summed from packs: a
    // champion with 30 hp and no other pack gets max_hp 30 again.
    sbase = Pack{hp, mp, a_power, m_power, armor};
    items = std::vector<int>(kItemSlots);
    return true;
}

void uActorStatus::Calculate() {
    // The flag is raised before the work. Apply calls the two functions below directly, so it
    // derives anew each time regardless of the flag.
    if (std::exchange(mbCalculate, true)) return;
    if (type == E_ACTOR_TYPE::eAT_CHAMP) Calculate_Champ();
    if (type == E_ACTOR_TYPE::eAT_MINION) Calculate_Minion();
}

void uActorStatus::Calculate_Champ() {
    // Items belong to a champion's normal strength; buffs and auras come on top in the total.
    const auto equipped = [this](Stat stat) { return Sum(stat, sbase, sitem); };
    const auto total = [this](Stat stat) { return Sum(stat, sbase, sitem, sbuff, saura); };
    const auto derive = [&](Stat stat, int& value, int& color) {
        // Base 2, item 1 and buff -5 sum to -2, which is kept as 0.
        value = std::max(total(stat), 0);
        color = ColorClass(equipped(stat), value, total(stat));
    };
    max_hp = total(&Pack::hp);
    max_mp = total(&Pack::mp);
    hp_color = ColorClass(equipped(&Pack::hp), hp, max_hp);
    // Compares the maximum, not the mana left, so spending mana does not change the colour. With 3
    // equipped, a maximum of 4 gives 1 and 2 gives -1.
    mp_color = ColorClass(equipped(&Pack::mp), max_mp, equipped(&Pack::mp));
    derive(&Pack::a_power, a_power, a_power_color);
    derive(&Pack::m_power, m_power, m_power_color);
    derive(&Pack::armor, armor, armor_color);
}

void uActorStatus::Calculate_Minion() {
    const int baseAttack = Sum(&Pack::a_power, sbase);
    a_power = std::max(Sum(&Pack::a_power, sbase, sbuff, saura), 0);
    max_hp = Sum(&Pack::hp, sbase, sbuff, saura);
    hp_color = ColorClass(Sum(&Pack::hp, sbase), hp, max_hp);
    // The base serves as both bounds: for base 3, an attack of 2 gives -1, 3 gives 0 and 5 gives
    // 1.
    a_power_color = ColorClass(baseAttack, a_power, baseAttack);
}

void uActorStatus::Apply(const uActorStatus& aUpdate) {
    // Only the type is compared. Finding the unit with the right oid is up to the caller.
    if (aUpdate.type != type || (type != E_ACTOR_TYPE::eAT_CHAMP && type != E_ACTOR_TYPE::eAT_MINION)) return;
    Update(hp, aUpdate.hp);
    Update(cellpos, aUpdate.cellpos);
    Update(eff, aUpdate.eff);
    Pack::Set(sbase, aUpdate.sbase);
    Pack::Set(sbuff, aUpdate.sbuff);
    Pack::Set(saura, aUpdate.saura);
    // Lists are replaced whole: an empty one clears the buffs, a missing one keeps them.
    if (aUpdate.buffs) buffs = aUpdate.buffs;
    if (type == E_ACTOR_TYPE::eAT_MINION) {
        Update(level, aUpdate.level);
        // Must follow the merging above, whose hp and packs it reads. Mana, gold and items in a
        // minion's update are ignored.
        return Calculate_Minion();
    }
    Update(mp, aUpdate.mp);
    Update(gold, aUpdate.gold);
    Pack::Set(sitem, aUpdate.sitem);
    if (aUpdate.items) items = aUpdate.items;
    Calculate_Champ();
}

void uActorStatus::GetUIValue(uActorStatus& aTarget) const {
    using Self = uActorStatus;
    const auto copy = [&](std::initializer_list<int Self::*> fields) {
        for (const auto field : fields) aTarget.*field = this->*field;
    };
    copy({&Self::type, &Self::oid});
    if (type != E_ACTOR_TYPE::eAT_CHAMP && type != E_ACTOR_TYPE::eAT_MINION) return;
    copy({&Self::hp, &Self::a_power, &Self::max_hp, &Self::hp_color, &Self::a_power_color});
    // Goes through EffectFlags so that the target gets 0 instead of an unset value.
    aTarget.eff = EffectFlags();
    if (type != E_ACTOR_TYPE::eAT_CHAMP) return;
    copy({&Self::mp, &Self::m_power, &Self::armor, &Self::max_mp, &Self::gold, &Self::mp_color, &Self::m_power_color,
          &Self::armor_color});
}

std::shared_ptr<uActorStatus> uActorStatus::Copy() const {
    auto copy = uJsonParser::GetJsonClass<uActorStatus>();
    *copy = *this;
    copy->sbase = copy->sitem = copy->sbuff = copy->saura = std::nullopt;
    copy->items = copy->buffs = std::nullopt;
    // The totals and colours are copied as they stand; only the mark that they were derived is
    // reset.
    copy->mbCalculate = false;
    return copy;
}

Ref<uActorControl> FindActorControl(int aiActorType, int aiActorID) {
    if (aiActorType == E_ACTOR_TYPE::eAT_CHAMP) return sMGRWorld::Instance()->GetChampControl(aiActorID);
    if (aiActorType == E_ACTOR_TYPE::eAT_MINION) return sMGRWorld::Instance()->GetMinionControlByUID(aiActorID);
    return {};
}

Ref<uActorControl> uActorStatus::GetActorControl(const uActorStatus& aStatus) {
    return FindActorControl(aStatus.type, aStatus.oid);
}

void uActorStatus::ApplyAndGetUIValue(uActorStatus& aUpdate) {
    std::shared_ptr<uActorStatus> model;
    if (const auto champion = ChampionOf(aUpdate)) model = champion->ActorStatus();
    if (const auto minion = MinionOf(aUpdate)) model = minion->ActorStatus();
    // Without such a unit the update stays just as it was sent.
    if (!model) return;
    model->Apply(aUpdate);
    // Must come after Apply, since it overwrites the update that Apply reads.
    model->GetUIValue(aUpdate);
}

void uActorStatus::RefreshUI(const uActorStatus& aStatus) {
    if (const auto champion = ChampionOf(aStatus)) champion->RefreshStatusUI(aStatus);
    if (const auto minion = MinionOf(aStatus)) minion->RefreshStatusUI(aStatus);
}

bool uActorStatus::CheckMinionChangeHide(const uActorStatus& aStatus) {
    if (aStatus.type != E_ACTOR_TYPE::eAT_MINION || !aStatus.Effect(E_EFFECT_FLAG::eEF_HIDE)) return false;
    const auto actor = sMGRWorld::Instance()->GetMinionControlByUID(aStatus.oid);
    // The player's own minions give false; for an opponent's, the actor compares the flags with
    // its state.
    return actor && !sMGRGame::Instance()->CheckPlayer(actor->UserID()) &&
           actor->CheckChangekHide(aStatus.EffectFlags());
}
