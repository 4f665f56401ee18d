// The opening, the players' requests and the end. The course of a turn is in turn.cpp.
#include "standin/battle/rules/match.h"

#include <algorithm>

#include "data/tables/champion_tables.h"
#include "standin/battle/rules/combat.h"
#include "standin/battle/rules/hand.h"
#include "standin/battle/rules/shop.h"
#include "standin/battle/rules/skills.h"
#include "standin/battle/rules/status.h"

namespace rules {

namespace {

constexpr size_t kOpeningHand = 3;

// Turns a refused request into an exception. The request methods check before they change
// anything, so a refusal leaves the match as it was.
void Allow(bool condition, const char* otherwise) {
    if (!condition) throw IllegalMove(otherwise);
}

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::ranges::find(list, value) != list.end();
}

// Counts the hand's cards that are named and compares that with the length of the list. Naming
// card 7 twice finds one card for two names and fails, as does an unknown id; an empty list
// passes.
bool AreDistinctCardsOf(const Side& side, const std::vector<int>& cids) {
    const auto named = std::ranges::count_if(side.hand, [&](const Card& card) { return Contains(cids, card.cid); });
    return named == std::ssize(cids);
}

/// The shuffled deck, with the rigged cards on top.
std::deque<int> MakePile(std::vector<int> deck, const SeatRig& rig, Dice& dice) {
    // Swaps each place, from the last down, with a random one at or before it, which gives every
    // order the same chance.
    for (int count = static_cast<int>(deck.size()); count > 1; --count) {
        std::swap(deck[count - 1], deck[dice.Below(count)]);
    }
    for (const auto& rigged : {rig.hand, rig.draws}) {
        for (const int tid : rigged) {
            // Takes out one copy for each rigged card, so that putting it on top does not double
            // it. A rigged card that the deck lacks makes the pile longer.
            if (const auto same = std::ranges::find(deck, tid); same != deck.end()) deck.erase(same);
        }
    }
    // Rigged draws must come after the opening hand. Without a rigged hand, three shuffled cards
    // stay in front and the first rigged draw is the fourth card; with one, the draws follow
    // straight behind it.
    const size_t dealtFromDeck = rig.hand.empty() ? std::min(kOpeningHand, deck.size()) : 0;
    deck.insert(deck.begin() + dealtFromDeck, rig.draws.begin(), rig.draws.end());
    deck.insert(deck.begin(), rig.hand.begin(), rig.hand.end());
    return {deck.begin(), deck.end()};
}

}  // namespace

Match::Match(const Tables& tables, const Setup& setup) : mBattle{tables, Dice(setup.seed)}, mRig(setup.rig) {
    // The argument of value_or is evaluated even when the first seat is rigged, so the dice
    // advance by one either way and the same seed shuffles the same decks.
    mTurnSeat = mRig.firstSeat.value_or(mBattle.dice.Below(2));
    for (const int seat : kSeats) Deal(seat, setup.lineups[seat], setup.training);
}

void Match::Deal(int seat, const Lineup& lineup, bool training) {
    const SeatRig& rig = mRig.seats[seat];
    const uChampTemplate& row = *mBattle.tables.Find<uChampTemplate>(lineup.champion);
    const Stats stats{training ? row.miPracticeHP : row.miHP, row.miMP, row.miAPower, row.miMPower, row.miArmor};

    Side& side = mBattle.state.sides[seat];
    side.champion = {.id = seat,
                     .owner = seat,
                     .hp = std::clamp(rig.health.value_or(stats.hp), 1, stats.hp),
                     .maxHp = stats.hp,
                     .mp = stats.mp,
                     .gold = rig.gold,
                     .base = stats};
    side.cardLevels = lineup.cardLevels;
    side.pile = MakePile(lineup.deck, rig, mBattle.dice);
    for (size_t i = 0; i < (rig.hand.empty() ? kOpeningHand : rig.hand.size()); ++i) DrawCard(mBattle, seat);
}

// Clears both ready marks, so that a player's word for one phase does not count for the next.
void Match::Enter(Phase phase) {
    mPhase = phase;
    mReady = {};
}

// True once both seats are ready. A seat that reports twice changes nothing while its rival is
// still missing.
bool Match::BecomeReady(int seat) {
    mReady[seat] = true;
    return mReady[Rival(seat)];
}

void Match::Loaded(int seat) {
    if (mPhase == Phase::Loading && BecomeReady(seat)) Start();
}

void Match::Start() {
    const int mayExchange = mRig.mulligan ? 1 : 0;
    mBattle.events.Add(E_PACKET::JSON_GAME_START, {{"beginer", mTurnSeat},
                                                   {"mulligan_cards0", CardIds(GetState().sides[0])},
                                                   {"mulligan_cards1", CardIds(GetState().sides[1])},
                                                   {"mf0", mayExchange},
                                                   {"mf1", mayExchange}});
    TellHands();
    TellChanges(mBattle);
    Enter(Phase::Mulligan);
    // The mulligan phase is entered even when the rig leaves it out, and is then left at once for
    // the first turn.
    if (!mRig.mulligan) StartTurn();
}

