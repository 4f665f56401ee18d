/*
 * Answers from the state and the tables what a card may do, without changing either. SummonCells
 * and SkillChoices list the legal targets, and IsUsable asks whether such a list is non-empty once
 * the cost can be met. Reach then turns a picked Choice into groups of cells and victims. Picking
 * and striking read different columns of the skill row: `misel_` for whom the player may point at,
 * `mitg_friend` and `mitg_champ` for whom the stroke affects.
 */
#include "standin/battle/rules/choices.h"

#include <algorithm>

#include "frame/constants_system.h"

namespace rules {

namespace {

using Select = E_SKILL::E_SELECT_TYPE;

enum SideCode { kBothSides = 30, kAllies = 31, kEnemies = 32 };
enum KindCode { kAnyone = 50, kChampions = 51, kMinions = 52 };
// These share numbers with KindCode but are compared with another column, miSpecialType, so the
// two sets must not be mixed.
enum Special { kOnlyWounded = 51, kOnlyUnhurt = 52 };
/// The game knows this card by its TID.
constexpr int kSummonedOntoEnemies = 20010060;

bool KindMatches(int code, const Unit& unit) {
    return code == kAnyone || code == (unit.IsChampion() ? kChampions : kMinions);
}

bool IsWithin(int from, int to, int least, int most) {
    const int distance = Distance(from, to);
    return distance >= least && distance <= most;
}

Choice ChoiceOf(const Unit& unit) {
    return {unit.IsChampion() ? Choice::kChampion : Choice::kMinion, unit.id};
}

bool CanPick(const Unit& champion, const Unit& target, const uSkillTemplate& skill) {
    // Distance gives a finite answer for the home cell too, so without this line a unit there
    // could be in range.
    if (target.cell == kHomeCell) return false;
    if (!IsWithin(champion.cell, target.cell, skill.mitg_dist_min, skill.mitg_dist_max)) return false;
    if (!SideMatches(skill.misel_friend, champion.owner, target.owner)) return false;
    if (!KindMatches(skill.misel_champ, target)) return false;
    if (target.Has(E_EFFECT_FLAG::eEF_ELUSIVE)) return false;
    // Hiding protects a unit from its enemies; its own side can still pick it.
    if (target.Has(E_EFFECT_FLAG::eEF_HIDE) && target.owner != champion.owner) return false;
    if (skill.miSpecialType == kOnlyWounded && target.hp == target.maxHp) return false;
    if (skill.miSpecialType == kOnlyUnhurt && target.hp < target.maxHp) return false;
    // A bribe needs a target with a card whose cost the champion's gold covers, so a unit without
    // a card cannot be bribed. Other effects pass here.
    return Effect(skill.miSkillType) != Effect::Bribe || (target.card && target.card->miCost <= champion.gold);
}

HitGroup Area(const State& state, const Unit& user, const uSkillTemplate& skill, int centre, int least, int most) {
    HitGroup group{CellsAround(centre, least, most), {}};
    for (const Unit* unit : state.Units()) {
        if (IsWithin(centre, unit->cell, least, most) && SideMatches(skill.mitg_friend, user.owner, unit->owner) &&
            KindMatches(skill.mitg_champ, *unit)) {
            group.victims.push_back(unit);
        }
    }
    return group;
}

}  // namespace

// Sides are relative to `user`: code 31 with user 1 and owner 1 matches, and with owner 0 it does
// not. An unknown code matches nobody.
bool SideMatches(int code, int user, int owner) {
    return code == kBothSides || code == (user == owner ? kAllies : kEnemies);
}

// Checks for the very rows that MinionStats and IsUsable later dereference without a test, so a
// tid from outside has to pass here before it becomes a card.
bool IsPlayable(const Tables& tables, int tid) {
    const auto* card = tables.Find<uCardTemplate>(tid);
    if (!card) return false;
    if (E_CARD_TYPE::CheckMinion(card->miCardType)) return tables.Find<uMinionStatTemplate>(tid) != nullptr;
    return E_CARD_TYPE::CheckSkill(card->miCardType) && tables.Find<uSkillTemplate>(tid);
}

bool CanAfford(const Unit& champion, const Card& card) {
    if (card.row->miCostType == E_COST_TYPE::eCT_GOLD) return champion.gold >= card.Cost();
    if (card.row->miCostType == E_COST_TYPE::eCT_MANA) return champion.mp >= card.Cost();
    return true;
}

std::vector<int> SummonCells(const Battle& battle, int seat, const uCardTemplate& card) {
    // A wide card brings its own nearest and farthest distance. Others reach from the champion's
    // own cell to the distance set in the game values.
    const bool wide = card.miAttribute & E_ATTRIBUTE_FLAG::eAF_WIDE_SUMMON;
    const int most = wide ? card.miOptValue1 : battle.tables.Number(E_GAMEVALUE_KEY::E_Summon_PosSelect);
    std::vector<int> cells = CellsAround(battle.state.Champion(seat).cell, wide ? card.miOptValue0 : 0, most);
    std::erase_if(cells, [&](int cell) {
        const Unit* minion = battle.state.MinionAt(cell);
        // A minion of the same seat blocks its cell for every card; an enemy minion blocks it for
        // all but the one special card.
        return minion && (minion->owner == seat || card.miTID != kSummonedOntoEnemies);
    });
    return cells;
}

std::vector<Choice> SkillChoices(const State& state, int seat, const uSkillTemplate& skill) {
    const Unit& champion = state.Champion(seat);
    std::vector<Choice> choices;
    switch (skill.misel_type) {
        case Select::eST_CHAR:
            for (const Unit* unit : state.Units()) {
                if (CanPick(champion, *unit, skill)) choices.push_back(ChoiceOf(*unit));
            }
            return choices;
        case Select::eST_CELL:
            // Cells with traps too: a player who has rejoined does not know where they lie.
            for (const int cell : CellsAround(champion.cell, skill.mitg_dist_min, skill.mitg_dist_max)) {
                choices.push_back({Choice::kCell, cell});
            }
            return choices;
        // Both directions are offered whether or not anyone stands there, so such a skill is never
        // unusable for want of a target.
        case Select::eST_DIR: return {{Choice::kDirection, 1}, {Choice::kDirection, -1}};
        // A skill that needs no aim gets one empty choice rather than an empty list, because
        // IsUsable takes an empty list to mean that the card cannot be played.
        default: return {Choice()};
    }
}

bool IsUsable(const Battle& battle, int seat, const Card& card) {
    if (!CanAfford(battle.state.Champion(seat), card)) return false;
    if (card.IsMinion()) return !SummonCells(battle, seat, *card.row).empty();
    return !SkillChoices(battle.state, seat, *battle.tables.Find<uSkillTemplate>(card.row->miTID)).empty();
}

std::vector<HitGroup> Reach(const State& state, const Unit& user, const uSkillTemplate& skill, Choice choice) {
    std::vector<HitGroup> groups;
    switch (skill.misel_type) {
        case Select::eST_CHAR:
            for (const Unit* unit : state.Units()) {
                // Kind and id must both match. If the picked unit is no longer in play, the result
                // has no groups at all.
                if (ChoiceOf(*unit) == choice) groups.push_back({{unit->cell}, {unit}});
            }
            return groups;
        case Select::eST_DIR:
            for (int step = skill.mitg_range_min; step <= skill.mitg_range_max; ++step) {
                // Each step is a group of its own, in order of distance. For seat 0 on cell 4 with
                // range 1 to 3 and choice -1, the groups are cells 3, 2 and 1.
                groups.push_back(Area(state, user, skill, CellAhead(user.cell, user.owner, step * choice.index), 0, 0));
            }
            return groups;
        case Select::eST_CELL:
            return {Area(state, user, skill, choice.index, skill.mitg_range_min, skill.mitg_range_max)};
        // A random skill takes its area from the distance columns, not from the range columns that
        // the other areas use.
        case Select::eST_RANDOM: return {Area(state, user, skill, user.cell, skill.mitg_dist_min, skill.mitg_dist_max)};
        default: return {Area(state, user, skill, user.cell, skill.mitg_range_min, skill.mitg_range_max)};
    }
}

int FullPower(const State& state, int seat, const uSkillTemplate& skill) {
    const Stats stats = state.Champion(seat).Total();
    // The power columns are percentages, and both shares are added before the division. With 5
    // power at 50 and 3 attack at 50, (250 + 150) / 100 adds 4; dividing each share alone would
    // round down twice and add 3.
    return skill.miDam + (stats.m_power * skill.miopt_val_1 + stats.a_power * skill.miopt_val_2) / 100;
}

Stats MinionStats(const Tables& tables, int tid, int level) {
    const auto* stat = tables.Find<uMinionStatTemplate>(tid)->GetLevelStat(level);
    return {.hp = stat->HealthPoint(), .a_power = stat->AttackPoint()};
}

}  // namespace rules
