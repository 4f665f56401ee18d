// The course of a turn: income, the dice, the walk with its stops, the arrival, the cards.
#include "standin/battle/rules/combat.h"
#include "standin/battle/rules/hand.h"
#include "standin/battle/rules/match.h"
#include "standin/battle/rules/skills.h"
#include "standin/battle/rules/status.h"

namespace rules {

namespace {

using Flag = E_EFFECT_FLAG;

constexpr int kTurnGold = 3;
/// The game shows this much over each minion, whatever it is told.
constexpr int kGoldPerMinion = 1;
constexpr int kLapGold = 3;

// By the turns that are left, the one that begins included.
constexpr int kFeverTurns = 10;
constexpr int kNearEndTurns = 6;
constexpr int kLastRoundTurns = 2;
enum NoticeType { kNearEnd, kLastTurn };

// Only the living, as a list of its own: a minion summoned while a caller goes through it is not
// visited.
std::vector<Unit*> MinionsOf(State& state, int seat) {
    std::vector<Unit*> minions = state.Units();
    std::erase_if(minions, [seat](const Unit* unit) { return unit->IsChampion() || unit->owner != seat; });
    return minions;
}

// Null unless the living minion there belongs to `owner`, has the flag and is not stunned, so a
// stunned one neither stops a walk nor acts on it.
Unit* ActiveMinionAt(State& state, int cell, int owner, int flag) {
    Unit* minion = state.MinionAt(cell);
    return minion && minion->owner == owner && minion->Has(flag) && !minion->Has(Flag::eEF_STUN) ? minion : nullptr;
}

}  // namespace

void Match::StartTurn() {
    State& state = mBattle.state;
    // The first turn belongs to the seat that is already set; from the second on, the seats
    // alternate.
    if (++mTurn > 1) {
        mTurnSeat = Rival(mTurnSeat);
        AnnounceTheEnd();
    }
    mThisTurn = {};

    Unit& champion = Mover();
    champion.mp = champion.Total().mp;
    // With two minions on the board, this is 3 + 1 * 2 = 5 gold.
    champion.gold += kTurnGold + kGoldPerMinion * static_cast<int>(MinionsOf(state, mTurnSeat).size());
    mBattle.events.Add(E_PACKET::JSON_START_TURN,
                       {{"turn_guid", mTurnSeat},
                        {"acc_turn", mTurn},
                        {"max_mana", champion.mp},
                        {"curr_mana", std::array{state.Champion(0).mp, state.Champion(1).mp}},
                        {"curr_pos", std::array{state.Champion(0).cell, state.Champion(1).cell}}});
    // The start event carries the mana but not the gold, which goes out with this.
    TellChanges(mBattle);
    if (const auto cid = DrawCard(mBattle, mTurnSeat)) {
        mBattle.events.Add(E_PACKET::JSON_DRAW_CARD, {{"actor_guid", mTurnSeat}, {"cid", *cid}});
    }

    AgeBuffs(mBattle, mTurnSeat);
    if (!GoesOn()) return;
    for (Unit* minion : MinionsOf(state, mTurnSeat)) {
        // An earlier minion's skill may have killed this one or a champion, so both are asked
        // before each trigger.
        if (minion->IsAlive() && !state.AChampionFell()) Trigger(mBattle, *minion, Flag::eEF_TRIGGER);
    }
    if (GoesOn()) OpenDice();
}

void Match::AnnounceTheEnd() {
    // Counts the turn that begins: with 30 turns at most, turn 21 leaves 30 - 21 + 1 = 10 and
    // starts the fever. The count falls by one a turn, so each comparison holds for one turn only.
    // Two left means one more turn for each seat.
    const int left = MaxTurn() - mTurn + 1;
    if (left == kFeverTurns) {
        mBattle.state.fever = true;
        mBattle.events.Add(E_PACKET::JSON_FEVER_START, {{"end_game_left_count", left}});
    }
    if (left == kNearEndTurns) mBattle.events.Add(E_PACKET::JSON_NOTI, {{"type", kNearEnd}});
    if (left == kLastRoundTurns) mBattle.events.Add(E_PACKET::JSON_NOTI, {{"type", kLastTurn}});
}

void Match::TellGauge(int seat) {
    const int value = IsBush(GetState().Champion(seat).cell) ? E_GAME_VALUE::eGV_DICE_LOWER : E_GAME_VALUE::eGV_NONE;
    const std::vector status = {Object({{"oid", seat}, {"value", value}})};
    mBattle.events.AddText(E_PACKET::JSON_GAME_STAT, ToJson(status), seat);
}

void Match::OpenDice() {
    Enter(Phase::Dice);
    TellGauge(mTurnSeat);
    TellHands();
    mBattle.events.Add(E_PACKET::JSON_DICE_OPEN, {{"actor_guid", mTurnSeat}});
}

void Match::CastDice(int value) {
    mBattle.events.Add(E_PACKET::JSON_DICE_DISPLAY,
                       {{"actor_guid", mTurnSeat}, {"dice_value", value}, {"add_value", 0}});
    // Kept in the match, not in `Walk`, because a stop at the shop interrupts the walk. A second
    // roll must pass the shop anew, so the mark of the first is cleared.
    mThisTurn.stepsLeft = value;
    mThisTurn.passedShop = false;
    Walk();
}

/// Each stop on the way ends a leg. The shop's stop lasts until it is closed, which calls this again.
void Match::Walk() {
    State& state = mBattle.state;
    Unit& champion = Mover();
    const int enemy = Rival(mTurnSeat);
    // After a stop at the shop this is the shop's cell, so the next leg starts there.
    int legStart = champion.cell;
    int legSteps = 0;
    while (mThisTurn.stepsLeft > 0) {
        // Read before the step: a step from the home cell straight onto the shop's cell completes
        // no lap, and brings neither gold nor a stop.
        const bool leavesHome = champion.cell == kHomeCell;
        champion.cell = CellAhead(champion.cell, mTurnSeat, 1);
        ++legSteps;
        --mThisTurn.stepsLeft;
        // An enemy's taunt ends the walk on its cell. It must come before `goesOn` is worked out:
        // with a roll of 5 and a taunt on the second cell, the event reports 2 steps and 0 left,
        // and the champion arrives there.
        if (ActiveMinionAt(state, champion.cell, enemy, Flag::eEF_TAUNT)) mThisTurn.stepsLeft = 0;

        const bool goesOn = mThisTurn.stepsLeft > 0;
        const bool atShop = champion.cell == kShopCell && !leavesHome;
        // Only for a champion that walks on; one that ends its walk here meets the minion in
        // `Arrive`.
        Unit* lurker = goesOn ? ActiveMinionAt(state, champion.cell, enemy, Flag::eEF_PASS) : nullptr;
        if (goesOn && !atShop && !lurker) continue;

        // The leg is reported before the skill or the shop that ends it. With a roll of 6 and a
        // lurker on the third cell, the events say step 3 with 3 left, then step 3 with 0 left.
        mBattle.events.Add(
            E_PACKET::JSON_CHAMP_MOVE,
            {{"actor_guid", mTurnSeat}, {"pos", legStart}, {"step", legSteps}, {"left_move", mThisTurn.stepsLeft}});
        if (lurker) {
            Trigger(mBattle, *lurker, Flag::eEF_PASS);
            if (!GoesOn()) return;
        }
        if (atShop) {
            champion.gold += kLapGold;
            mThisTurn.passedShop = true;
            // The steps left stay in `mThisTurn`; if there are none, the call after closing goes
            // straight to `Arrive`. After a time-out the gold is still paid, but the walk
            // continues without opening the shop.
            if (!mThisTurn.timedOut) return OpenShop();
        }
        legStart = champion.cell;
        legSteps = 0;
    }
    Arrive();
}

void Match::OpenShop() {
    Enter(Phase::Shop);
    // `Tell` marks the new gold as heard, so the next `TellChanges` does not send it again.
    mBattle.events.Add(
        E_PACKET::JSON_SHOP_OPEN,
        {{"actor_guid", mTurnSeat}, {"get_minion_gold", 0}, {"get_champ_gold", kLapGold}, {"stat", Tell(Mover())}});
    TellHands();
}

// The trap comes first, then the minion, then the rival champion, and the match may end after
// each. The minion is looked up after the trap, so one that died of it is not met.
void Match::Arrive() {
    State& state = mBattle.state;
    Unit& champion = Mover();
    Unit& rival = state.Champion(Rival(mTurnSeat));

    SpringTrap(mBattle, champion);
    if (!GoesOn()) return;
    if (Unit* minion = state.MinionAt(champion.cell)) {
        minion->owner == mTurnSeat ? Trigger(mBattle, *minion, Flag::eEF_ARRIVAL) : Fight(mBattle, champion, *minion);
        if (!GoesOn()) return;
    }
    if (rival.cell == champion.cell) {
        Fight(mBattle, champion, rival);
        if (!GoesOn()) return;
    }

    // The game has closed its panels for a time-out, and nothing may open them again.
    if (mThisTurn.timedOut) return FinishTurn();
    // A second roll takes a walk that ends on the shop's cell after a lap, and comes once a turn
    // at most: `rolledAgain` outlasts the new roll, so the next arrival opens the cards.
    if (champion.cell != kShopCell || !mThisTurn.passedShop || mThisTurn.rolledAgain) return OpenCards();
    mThisTurn.rolledAgain = true;
    mBattle.events.Add(E_PACKET::JSON_DICE_DICE, {{"actor_guid", mTurnSeat}});
    OpenDice();
}

void Match::OpenCards() {
    Enter(Phase::Cards);
    mBattle.events.Add(E_PACKET::JSON_CARD_ENABLE, {{"actor_guid", mTurnSeat}});
    TellHands();
}

void Match::FinishTurn() {
    // Before `TellChanges`, so that the status sent at the end of the turn no longer counts the
    // boons that end here.
    EndBoons(mBattle, mTurnSeat);
    TellChanges(mBattle);
    TellHands();
    mBattle.events.Add(E_PACKET::JSON_END_OF_TURN, {{"actor_guid", mTurnSeat}});
    if (mTurn < MaxTurn()) return Enter(Phase::Handover);

    const int lead = GetState().Champion(0).hp - GetState().Champion(1).hp;
    // The winner is given as a seat: 12 health against 9 is a lead of 3 and seat 0 wins, while a
    // negative lead gives seat 1.
    Finish(Outcome::kOutOfTurns, lead == 0 ? Outcome::kDraw : lead > 0 ? 0 : 1);
}

}  // namespace rules
