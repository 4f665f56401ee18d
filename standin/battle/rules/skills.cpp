/*
 * Carries out played cards and triggered minion skills, changing the battle state and writing the
 * matching events side by side. PlayMinion, PlaySkill and Trigger each write an opening event, let
 * a Casting write what belongs inside, and then write the closing event. A Casting finds its
 * groups of cells and victims once, then handles them group by group: first the effect on the
 * cell, then the effect on each victim. Events describe a unit as it is when they are written, so
 * a state change comes before the event that reports it.
 */
#include "standin/battle/rules/skills.h"

#include <algorithm>

#include "standin/battle/rules/combat.h"
#include "standin/battle/rules/hand.h"
#include "standin/battle/rules/status.h"

namespace rules {

namespace {

using Flag = E_EFFECT_FLAG;

// A minion with such a flag does not use its skill on being played; the skill waits for Trigger.
constexpr int kOccasions = Flag::eEF_TRIGGER | Flag::eEF_DEAD | Flag::eEF_ARRIVAL | Flag::eEF_PASS;
constexpr int kLongestDuel = 6;

/// One use of a skill. It writes the parts between the skill's opening and closing events.
class Casting {
public:
    // The power is worked out once, so every victim is struck with the same value, whatever
    // changes during the casting.
    Casting(Battle& battle, Unit& user, const uSkillTemplate& skill)
        : mBattle(battle), mUser(user), mSkill(skill), mPower(FullPower(battle.state, user.owner, skill)) {}

    void Run(Choice choice) {
        // The groups hold pointers to units, and effects may place new minions meanwhile, so units
        // must keep their addresses and must not be erased while this runs.
        std::vector<HitGroup> groups = Reach(mBattle.state, mUser, mSkill, choice);
        for (HitGroup& group : groups) {
            // The comma separates groups: three groups give two commas.
            if (&group != &groups.front()) Add(E_PACKET::JSON_COMMA, {});
            // The draw is made per group, so a skill with two groups can hit one victim in each.
            // The group's cells shrink with it, before they are announced.
            if (mSkill.misel_type == E_SKILL::E_SELECT_TYPE::eST_RANDOM && !group.victims.empty()) {
                const Unit* victim = mBattle.dice.Pick(group.victims);
                group = {CellsAround(victim->cell, 0, 0), {victim}};
            }
            Add(E_PACKET::JSON_SKILL_CELL, {{"cells", group.cells}});
            if (ActOnCell(choice.kind == Choice::kCell ? choice.index : mUser.cell)) continue;
            // Victims are taken in the order of Units, not of the group, and one that a group
            // lists twice is still acted on once.
            for (Unit* unit : mBattle.state.Units()) {
                if (std::ranges::count(group.victims, unit) > 0) ActOn(*unit);
            }
        }
    }

private:
    void Add(E_PACKET index, std::initializer_list<Member> members) { mBattle.events.Add(index, members); }
    Side& SideOf(const Unit& unit) { return mBattle.state.sides[unit.owner]; }
    // Its meaning depends on the effect: a number of cards, an amount of gold or mana, a push
    // distance, or the TID of a card or minion.
    int Amount() const { return mSkill.miopt_val_0; }

    /// True when that is all the skill does.
    bool ActOnCell(int cell) {
        switch (Effect(mSkill.miSkillType)) {
            // Leaping returns false, so that the victims found before the move are still struck.
            case Effect::Leap: Move(mUser, cell); return false;
            case Effect::Trap: LayTrap(cell); return true;
            case Effect::Summon:
                // On an occupied cell nothing is summoned, but the effect still counts as done and
                // the victims are skipped.
                if (IsVacant(cell)) Summon(Amount(), mUser.level, cell);
                return true;
            default: return false;
        }
    }

