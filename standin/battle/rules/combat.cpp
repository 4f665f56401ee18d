/*
 * Changes the health, buffs and minions of a battle and logs what the players must hear of it.
 * Hurt is the common way in for damage from Fight and from poison, and it never removes a unit: a
 * minion at 0 health stays in the list until Settle buries it. Settle therefore has to follow an
 * action before the board is read as final. Unit figures depend on traits, buffs and auras
 * together, so whatever alters one of these calls FitToStats afterwards.
 */
#include "standin/battle/rules/combat.h"

#include <algorithm>

#include "standin/battle/rules/choices.h"
#include "standin/battle/rules/skills.h"
#include "standin/battle/rules/status.h"

namespace rules {

namespace {

using Flag = E_EFFECT_FLAG;

constexpr int kFeverDamage = 2;
constexpr int kKillGold = 1;
constexpr int kTribeSize = 3;

// A flag can come from the unit's own traits or from any number of buffs, so both are cleared. A
// buff that carries the flag goes whole, with its other bonuses.
void Strip(Unit& unit, int flag) {
    unit.traits &= ~flag;
    std::erase_if(unit.buffs, [flag](const Buff& buff) { return buff.row->miEffectType & flag; });
    unit.FitToStats();
}

int Blow(const State& state, const Unit& from, const Unit& to) {
    const int attack = from.Total().a_power;
    if (attack == 0 || from.Has(Flag::eEF_STUN)) return 0;
    // Armour cannot bring a blow below 1, and the fever bonus comes on top: attack 2 against
    // armour 5 does 1, or 3 in a fever. A unit with no attack gets no fever bonus, as it has
    // returned already.
    return std::max(attack - to.Total().armor, 1) + (state.fever ? kFeverDamage : 0);
}

void SayLastWords(Battle& battle) {
    auto& minions = battle.state.minions;
    const auto hasLastWord = [](const Unit& minion) { return !minion.IsAlive() && (minion.traits & Flag::eEF_DEAD); };
    // The search starts from the front after each last word, since one may kill a minion that
    // stands earlier in the list.
    for (auto dying = minions.begin(); (dying = std::ranges::find_if(minions, hasLastWord)) != minions.end();) {
        if (!dying->bribed) Trigger(battle, *dying, Flag::eEF_DEAD);
        // Clearing the trait lets each minion speak once and brings the loop to its end. A bribed
        // minion loses it in silence.
        dying->traits &= ~Flag::eEF_DEAD;
    }
}

void BuryMinions(Battle& battle) {
    State& state = battle.state;
    std::vector<RawJson> dead;
    for (const Unit& minion : state.minions) {
        if (minion.IsAlive()) continue;
        // The kill gold goes to the rival of the minion's owner. A bribed minion is reported with
        // 0.
        const int gold = minion.bribed ? 0 : kKillGold;
        state.Champion(Rival(minion.owner)).gold += gold;
        dead.push_back(Object({{"minion_id", minion.id}, {"recv_gold", gold}}));
    }
    if (dead.empty()) return;
    state.minions.remove_if([](const Unit& minion) { return !minion.IsAlive(); });
    battle.events.Add(E_PACKET::JSON_DEAD_MINION,
                      {{"minions", dead}, {"stats", std::vector{Tell(state.Champion(0)), Tell(state.Champion(1))}}});
}

// Auras are looked up by card TID and tribes by race in the same table, so the kind is checked to
// keep one from passing for the other.
const uAuraBuffTemplate* RowOfKind(const Tables& tables, int tid, BuffKind kind) {
    const auto* row = tables.Find<uAuraBuffTemplate>(tid);
    return row && BuffKind(row->miAuraBuffType) == kind ? row : nullptr;
}

void CountTribes(Battle& battle, int seat) {
    std::map<int, int> counts;
    std::set<int> active;
    for (const Unit& minion : battle.state.minions) {
        const int race = minion.card->miCardRace;
        if (minion.owner != seat || !RowOfKind(battle.tables, race, BuffKind::Tribe)) continue;
        if (++counts[race] == kTribeSize) active.insert(race);
    }
    for (const int race : active) {
        if (battle.state.sides[seat].activeTribes.contains(race)) continue;
        battle.events.Add(kRaceEffectEvent, {{"actor_guid", seat}, {"race", race}});
    }
    // The set is replaced, not extended. A tribe that drops from three minions to two is
    // forgotten, and is announced again when it regains the third.
    battle.state.sides[seat].activeTribes = active;
}

Stats AurasOn(const Battle& battle, const Unit& minion) {
    Stats sum;
    if (const int race = minion.card->miCardRace; battle.state.sides[minion.owner].activeTribes.contains(race)) {
        // The row can be dereferenced because CountTribes lets a race into activeTribes only after
        // finding its tribe row.
        sum += BonusOf(*RowOfKind(battle.tables, race, BuffKind::Tribe));
    }
    for (const Unit& source : battle.state.minions) {
        const auto* aura = RowOfKind(battle.tables, source.card->miTID, BuffKind::Aura);
        // A minion gets nothing from its own aura, while the auras of several others add up.
        if (!aura || &source == &minion || !SideMatches(aura->miAuraBuffTarget, source.owner, minion.owner)) continue;
        const int distance = Distance(source.cell, minion.cell);
        if (distance >= aura->miRangeMin && distance <= aura->miRangeMax) sum += BonusOf(*aura);
    }
    return sum;
}

}  // namespace

int Hurt(Unit& unit, int damage) {
    // Immunity is tested before the shield, so a blow that would do nothing anyway does not use
    // the shield up.
    if (damage <= 0 || unit.Has(Flag::eEF_IMMUNE)) return 0;
    if (unit.Has(Flag::eEF_SHIELD)) {
        Strip(unit, Flag::eEF_SHIELD);
        return 0;
    }
    unit.hp = std::max(unit.hp - damage, 0);
    // Gives the whole damage even when the unit had less health: 5 damage to a unit with 2 leaves
    // it at 0 and returns 5.
    return damage;
}

void PutBuff(Unit& unit, const uAuraBuffTemplate& row) {
    if (row.miLifeType > 0) std::erase_if(unit.buffs, [&](const Buff& old) { return old.row == &row; });
    unit.buffs.push_back({&row, row.miLifeType});
    unit.FitToStats();
}

Unit& PlaceMinion(Battle& battle, int seat, int tid, int level, int cell) {
    const auto* card = battle.tables.Find<uCardTemplate>(tid);
    const Stats stats = MinionStats(battle.tables, tid, level);
    return battle.state.minions.emplace_back(Unit{.id = ++battle.state.lastId,
                                                  .owner = seat,
                                                  .cell = cell,
                                                  .card = card,
                                                  .level = level,
                                                  .hp = stats.hp,
                                                  .maxHp = stats.hp,
                                                  .traits = card->miAttribute | (IsBush(cell) ? Flag::eEF_HIDE : 0),
                                                  .base = stats});
}

void Fight(Battle& battle, Unit& attacker, Unit& defender) {
    // Worked out before the defender is hurt, because losing a shield buff in Hurt could also
    // change the attack that the defender strikes back with. A defender who falls still deals this
    // blow.
    const int counterBlow = Blow(battle.state, defender, attacker);
    const int dealt = Hurt(defender, Blow(battle.state, attacker, defender));
    const int taken = Hurt(attacker, counterBlow);
    Strip(attacker, Flag::eEF_HIDE);
    Strip(defender, Flag::eEF_HIDE);
    battle.events.Add(E_PACKET::JSON_BATTLE, {{"attacker_recv_dmg", taken},
                                              {"attacker_recv_disp", taken > 0 ? 1 : 0},
                                              {"defender_recv_dmg", dealt},
                                              {"defender_recv_disp", dealt > 0 ? 1 : 0},
                                              {"defender_attack_flag", counterBlow > 0 ? 1 : 0},
                                              {"attacker_stat", Tell(attacker)},
                                              {"defender_stat", Tell(defender)}});
}

void SpringTrap(Battle& battle, Unit& champion) {
    const Trap* found = battle.state.TrapAt(champion.cell);
    if (!found || found->owner == champion.owner) return;
    // A copy is needed, as erasing from the traps would leave `found` dangling while the damage
    // and the events still need its values.
    const Trap trap = *found;
    std::erase_if(battle.state.traps, [&](const Trap& other) { return other.id == trap.id; });

    battle.events.Add(E_PACKET::JSON_UN_GIMMICK_DO,
                      {{"gimmick_id", trap.id}, {"guid", trap.owner}, {"skill_id", trap.skill->miDeploy}});
    Strike(battle, champion, trap.damage);
    MarkTarget(battle, champion);
    battle.events.Add(E_PACKET::JSON_UN_GIMMICK_END);
}

void AgeBuffs(Battle& battle, int seat) {
    for (Unit* unit : battle.state.Units()) {
        if (unit->owner != seat) continue;
        // Spent buffs go before the others count down. A curse of two turns goes from 2 to 1 to 0
        // in the first two calls, poisoning each time, and is removed at the start of the third.
        std::erase_if(unit->buffs, std::mem_fn(&Buff::IsSpent));
        unit->FitToStats();
        int poison = 0;
        for (Buff& buff : unit->buffs) {
            poison += buff.row->miDam;
            if (!buff.IsForGood()) --buff.turnsLeft;
        }
        // Poison is summed first and dealt once after the loop: Hurt may strip a shield and erase
        // from the same buffs. One shield thus stops the poison of all of them.
        Hurt(*unit, poison);
    }
}

void EndBoons(Battle& battle, int seat) {
    for (Unit* unit : battle.state.Units()) {
        if (unit->owner != seat) continue;
        std::erase_if(unit->buffs, [](const Buff& buff) { return buff.IsSpent() && !buff.IsCurse(); });
        unit->FitToStats();
    }
}

// The order matters. The dead must still be in the list to say their last words, must be gone
// before tribes are counted, and both seats' tribes must be known before AurasOn reads them. The
// news comes last, when the figures have settled.
void Settle(Battle& battle) {
    SayLastWords(battle);
    BuryMinions(battle);
    for (const int seat : kSeats) CountTribes(battle, seat);
    for (Unit& minion : battle.state.minions) {
        // Assigned afresh each time, so an aura whose source has died or is out of range
        // disappears without being subtracted.
        minion.fromAuras = AurasOn(battle, minion);
        minion.FitToStats();
    }
    TellChanges(battle);
}

}  // namespace rules
