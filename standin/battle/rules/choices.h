// What a card costs, where it can be played and whom it reaches.
//
// The game makes the same checks before it sends a card, and drops the link over a card that passes them and is
// marked unusable. So nothing here may be stricter than the game.
#pragma once

#include <vector>

#include "standin/battle/rules/battle.h"

namespace rules {

/// The `effect` column of the Skill table.
enum class Effect {
    Damage = 1,
    Heal = 2,
    OnlyBuff = 3,
    Push = 4,
    Leap = 5,
    Draw = 6,
    Discard = 7,
    Gold = 8,
    Trap = 9,
    Mana = 10,
    Bribe = 11,
    ChangeCard = 12,
    Summon = 2059,
};

/// What the player picked for a skill, as the request carries it.
struct Choice {
    enum Kind { kNothing, kChampion, kMinion, kCell, kDirection };

    int kind = kNothing;
    int index = 0;  ///< A unit's id, a cell, or 1 for forwards and -1 for backwards.

    bool operator==(const Choice&) const = default;
};

/// The cells that one stroke of a skill covers, and the units there that it affects.
struct HitGroup {
    std::vector<int> cells;
    std::vector<const Unit*> victims;
};

/// Whether a `side` code of the tables takes in the units of `owner`, as seen by `user`.
bool SideMatches(int code, int user, int owner);
/// A card that a hand can hold: a minion with stats, or a skill with a row.
bool IsPlayable(const Tables& tables, int tid);

/// A health cost can always be paid.
bool CanAfford(const Unit& champion, const Card& card);
std::vector<int> SummonCells(const Battle& battle, int seat, const uCardTemplate& card);
std::vector<Choice> SkillChoices(const State& state, int seat, const uSkillTemplate& skill);
bool IsUsable(const Battle& battle, int seat, const Card& card);

/// For a skill that strikes at random, everyone whom it might.
std::vector<HitGroup> Reach(const State& state, const Unit& user, const uSkillTemplate& skill, Choice choice);
int FullPower(const State& state, int seat, const uSkillTemplate& skill);
Stats MinionStats(const Tables& tables, int tid, int level);

}  // namespace rules