    void ActOn(Unit& victim) {
        switch (Effect(mSkill.miSkillType)) {
            case Effect::Damage:
            case Effect::Leap: Strike(mBattle, victim, mPower); break;
            case Effect::Push: Push(victim); break;
            case Effect::Heal: Heal(victim); break;
            case Effect::Draw: Draw(victim.owner); break;
            case Effect::Discard: Discard(victim.owner); break;
            case Effect::Gold: GiveOrSteal(SideOf(victim).champion); break;
            case Effect::Mana: RestoreMana(victim); break;
            case Effect::Bribe: Bribe(victim); break;
            case Effect::ChangeCard: ChangeCard(victim.owner); break;
            default: break;
        }
        // An effect without a case above, such as a pure buff, does its work here. A victim that
        // the effect has killed gets no buff.
        const auto* buff = mBattle.tables.Find<uAuraBuffTemplate>(mSkill.mibuffID);
        if (buff && victim.IsAlive()) {
            PutBuff(victim, *buff);
            Add(E_PACKET::JSON_SKILL_BUFF, {{"stat", Tell(victim)}, {"buff_tid", buff->miTID}});
        }
        // Comes last, so that its dead flag takes in what the effect did.
        MarkTarget(mBattle, victim);
    }

    /// The dying count, as the game has room for only two on a cell; but a minion may leave something in its place.
    bool IsVacant(int cell) const {
        return std::ranges::none_of(mBattle.state.minions, [&](const Unit& minion) {
            return minion.cell == cell && (minion.IsAlive() || &minion != &mUser);
        });
    }

    void Move(Unit& unit, int cell) {
        // Only minions are stopped by an occupied cell; a champion may share one. A move that does
        // not happen writes no event.
        if (cell == unit.cell || (!unit.IsChampion() && !IsVacant(cell))) return;
        unit.cell = cell;
        Add(E_PACKET::JSON_SKILL_MOVE, {{"type", unit.ActorType()}, {"oid", unit.id}, {"cell_pos", cell}});
    }

    void Push(Unit& victim) {
        // First, because the game applies a group's moves before the statuses that name the cell too.
        Move(victim, CellAhead(victim.cell, victim.owner, Amount()));
        // A push without power only moves its victim, with no damage event.
        if (mPower > 0) Strike(mBattle, victim, mPower);
    }

    void Heal(Unit& unit) {
        // A unit with 18 of 20 health and a power of 5 gains 2. At full health the gain is 0, and
        // the event is still written.
        const int gain = std::min(mPower, unit.maxHp - unit.hp);
        unit.hp += gain;
        Add(E_PACKET::JSON_SKILL_HEAL, {{"stat", Tell(unit)}, {"is_plus", 1}, {"hp", gain}, {"mp", 0}});
    }

    void RestoreMana(Unit& unit) {
        const int gain = std::min(Amount(), unit.Total().mp - unit.mp);
        unit.mp += gain;
        Add(E_PACKET::JSON_SKILL_HEAL, {{"stat", Tell(unit)}, {"is_plus", 1}, {"mp", gain}});
    }

    // The event carries sign and size apart: a change of -3 is told as is_plus 0 and gold 3.
    void ChangeGold(Unit& champion, int change) {
        champion.gold += change;
        Add(E_PACKET::JSON_SKILL_GOLD,
            {{"stat", Tell(champion)}, {"is_plus", change >= 0 ? 1 : 0}, {"gold", std::abs(change)}});
    }

    void GiveOrSteal(Unit& champion) {
        const bool steals = champion.owner != mUser.owner;
        // Stealing 5 from a champion who has 3 takes 3 and gives the user 3, so no gold is made
        // up. The user's own side simply gains the full amount.
        const int gold = steals ? std::min(Amount(), champion.gold) : Amount();
        if (steals && gold > 0) ChangeGold(champion, -gold);
        ChangeGold(SideOf(mUser).champion, gold);
    }

    void Draw(int seat) {
        for (int i = 0; i < Amount(); ++i) {
            const auto cid = DrawCard(mBattle, seat);
            // A draw that yields no card writes no event, but the remaining draws are still tried.
            if (cid) Add(E_PACKET::JSON_SKILL_DRAW, {{"actor_guid", seat}, {"cid", *cid}});
        }
    }

