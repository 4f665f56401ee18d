/*
 * Sums a unit's bonuses into totals and flags, fits its health to them, and finds units, cards and
 * traps in the state. Lookups return pointers into the state's own containers, or null when
 * nothing matches, so a pointer to a card or a trap does not outlast a change to its vector.
 */
#include "standin/battle/rules/state.h"

#include <algorithm>

namespace rules {

namespace {

// One body for a const and a mutable state: the pointer type follows from what `Champion(0)`
// returns.
template <class AnyState>
auto LivingUnits(AnyState& state) {
    std::vector<decltype(&state.Champion(0))> units;
    for (auto& side : state.sides) {
        if (side.champion.IsAlive()) units.push_back(&side.champion);
    }
    for (auto& minion : state.minions) {
        if (minion.IsAlive()) units.push_back(&minion);
    }
    return units;
}

template <class List, class Predicate>
auto* FirstOrNull(List& list, Predicate matches) {
    const auto found = std::ranges::find_if(list, matches);
    return found == list.end() ? nullptr : &*found;
}

auto LivesOn(int cell) {
    return [cell](const Unit& minion) { return minion.cell == cell && minion.IsAlive(); };
}

}  // namespace

Stats& Stats::operator+=(const Stats& more) {
    hp += more.hp;
    mp += more.mp;
    a_power += more.a_power;
    m_power += more.m_power;
    armor += more.armor;
    return *this;
}

Stats BonusOf(const uAuraBuffTemplate& row) {
    // The columns are not in the order of the fields: 0 is attack, 1 health, 2 armor.
    return {.hp = row.miOptionVal1, .a_power = row.miOptionVal0, .armor = row.miOptionVal2};
}

Stats Unit::FromBuffs() const {
    Stats sum;
    for (const Buff& buff : buffs) sum += BonusOf(*buff.row);
    return sum;
}

Stats Unit::Total() const {
    Stats sum = base;
    for (const Stats& bonus : {fromItems, fromAuras, FromBuffs()}) sum += bonus;
    // Curses may outweigh the rest: an attack of 2 with a bonus of -3 counts as 0. Health and mana
    // are not floored.
    for (int* stat : {&sum.a_power, &sum.m_power, &sum.armor}) *stat = std::max(*stat, 0);
    return sum;
}

int Unit::Flags() const {
    int flags = traits;
    for (const Buff& buff : buffs) {
        flags |= buff.row->miEffectType | (buff.IsCurse() ? E_EFFECT_FLAG::eEF_DEBUFF : E_EFFECT_FLAG::eEF_BUFF);
    }
    return flags;
}

void Unit::FitToStats() {
    const Stats total = Total();
    // With 4 of 5 health, a new maximum of 8 gives 4 + 3 = 7, and one of 3 cuts it to 3. The dead
    // are skipped, as a raised maximum would revive them. The old `maxHp` is needed here, so it is
    // replaced only afterwards.
    if (IsAlive()) hp = std::min(hp + std::max(total.hp - maxHp, 0), total.hp);
    maxHp = total.hp;
    mp = std::min(mp, total.mp);
}

const Card* Side::FindCard(int cid) const {
    return FirstOrNull(hand, [cid](const Card& card) { return card.cid == cid; });
}

int Side::LevelOf(int tid) const {
    const auto found = cardLevels.find(tid);
    return found == cardLevels.end() ? 1 : std::clamp(found->second, 1, uMinionStatTemplate::kLevelCount);
}

std::vector<Unit*> State::Units() {
    return LivingUnits(*this);
}

std::vector<const Unit*> State::Units() const {
    return LivingUnits(*this);
}

Unit* State::MinionAt(int cell) {
    return FirstOrNull(minions, LivesOn(cell));
}

const Unit* State::MinionAt(int cell) const {
    return FirstOrNull(minions, LivesOn(cell));
}

const Trap* State::TrapAt(int cell) const {
    return FirstOrNull(traps, [cell](const Trap& trap) { return trap.cell == cell; });
}

}  // namespace rules