void Match::MarkForMulligan(int seat, const std::vector<int>& cids) {
    // Remembers the latest valid selection for TimeOut to use. An invalid one is dropped without
    // an error, and the earlier one stands.
    if (mPhase == Phase::Mulligan && AreDistinctCardsOf(GetState().sides[seat], cids)) mMarked[seat] = cids;
}

void Match::Mulligan(int seat, const std::vector<int>& cids) {
    Allow(mPhase == Phase::Mulligan && !mReady[seat], "No cards can be exchanged now.");
    Allow(AreDistinctCardsOf(GetState().sides[seat], cids), "Those cards are not in your hand.");
    Exchange(seat, cids);
}

void Match::Exchange(int seat, const std::vector<int>& cids) {
    std::vector<int> drawn;
    for (const int cid : cids) {
        // The old card goes back before the new one is drawn, which makes room in the hand. It
        // lies at the bottom of the pile, so it can return at once only if the pile was empty.
        ReturnCard(mBattle.state.sides[seat], cid);
        if (const auto fresh = DrawCard(mBattle, seat)) drawn.push_back(*fresh);
    }
    mBattle.events.Add(E_PACKET::JSON_MULLIGAN, {{"actor_guid", seat}, {"del_cid", cids}, {"add_cid", drawn}});
    TellHand(mBattle, seat);
    // The second seat to finish starts the first turn from here, so callers must not assume that
    // the phase is unchanged afterwards.
    if (BecomeReady(seat)) StartTurn();
}

void Match::ReadyForTurn(int seat) {
    if (mPhase == Phase::Handover && BecomeReady(seat)) StartTurn();
}

void Match::Roll(int seat, int gaugeStep, int forced) {
    RequireTurn(seat, Phase::Dice);
    const bool isForced = forced >= 1 && forced <= 6;
    Allow(isForced || gaugeStep == 1 || gaugeStep == 2, "The gauge has no such step.");

    const std::vector<int>& rigged = mRig.seats[seat].dice;
    // Counted before the forced number is looked at, so a forced roll uses up its place in the
    // rigged list too.
    const size_t roll = mRolls[seat]++;
    if (isForced) return CastDice(forced);
    // Below(3) gives 0 to 2, so step 1 of the gauge yields 1 to 3 and step 2 yields 4 to 6.
    CastDice(roll < rigged.size() ? rigged[roll] : 3 * gaugeStep - mBattle.dice.Below(3));
}

bool Match::Buy(int seat, int tid) {
    // A purchase out of turn or outside the shop returns false instead of throwing. The champion
    // and the hand are told in either case, so the player's view matches the match after a refusal
    // as well.
    const bool bought = mPhase == Phase::Shop && seat == mTurnSeat && rules::Buy(mBattle.tables, Mover(), tid);
    TellChampion(mBattle, seat);
    TellHand(mBattle, seat);
    return bought;
}

bool Match::Sell(int seat, int tid) {
    const bool sold = mPhase == Phase::Shop && seat == mTurnSeat && rules::Sell(mBattle.tables, Mover(), tid);
    TellChampion(mBattle, seat);
    TellHand(mBattle, seat);
    return sold;
}

void Match::CloseShop(int seat) {
    RequireTurn(seat, Phase::Shop);
    Walk();
}

void Match::Summon(int seat, int cid, int cell) {
    // Held as a copy, since playing the card takes it out of the hand.
    const Card card = RequireCard(seat, cid);
    Allow(card.IsMinion(), "That card is not a minion.");
    Allow(Contains(SummonCells(mBattle, seat, *card.row), cell), "The minion cannot be summoned there.");
    PlayMinion(mBattle, seat, card, cell);
    // GoesOn settles the board first. When it ends the match it has told the hands itself, so they
    // are not told again.
    if (GoesOn()) TellHands();
}

void Match::Cast(int seat, int cid, int skillTid, Choice choice) {
    const Card card = RequireCard(seat, cid);
    Allow(!card.IsMinion() && card.row->miTID == skillTid, "That card is not that skill.");
    const uSkillTemplate& skill = *mBattle.tables.Find<uSkillTemplate>(skillTid);
    // The choice is compared with the same list that decides whether the card is usable, so what
    // is offered and what is accepted cannot drift apart.
    Allow(Contains(SkillChoices(GetState(), seat, skill), choice), "The skill cannot be aimed there.");
    PlaySkill(mBattle, seat, card, choice);
    if (GoesOn()) TellHands();
}

void Match::EndTurn(int seat) {
    RequireTurn(seat, Phase::Cards);
    FinishTurn();
}

void Match::Surrender(int seat) {
    // Allowed to either seat in any phase, even while loading, but a finished match keeps its
    // outcome.
    if (mPhase != Phase::Over) Finish(Outcome::kSurrender, Rival(seat));
}