    void Discard(int seat) {
        Side& side = mBattle.state.sides[seat];
        std::vector<int> lost;
        // With fewer cards than the amount, the whole hand goes. All the losses are told in one
        // event.
        while (std::ssize(lost) < Amount() && !side.hand.empty()) {
            lost.push_back(mBattle.dice.Pick(side.hand).cid);
            ReturnCard(side, lost.back());
        }
        if (!lost.empty()) Add(E_PACKET::JSON_SKILL_DISCARD, {{"actor_guid", seat}, {"cids", lost}});
    }

    void ChangeCard(int seat) {
        std::vector<Card*> minions;
        for (Card& card : mBattle.state.sides[seat].hand) {
            // Cards that are already the wanted one are left out, so the change is never wasted on
            // them.
            if (card.IsMinion() && card.row->miTID != Amount()) minions.push_back(&card);
        }
        if (minions.empty()) return;
        Card& card = *mBattle.dice.Pick(minions);
        // Built before the row is replaced, since card_src needs the old TID. The card keeps its
        // cid.
        const RawJson change =
            Object({{"actor", seat}, {"cid", card.cid}, {"card_src", card.row->miTID}, {"card_decc", Amount()}});
        card.row = mBattle.tables.Find<uCardTemplate>(Amount());
        mBattle.events.AddText(E_PACKET::JSON_CHANGE_CARD, ToJson(std::vector{change}), seat);
    }

    void Summon(int tid, int level, int cell) {
        Unit& minion = PlaceMinion(mBattle, mUser.owner, tid, level, cell);
        Add(E_PACKET::JSON_SKILL_SUMMON,
            {{"actor_guid", minion.owner}, {"oid", minion.id}, {"card_tid", tid}, {"stat", Tell(minion)}});
    }

    /// No event changes a minion's owner, so it leaves and a fresh one takes its place.
    void Bribe(Unit& minion) {
        ChangeGold(SideOf(mUser).champion, -minion.card->miCost);
        // It is marked dead rather than removed, because ActOn still uses it afterwards: it then
        // gets no buff and is reported as dead.
        minion.hp = 0;
        minion.bribed = true;
        Summon(minion.card->miTID, minion.level, minion.cell);
    }

    void LayTrap(int cell) {
        // The power is stored as it stands at laying, so later changes to the owner do not alter
        // the trap.
        const Trap trap{++mBattle.state.lastId, mUser.owner, cell, &mSkill, mPower};
        mBattle.state.traps.push_back(trap);
        Add(E_PACKET::JSON_SKILL_GIMMICK, {{"actor_guid", trap.owner},
                                           {"oid", trap.id},
                                           {"card_tid", mSkill.miTID},
                                           {"gimmick_pos", cell},
                                           {"sd1", mPower},
                                           {"sd2", 0}});
    }

