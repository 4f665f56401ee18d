// Everything that stands on the board or lies in a hand.
#pragma once

#include <array>
#include <deque>
#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/tables/card_tables.h"
#include "frame/constants_battle.h"
#include "platform/core/fields.h"
#include "standin/battle/rules/board.h"

namespace rules {

constexpr std::array<int, 2> kSeats = {0, 1};
constexpr int Rival(int seat) {
    return 1 - seat;
}

/// The `kind` column of the AuraBuff table.
enum class BuffKind { Boon = 1, Curse = 2, Aura = 3, Tribe = 4 };

struct Stats {
    int hp = 0;
    int mp = 0;
    int a_power = 0;
    int m_power = 0;
    int armor = 0;

    Stats& operator+=(const Stats& more);

    FIELDS(hp, mp, a_power, m_power, armor);
};

Stats BonusOf(const uAuraBuffTemplate& row);

struct Buff {
    const uAuraBuffTemplate* row = nullptr;
    int turnsLeft = 0;

    bool IsCurse() const { return BuffKind(row->miAuraBuffType) == BuffKind::Curse; }
    bool IsForGood() const { return row->miLifeType == 0; }
    bool IsSpent() const { return !IsForGood() && turnsLeft == 0; }
};

/// A champion or a minion.
struct Unit {
    int id = 0;  ///< A champion's is its seat.
    int owner = 0;
    int cell = kHomeCell;
    const uCardTemplate* card = nullptr;  ///< Null for a champion.
    int level = 1;

    int hp = 0;
    int maxHp = 0;
    int mp = 0;
    int gold = 0;
    int traits = 0;  ///< `E_EFFECT_FLAG` bits of its own, without those of its buffs.
    Stats base = {};
    Stats fromItems = {};
    Stats fromAuras = {};
    std::array<int, 4> items = {};
    std::vector<Buff> buffs = {};

    bool bribed = false;    ///< It has left for the other side, which is no kill.
    std::string told = {};  ///< The status that the players last heard.

    bool IsChampion() const { return !card; }
    bool IsAlive() const { return hp > 0; }
    int ActorType() const { return card ? E_ACTOR_TYPE::eAT_MINION : E_ACTOR_TYPE::eAT_CHAMP; }
    Stats FromBuffs() const;
    Stats Total() const;
    int Flags() const;
    bool Has(int flag) const { return (Flags() & flag) != 0; }

    /// After a change of bonuses: health rises with its maximum, and is cut down to it.
    void FitToStats();
};

struct Card {
    int cid = 0;
    const uCardTemplate* row = nullptr;
    int deckTid = 0;  ///< What returns to the pile when it leaves the hand; 0 for nothing.
    bool free = false;

    bool IsMinion() const { return E_CARD_TYPE::CheckMinion(row->miCardType); }
    int Cost() const { return free ? 0 : row->miCost; }
};

struct Trap {
    int id = 0;
    int owner = 0;
    int cell = 0;
    const uSkillTemplate* skill = nullptr;
    int damage = 0;
};

struct Side {
    Unit champion;
    std::deque<int> pile;
    std::vector<Card> hand;
    std::map<int, int> cardLevels;
    std::set<int> activeTribes;
    int minionsSummoned = 0;
    int skillsUsed = 0;

    const Card* FindCard(int cid) const;
    int LevelOf(int tid) const;
};

struct State {
    std::array<Side, 2> sides;
    std::list<Unit> minions;  ///< A list, as a skill may summon while others are being hit.
    std::vector<Trap> traps;
    bool fever = false;
    int lastId = 100;  ///< Of cards, minions and traps alike.

    Unit& Champion(int seat) { return sides.at(seat).champion; }
    const Unit& Champion(int seat) const { return sides.at(seat).champion; }
    /// The living champions, then the living minions.
    std::vector<Unit*> Units();
    std::vector<const Unit*> Units() const;
    /// The living one; a cell has at most one, except while two fight over it.
    Unit* MinionAt(int cell);
    const Unit* MinionAt(int cell) const;
    const Trap* TrapAt(int cell) const;
    bool AChampionFell() const { return !Champion(0).IsAlive() || !Champion(1).IsAlive(); }
};

}  // namespace rules
