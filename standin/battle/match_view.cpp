/*
 * Copies a match's state into plain structs: the match's own fields first, then both seats, then
 * minions and traps. The room's fields keep their defaults, so `Me()` means seat 0 until `mySeat`
 * is set.
 */
#include "standin/battle/match_view.h"

namespace {

// Indexed by the value of `rules::Phase`, so the order must follow that enum, and a new phase
// needs its name here.
constexpr const char* kPhaseNames[] = {"loading", "mulligan", "dice", "shop", "cards", "handover", "over"};

UnitView ViewOf(const rules::Unit& unit) {
    const int tid = unit.card ? unit.card->miTID : 0;
    return {unit.id, tid, unit.owner, unit.cell, unit.hp, unit.maxHp, unit.Total().a_power, unit.Flags()};
}

SeatView ViewOf(const rules::Battle& battle, int seat) {
    const rules::Side& side = battle.state.sides[seat];
    const rules::Stats total = side.champion.Total();
    SeatView view;
    // Fills only the base part; the assignments after it add what a champion has beyond other
    // units.
    static_cast<UnitView&>(view) = ViewOf(side.champion);
    view.mana = side.champion.mp;
    view.maxMana = total.mp;
    view.gold = side.champion.gold;
    view.spellPower = total.m_power;
    view.armor = total.armor;
    view.items = side.champion.items;
    for (const rules::Card& card : side.hand) {
        view.hand.push_back({card.cid, card.row->miTID, rules::IsUsable(battle, seat, card)});
    }
    return view;
}

}  // namespace

MatchView ViewOf(const rules::Match& match) {
    const rules::State& state = match.GetState();
    MatchView view;
    view.phase = kPhaseNames[static_cast<int>(match.GetPhase())];
    view.turn = match.Turn();
    view.turnSeat = match.TurnSeat();
    view.fever = state.fever;
    // Stays absent while the match runs, which keeps an unfinished match apart from a draw.
    if (const auto& outcome = match.GetOutcome()) view.winner = outcome->winner;
    for (const int seat : rules::kSeats) view.seats[seat] = ViewOf(match.GetBattle(), seat);
    for (const rules::Unit& minion : state.minions) view.minions.push_back(ViewOf(minion));
    for (const rules::Trap& trap : state.traps) view.trapCells.push_back(trap.cell);
    return view;
}