    Battle& mBattle;
    Unit& mUser;
    const uSkillTemplate& mSkill;
    const int mPower;
};

void ClearTrap(Battle& battle, int cell) {
    const Trap* trap = battle.state.TrapAt(cell);
    if (!trap) return;
    battle.events.Add(E_PACKET::JSON_UN_GIMMICK_DO, {{"gimmick_id", trap->id}, {"guid", trap->owner}, {"skill_id", 0}});
    battle.events.Add(E_PACKET::JSON_UN_GIMMICK_END);
    // Erased only after the events, which read the trap through a pointer into this list.
    std::erase_if(battle.state.traps, [cell](const Trap& other) { return other.cell == cell; });
}

/// A cell keeps only one minion, so an intruder who cannot win is lost.
void Duel(Battle& battle, Unit& intruder, Unit& holder) {
    const auto bothStand = [&] { return intruder.IsAlive() && holder.IsAlive(); };
    // A holder with 10 health who loses 1 a round still has 4 after six rounds, and the intruder
    // is then removed. If either is dead at the start, there is no fight.
    for (int round = 0; round < kLongestDuel && bothStand(); ++round) Fight(battle, intruder, holder);
    if (bothStand()) intruder.hp = 0;
}

}  // namespace

void PlayMinion(Battle& battle, int seat, Card card, int cell) {
    Side& side = battle.state.sides[seat];
    const int tid = card.row->miTID;
    // Taken before the card is spent and counted, as both steps change the side.
    const RawJson cardStatus = StatusOf(battle, seat, card);
    SpendCard(side, card);
    ++side.minionsSummoned;

    // Looked up before the new minion is placed, or the search could find the newcomer on the same
    // cell.
    Unit* holder = battle.state.MinionAt(cell);
    Unit& minion = PlaceMinion(battle, seat, tid, side.LevelOf(tid), cell);
    // The skill shares the card's TID. Without such a row, or with an occasion flag, the minion
    // enters with no skill and the event says 0.
    const auto* entrance = minion.Has(kOccasions) ? nullptr : battle.tables.Find<uSkillTemplate>(tid);
    battle.events.Add(E_PACKET::JSON_SUMMON_DO, {{"actor_guid", seat},
                                                 {"minion_id", minion.id},
                                                 {"skill_id", entrance ? tid : 0},
                                                 {"stat", Tell(minion)},
                                                 {"cstat", cardStatus}});
    if (entrance) Casting(battle, minion, *entrance).Run({});
    battle.events.Add(E_PACKET::JSON_SUMMON_END);
    // The duel follows the closing event, so its events stay outside the summoning. The entrance
    // skill may have killed either of them by now.
    if (holder) Duel(battle, minion, *holder);
}

void PlaySkill(Battle& battle, int seat, Card card, Choice choice) {
    Side& side = battle.state.sides[seat];
    const uSkillTemplate& skill = *battle.tables.Find<uSkillTemplate>(card.row->miTID);
    const RawJson cardStatus = StatusOf(battle, seat, card);
    SpendCard(side, card);
    // Counted before the Casting is made, so FullPower sees a state in which this skill is already
    // used.
    ++side.skillsUsed;

    // The old trap goes before the opening event, so that its removal is not told inside the new
    // skill.
    if (Effect(skill.miSkillType) == Effect::Trap) ClearTrap(battle, choice.index);
    battle.events.Add(
        E_PACKET::JSON_DO_SKILL,
        {{"type", side.champion.ActorType()}, {"oid", seat}, {"skill_id", skill.miTID}, {"cstat", cardStatus}});
    Casting(battle, side.champion, skill).Run(choice);
    battle.events.Add(E_PACKET::JSON_END_SKILL);
}

void Trigger(Battle& battle, Unit& minion, int occasion) {
    const auto* skill = battle.tables.Find<uSkillTemplate>(minion.card->miTID);
    // A stunned minion misses the occasion. Being alive is not asked for, so a dying minion can
    // still use its skill.
    if (!skill || !minion.Has(occasion) || minion.Has(Flag::eEF_STUN)) return;
    battle.events.Add(E_PACKET::JSON_DO_SKILL,
                      {{"type", minion.ActorType()}, {"oid", minion.id}, {"skill_id", skill->miTID}});
    Casting(battle, minion, *skill).Run({});
    battle.events.Add(E_PACKET::JSON_END_SKILL);
}

void Strike(Battle& battle, Unit& victim, int damage) {
    // The event reports what Hurt returns, not the damage asked for, and its stat shows the unit
    // after the blow.
    const int dealt = Hurt(victim, damage);
    battle.events.Add(E_PACKET::JSON_SKILL_DMG,
                      {{"stat", Tell(victim)}, {"dmg", dealt}, {"dmg_disp", dealt > 0 ? 1 : 0}});
}

void MarkTarget(Battle& battle, const Unit& unit) {
    battle.events.Add(E_PACKET::JSON_SKILL_TARGET,
                      {{"type", unit.ActorType()}, {"oid", unit.id}, {"dead", unit.IsAlive() ? 0 : 1}});
}

}  // namespace rules
