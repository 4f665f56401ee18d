/*
 * Writes units and cards as JSON and queues them as events. A unit remembers in `told` the text
 * that was last made for an event, and `TellChanges` compares against it, so a status sent by way
 * of `Tell` is not sent again until something in it changes.
 */
#include "standin/battle/rules/status.h"

#include "standin/battle/rules/choices.h"

namespace rules {

RawJson StatusOf(const Unit& unit) {
    std::vector<int> buffs;
    for (const Buff& buff : unit.buffs) buffs.push_back(buff.row->miTID);
    return Object({{"type", unit.ActorType()},
                   {"oid", unit.id},
                   {"hp", unit.hp},
                   {"mp", unit.mp},
                   {"gold", unit.gold},
                   {"cellpos", unit.cell},
                   {"level", unit.level},
                   {"eff", unit.Flags()},
                   {"sbase", unit.base},
                   {"sitem", unit.fromItems},
                   {"sbuff", unit.FromBuffs()},
                   {"saura", unit.fromAuras},
                   {"items", unit.items},
                   {"buffs", buffs}});
}

// Call it only for a status that is really sent: the text counts as heard from here on, and
// `TellChanges` would then hold the change back.
RawJson Tell(Unit& unit) {
    unit.told = StatusOf(unit).text;
    return {unit.told};
}

void TellChanges(Battle& battle) {
    std::vector<RawJson> changed;
    const auto look = [&](Unit& unit) {
        // Taken out first, because `Tell` overwrites it. A unit that was never told has an empty
        // text here, which differs from any status, so it is sent in full.
        const std::string before = std::move(unit.told);
        if (RawJson status = Tell(unit); status.text != before) changed.push_back(std::move(status));
    };
    for (Side& side : battle.state.sides) look(side.champion);
    // Goes through the list itself, not `Units()`, which leaves out the dead: a minion still in
    // the list at zero health has that reported too.
    for (Unit& minion : battle.state.minions) look(minion);
    if (!changed.empty()) battle.events.AddText(E_PACKET::JSON_UPDATE_STAT, ToJson(changed));
}

void TellChampion(Battle& battle, int seat) {
    // Sent even if nothing changed, and remembered, so a following `TellChanges` does not repeat
    // it.
    battle.events.AddText(E_PACKET::JSON_UPDATE_STAT, ToJson(std::vector{Tell(battle.state.Champion(seat))}));
}

RawJson StatusOf(const Battle& battle, int seat, const Card& card) {
    const int tid = card.row->miTID;
    const int level = battle.state.sides[seat].LevelOf(tid);
    // Cards and skills share their ids. A card without a row in the skill table gets null here and
    // shows 0 as `sd1`.
    const auto* skill = battle.tables.Find<uSkillTemplate>(tid);
    const Stats stats = card.IsMinion() ? MinionStats(battle.tables, tid, level) : Stats();
    return Object({{"ia", IsUsable(battle, seat, card) ? 1 : 0},
                   {"cid", card.cid},
                   {"tid", tid},
                   {"cst", card.row->miCostType},
                   {"cs", card.Cost()},
                   {"sd1", skill ? FullPower(battle.state, seat, *skill) : 0},
                   {"sd2", 0},
                   {"lv", level},
                   {"mav", stats.a_power},
                   {"mhv", stats.hp}});
}

std::string HandStatus(const Battle& battle, int seat) {
    std::vector<RawJson> cards;
    for (const Card& card : battle.state.sides[seat].hand) cards.push_back(StatusOf(battle, seat, card));
    return ToJson(cards);
}

std::string HandBacks(const Side& side) {
    std::vector<RawJson> cards;
    for (const Card& card : side.hand) cards.push_back(Object({{"cid", card.cid}}));
    return ToJson(cards);
}

void TellHand(Battle& battle, int seat) {
    battle.events.AddText(E_PACKET::JSON_CARD_STATUS, HandStatus(battle, seat), seat);
}

}  // namespace rules