void Match::Emote(int seat, int emotion) {
    mBattle.events.Add(E_PACKET::JSON_EMOTION, {{"actor_guid", seat}, {"emotion_id", emotion}});
}

void Match::DrawChosenCard(int seat, int tid) {
    Allow(IsInTurn() && seat == mTurnSeat, "It is not your turn.");
    Allow(IsPlayable(mBattle.tables, tid), "There is no such card.");
    // The card is conjured and not drawn, so it does not join the deck after use. A full hand
    // yields no id, and the refusal that follows has changed nothing.
    const auto cid = ConjureCard(mBattle, seat, tid);
    Allow(cid.has_value(), "Your hand is full.");
    mBattle.events.Add(E_PACKET::JSON_DRAW_CARD, {{"actor_guid", seat}, {"cid", *cid}});
    TellHand(mBattle, seat);
}

void Match::MakeHandFree(int seat) {
    for (Card& card : mBattle.state.sides[seat].hand) card.free = true;
    TellHand(mBattle, seat);
}

void Match::HurryUp(int secondsLeft) {
    for (const int seat : kSeats) {
        // During a turn both seats hear the warning, whoever is moving. In the mulligan it goes
        // just to those still choosing, and in other phases to nobody.
        if (!IsInTurn() && !(mPhase == Phase::Mulligan && WaitsFor(seat))) continue;
        mBattle.events.AddText(E_PACKET::JSON_HURRY_UP, Object({{"left_time_sec", secondsLeft}}).text, seat);
    }
}

void Match::TimeOut() {
    if (mPhase == Phase::Loading) return Start();
    if (mPhase == Phase::Handover) return StartTurn();
    if (mPhase == Phase::Mulligan) {
        for (const int seat : kSeats) {
            // The phase is tested again for each seat because Exchange may have started the first
            // turn: if seat 1 was ready, seat 0's exchange does so, and seat 1 must not exchange
            // again.
            if (mPhase != Phase::Mulligan || mReady[seat]) continue;
            mBattle.events.AddText(E_PACKET::JSON_TIME_OUT, "{}", seat);
            Exchange(seat, mMarked[seat]);
        }
    } else if (IsInTurn()) {
        mBattle.events.Add(E_PACKET::JSON_TIME_OUT);
        mThisTurn.timedOut = true;
        // Picks either half of the gauge at random, so all six numbers remain possible. A rigged
        // roll still takes precedence inside Roll.
        if (mPhase == Phase::Dice) return Roll(mTurnSeat, 1 + mBattle.dice.Below(2));
        mPhase == Phase::Shop ? Walk() : FinishTurn();
    }
}

void Match::Remind(int seat) {
    if (mPhase == Phase::Loading || mPhase == Phase::Over) return;
    // Only the player whose roll is awaited gets the dice prompt again; the hand is told to
    // whoever asks.
    if (mPhase == Phase::Dice && seat == mTurnSeat) {
        mBattle.events.AddText(E_PACKET::JSON_DICE_OPEN, Object({{"actor_guid", seat}}).text, seat);
    }
    TellHand(mBattle, seat);
}

bool Match::GoesOn() {
    Settle(mBattle);
    if (!GetState().AChampionFell()) return true;
    // Stays a draw if both champions have fallen in the same action. Otherwise the loop finds the
    // one still alive and makes that seat the winner.
    int winner = Outcome::kDraw;
    for (const int seat : kSeats) {
        if (GetState().Champion(seat).IsAlive()) {
            winner = seat;
        } else {
            mBattle.events.Add(E_PACKET::JSON_DEAD_CHAMP, {{"champ_id", seat}});
        }
    }
    // The hands are told before Finish, so the end of the game is the last event of the action.
    TellHands();
    Finish(Outcome::kKnockOut, winner);
    return false;
}

void Match::Finish(Outcome::Cause cause, int winner) {
    Enter(Phase::Over);
    mOutcome = Outcome{winner, cause};
    mBattle.events.Add(E_PACKET::SNP_END_OF_GAME, {{"win_guid", winner}, {"win_type", cause}});
}

void Match::TellHands() {
    for (const int seat : kSeats) TellHand(mBattle, seat);
}

void Match::RequireTurn(int seat, Phase phase) const {
    Allow(IsInTurn() && seat == mTurnSeat, "It is not your turn.");
    Allow(mPhase == phase, "That cannot be done now.");
}

Card Match::RequireCard(int seat, int cid) const {
    RequireTurn(seat, Phase::Cards);
    const Card* card = GetState().sides[seat].FindCard(cid);
    Allow(card, "That card is not in your hand.");
    Allow(CanAfford(GetState().Champion(seat), *card), "You cannot pay for that card.");
    // Returns a copy, which stays valid after the hand has changed.
    return *card;
}

}  // namespace rules
