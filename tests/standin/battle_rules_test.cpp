/*
 * These tests drive a match directly through its rules, without a server, and check that a game
 * fed only the events would reach the same state. Requests go to the match, its new events go to
 * one mirror per seat, and each batch ends with a comparison of both mirrors against the match's
 * own view. The fixture rigs hands, gold, health and dice, and its helpers act for the seat whose
 * turn it is. Reading the state through the fixture plays waiting events first, so a request is
 * checked at the next read at the latest. One parameterised test plays random matches to their
 * end; the others follow single rules with fixed numbers.
 */
#include <gmock/gmock.h>

#include "data/tables/champion_tables.h"
#include "platform/core/files.h"
#include "standin/battle/match_view.h"
#include "standin/battle/rules/opponent.h"
#include "tests/standin/battle_mirror.h"

using namespace rules;
using namespace testing;

namespace {

// Brakka has 44 health, 4 mana and 3 attack.
constexpr int kBrakka = 1;
constexpr int kCleave = 10001010, kWarCry = 10001020, kShoulderCharge = 10001050, kLastBlow = 10001060;
constexpr int kBloodOath = 10001100, kSnare = 10004030, kVenomDart = 10004040, kBribe = 10004130;
constexpr int kGateGuard = 20010010, kLancer = 20010020, kBannerman = 20010030, kSapper = 20010060;
constexpr int kPrickler = 20010080, kElderOak = 20010090, kHen = 20010310, kAcorn = 20020020;
constexpr int kDagger = 50010010, kAxe = 50010030;

// Loaded at the first call and kept until the program exits, which matters because each mirror
// stores a pointer to these tables.
const Tables& GameTables() {
    static const Tables tables(Files::ProgramFolder() + "/cdn/tables");
    return tables;
}

/// A match, and what each of its two games would make of it.
class Table {
public:
    explicit Table(const rules::Setup& setup) : match(GameTables(), setup) {}

    /// Returns the indexes of the new events.
    std::vector<int> Play() {
        std::vector<int> indexes;
        for (const Event& event : match.TakeEvents()) {
            indexes.push_back(static_cast<int>(event.index));
            for (Mirror& game : games) {
                // An event without onlyFor falls back to the mirror's own seat and so reaches
                // both. With onlyFor 1, seat 0 compares 1 with 0 and is passed over.
                if (event.onlyFor.value_or(game.Seat()) == game.Seat()) game.Apply(indexes.back(), event.json);
            }
        }
        // With nothing new there is nothing to check, so reading the view repeatedly costs no
        // further comparison.
        if (indexes.empty()) return indexes;
        // Taken after the whole batch was applied: the mirrors have to agree with the match at the
        // end of a batch, not between two of its events.
        const MatchView view = ViewOf(match);
        for (const Mirror& game : games) {
            game.CheckBatch();
            if (const std::string difference = game.Difference(view); !difference.empty()) {
                throw std::runtime_error(difference);
            }
        }
        return indexes;
    }

    Match match;
    std::array<Mirror, 2> games = {Mirror(GameTables(), 0), Mirror(GameTables(), 1)};
};

class Rules : public Test {
protected:
    /// Two Brakkas with decks of hens. Seat 0 is about to roll.
    void Begin(SeatRig first, SeatRig second = {}, int maxTurn = 30) {
        const Lineup lineup{kBrakka, std::vector(10, kHen)};
        // Seat 0 goes first and there is no mulligan. Replacing the table gives a fresh match, so
        // a test may begin several times.
        table.emplace(rules::Setup{.lineups = {lineup, lineup}, .rig = {0, false, maxTurn, {first, second}}});
        for (const int seat : kSeats) match().Loaded(seat);
        // Plays the opening events now, so that the first Roll returns only what it caused itself.
        table->Play();
    }

    Match& match() { return table->match; }
    int Seat() { return match().TurnSeat(); }
    // The comma runs Play first, so the view returned has already been compared with both mirrors.
    MatchView View() { return table->Play(), ViewOf(match()); }
    SeatView Champion(int seat) { return View().seats[seat]; }

    std::vector<int> Roll(int value) { return match().Roll(Seat(), 0, value), table->Play(); }
    void Summon(int tid, int cell) { match().Summon(Seat(), Cid(tid), cell); }
    void Cast(int tid, Choice choice = {}) { match().Cast(Seat(), Cid(tid), tid, choice); }
    void EndTurn() {
        match().EndTurn(Seat());
        for (const int seat : kSeats) match().ReadyForTurn(seat);
        table->Play();
    }
    void Pass(int roll) { Roll(roll), EndTurn(); }

    // Finding the card reads the view, which plays whatever earlier requests left waiting. A Play
    // after several summons therefore returns the events of the last one only. The loop may refer
    // into the hand because Champion returns by value, and the range keeps that temporary alive.
    int Cid(int tid) {
        for (const CardView& card : Champion(Seat()).hand) {
            if (card.tid == tid) return card.cid;
        }
        throw std::runtime_error("not in the hand");
    }

    // Empty until Begin, which has to come before any other helper, since they all dereference it.
    std::optional<Table> table;
};

// Compares only these four fields; a minion's id and flags are left to the tests that need them.
auto IsMinion(int tid, int owner, int attack, int health) {
    return AllOf(Field("tid", &UnitView::tid, tid), Field("owner", &UnitView::owner, owner),
                 Field("attack", &UnitView::attack, attack), Field("health", &UnitView::health, health));
}

class AutomaticMatches : public TestWithParam<int> {};
constexpr int kMatchesEach = 125;

}  // namespace

TEST_P(AutomaticMatches, EndWithNothingThatTheGameCannotFollowAndShowEveryEvent) {
    std::set<int> seen;
    std::array<int, 2> wins = {};
    // Parameter 0 plays seeds 0 to 124 and parameter 7 seeds 875 to 999, so no seed is played
    // twice and a failing one can be repeated alone.
    for (int seed = GetParam() * kMatchesEach; seed < (GetParam() + 1) * kMatchesEach; ++seed) {
        SCOPED_TRACE(seed);
        Dice dice(seed);
        const auto draft = [&] { return DraftLineup(GameTables(), dice, 1 + dice.Below(4), E_CARD_GRADE::e_LEGEND); };
        // The braces evaluate left to right: both drafts draw from the dice before the match takes
        // its seed, which keeps a seed's match the same from run to run.
        Table table({.lineups = {draft(), draft()}, .training = seed % 4 == 0, .seed = dice.Seed()});
        for (int moves = 0; table.match.GetPhase() != Phase::Over; ++moves) {
            // Turns a match that never ends into a failure instead of a hang.
            ASSERT_LT(moves, 1000);
            PlayOneMove(table.match, table.match.WaitsFor(0) ? 0 : 1, dice);
            ASSERT_NO_THROW(table.Play());
        }
        for (const Side& side : table.match.GetState().sides) EXPECT_EQ(side.pile.size() + side.hand.size(), 10u);
        if (const int winner = table.match.GetOutcome()->winner; winner != Outcome::kDraw) ++wins[winner];
        seen.merge(table.games[0].seen);
    }
    // The set is sorted and the match is exact, so both a missing event and a new one fail. Each
    // group of 125 matches must show them all to seat 0's mirror, the only one collected.
    EXPECT_THAT(
        seen, ElementsAre(33, 35, 36, 37, 43, 50, 51, 52, 54, 57, 60, 62, 63, 64, 71, 72, 74, 75, 85, 86, 95, 100, 106,
                          107, 108, 111, 112, 115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 150, 402));
    // 125 / 3 is 41 in whole numbers, so each seat needs at least 42 wins; draws count for
    // neither.
    EXPECT_THAT(wins, Each(Gt(kMatchesEach / 3)));
}

INSTANTIATE_TEST_SUITE_P(Seeds, AutomaticMatches, Range(0, 8));

TEST_F(Rules, TauntCutsAWalkShortAndPassingAPricklerHurts) {
    Begin({.hand = {kGateGuard, kPrickler}, .gold = 3});
    Roll(1);
    Summon(kPrickler, 9);
    Summon(kGateGuard, 8);
    EndTurn();

    // 63 is listed twice and so must occur at least twice. Seat 1 passes the prickler on cell 9
    // before the guard stops it on cell 8, short of its six steps.
    EXPECT_THAT(Roll(6), IsSupersetOf({63, 111, 117, 112, 63, 100, 52}));
    EXPECT_EQ(Champion(1).cell, 8);
    EXPECT_EQ(Champion(1).health, 44 - 1 - 2);
    EXPECT_THAT(View().minions, ElementsAre(IsMinion(kPrickler, 0, 2, 5), IsMinion(kGateGuard, 0, 2, 5 - 3)));
    EndTurn();
    EXPECT_EQ(Champion(0).gold, 3 + 2);
}

TEST_F(Rules, TheShopInterruptsALapAndStoppingOnItRollsAgain) {
    Begin({.gold = 10});
    // Passes alternate between the seats: seat 0 takes 6 and 3 steps, seat 1 takes 2 and 2.
    Pass(6), Pass(2), Pass(3), Pass(2);
    EXPECT_THAT(Roll(3), AllOf(Contains(95), Not(Contains(52))));
    EXPECT_EQ(Champion(0).gold, 10 + 3 * 3 + 3);

    // Purchases and sales that cannot be made do not throw. Of the eight requests only three
    // change anything: an axe for 12, a dagger for 4, and the dagger sold again for 2, which
    // leaves 22 - 12 - 4 + 2 = 8 gold.
    for (const int tid : {kAxe, kAxe, kDagger, 50010020, 7}) match().Buy(0, tid);  // The sword is too dear by now.
    match().Sell(0, kDagger);
    match().Sell(0, 0);
    match().Buy(1, kDagger);
    EXPECT_THAT(table->Play(), Contains(85).Times(8));
    EXPECT_THAT(Champion(0).items, ElementsAre(kAxe, 0, 0, 0));
    EXPECT_THAT(Champion(1).items, Each(0));
    EXPECT_EQ(Champion(0).gold, 22 - 12 - 4 + 2);
    EXPECT_EQ(Champion(0).attack, 6);
    EXPECT_EQ(Champion(0).health, 47);
    match().CloseShop(0);
    // The twelve steps, 6 + 3 + 3, are finished only once the shop is closed.
    EXPECT_EQ(Champion(0).cell, 1);

    EndTurn(), Pass(4), Pass(1);
    Roll(3);
    match().CloseShop(1);
    EXPECT_THAT(table->Play(), IsSupersetOf({64, 60}));
    EXPECT_EQ(View().phase, "dice");
}

TEST_F(Rules, TheAutomaticPlayerShopsOnTheShareOfItsStopsThatItsCraftAllows) {
    constexpr int kStops = 40;
    struct Case {
        int percent, least, most;
    };
    // Half of 40 stops may come out anywhere from 10 to 30, while 0 and 100 percent must be exact.
    // The walk is the same each time; only the automatic player's dice differ.
    for (const Case craft : {Case{0, 0, 0}, Case{50, kStops / 4, kStops * 3 / 4}, Case{100, kStops, kStops}}) {
        int bought = 0;
        for (int seed = 0; seed < kStops; ++seed) {
            Begin({.gold = 10});
            Pass(6), Pass(2), Pass(3), Pass(2), Roll(3);
            ASSERT_EQ(View().phase, "shop");
            Dice dice(seed);
            PlayOneMove(match(), 0, dice, false, {.shopPercent = craft.percent});
            bought += Champion(0).items[0] != 0;
        }
        EXPECT_THAT(bought, AllOf(Ge(craft.least), Le(craft.most))) << craft.percent << "%";
    }
}

TEST_F(Rules, AurasAndTribesComeAndGoWithTheirMinions) {
    Begin({.hand = {kGateGuard, kLancer, kBannerman}, .gold = 9}, {.hand = {kBribe}, .gold = 2});
    Roll(1);
    Summon(kGateGuard, 2);
    Summon(kLancer, 0);
    Summon(kBannerman, 8);
    EXPECT_THAT(table->Play(), Contains(150).Times(1));
    EXPECT_THAT(View().minions,
                ElementsAre(IsMinion(kGateGuard, 0, 3, 7), IsMinion(kLancer, 0, 6, 6), IsMinion(kBannerman, 0, 4, 8)));
    EndTurn();

    Roll(2);
    // Index 2 is the bannerman, summoned last. Once it changes sides, all three fall back to their
    // plain values, such as the lancer from 6/6 to 4/4.
    Cast(kBribe, {Choice::kMinion, View().minions[2].id});
    EXPECT_THAT(View().minions,
                ElementsAre(IsMinion(kGateGuard, 0, 2, 5), IsMinion(kLancer, 0, 4, 4), IsMinion(kBannerman, 1, 3, 6)));
    EXPECT_EQ(Champion(1).gold, 0);
}

TEST_F(Rules, ASapperFightsToTheEndAndAnOakLeavesAnAcorn) {
    Begin({.hand = {kLancer, kElderOak}, .gold = 7}, {.hand = {kSapper, kLastBlow}, .gold = 1});
    Roll(1);
    Summon(kLancer, 8);
    Summon(kElderOak, 9);
    EndTurn();

    Roll(5);
    Summon(kSapper, 8);  // The lancer's shield takes its only blow.
    EXPECT_THAT(View().minions, ElementsAre(IsMinion(kLancer, 0, 4, 4), IsMinion(kElderOak, 0, 3, 6)));
    // The shield is spent, which is why the lancer still has its full 4 health.
    EXPECT_EQ(View().minions[0].flags, 0);
    Cast(kLastBlow, {Choice::kMinion, View().minions[1].id});
    EXPECT_THAT(View().minions, ElementsAre(_, IsMinion(kAcorn, 0, 1, 2)));
    EXPECT_EQ(Champion(0).gold, 1);
    EXPECT_EQ(Champion(1).gold, 1);
}

TEST_F(Rules, BuffsLastTheirBearersTurns) {
    Begin({.hand = {kWarCry}}, {.hand = {kVenomDart}});
    Roll(2);
    Cast(kWarCry);
    EndTurn();
    Roll(2);
    Cast(kVenomDart, {Choice::kChampion, 0});
    EndTurn();

    std::vector<std::pair<int, int>> attackAndHealth;
    // Each reading falls at the start of a turn of seat 0, and two passes lead to the next. The
    // cry's 2 extra attack show in the first two readings, and the poison has taken 2 more health
    // by each of the first three: 42, 40, 38.
    for (int round = 0; round < 4; ++round) {
        attackAndHealth.emplace_back(Champion(0).attack, Champion(0).health);
        if (round < 3) Pass(1), Pass(1);
    }
    EXPECT_THAT(attackAndHealth, ElementsAre(Pair(5, 42), Pair(5, 40), Pair(3, 38), Pair(3, 38)));
}

TEST_F(Rules, ATrapSpringsOnAWalkButNotOnAPushAndCanEndTheMatch) {
    Begin({.hand = {kSnare, kShoulderCharge}}, {.health = 9});
    Roll(1);
    Cast(kSnare, {Choice::kCell, 9});
    EndTurn();
    Pass(4);
    Roll(4);
    Cast(kShoulderCharge, {Choice::kChampion, 1});
    EXPECT_EQ(Champion(1).cell, 9);
    // The charge takes 3 of 9. Had the trap on cell 9 sprung as well, at most 3 would be left, for
    // it takes at least 6 in the match below.
    EXPECT_EQ(Champion(1).health, 6);

    Begin({.hand = {kSnare}}, {.health = 6});
    Roll(1);
    Cast(kSnare, {Choice::kCell, 9});
    EndTurn();
    EXPECT_THAT(Roll(2), AllOf(IsSupersetOf({74, 117, 75, 107, 33}), Not(Contains(52))));
    EXPECT_EQ(View().winner, 0);
}

TEST_F(Rules, AHealthCostNeverKillsAndTheHigherHealthWinsInTheEnd) {
    // The limit counts the turns of both seats together, so 2 means one turn each.
    Begin({.hand = {kBloodOath}, .health = 2}, {}, 2);
    Roll(2);
    Cast(kBloodOath);
    EXPECT_EQ(Champion(0).health, 1);
    EXPECT_THAT(Champion(0).hand, SizeIs(3));
    EndTurn(), Pass(2);
    EXPECT_EQ(View().winner, 1);

    Begin({}, {}, 2);
    Pass(2), Pass(2);
    EXPECT_EQ(View().winner, Outcome::kDraw);
}

TEST_F(Rules, AnIllegalRequestChangesNothing) {
    Begin({.hand = {kHen, kElderOak, kCleave, kSnare}});
    EXPECT_THROW(Summon(kHen, 0), IllegalMove);
    EXPECT_THROW(match().Roll(0, 3), IllegalMove);
    Roll(1);
    Summon(kHen, 1);

    const std::string before = ToJson(View());
    const int hen = View().minions[0].id;
    // The requests are functions so that each runs inside its own check. A card missing from the
    // hand throws a plain runtime_error, which would fail the test rather than pass for a refusal.
    const std::function<void()> requests[] = {
        [&] { match().Roll(0, 1); },
        [&] { match().EndTurn(1); },
        [&] { match().CloseShop(0); },
        [&] { match().Mulligan(0, {}); },
        [&] { match().Summon(0, Champion(1).hand[0].cid, 0); },
        [&] { match().Summon(1, Champion(1).hand[0].cid, 0); },
        [&] { Summon(kHen, 1); },
        [&] { Summon(kHen, 3); },
        [&] { Summon(kHen, -1); },
        [&] { Summon(kElderOak, 0); },
        [&] { Summon(kCleave, 0); },
        [&] { Cast(kHen); },
        [&] { Cast(kCleave, {Choice::kMinion, hen}); },
        [&] { Cast(kCleave, {Choice::kChampion, 1}); },
        [&] { Cast(kSnare, {Choice::kCell, 1000}); },
        [&] { match().Cast(0, Cid(kSnare), kWarCry, {}); },
        [&] { match().DrawChosenCard(0, 7); },
    };
    for (const auto& request : requests) {
        // The difference of the addresses is the request's place in the array, which names the
        // failing one.
        SCOPED_TRACE(&request - requests);
        EXPECT_THROW(request(), IllegalMove);
        EXPECT_THAT(table->Play(), IsEmpty());
        EXPECT_EQ(ToJson(View()), before);
    }
}

TEST_F(Rules, ATimeOutFinishesTheTurnWithoutOpeningAPanel) {
    Begin({.dice = {6, 6}});
    Pass(6), Pass(2);
    match().TimeOut();
    EXPECT_THAT(table->Play(), AllOf(IsSupersetOf({66, 62, 63, 63, 54}), Each(Not(AnyOf(52, 60, 95)))));
    // The rigged 6 makes twelve steps with the first roll, the same walk that meets the shop in
    // the lap test, yet here it ends on cell 1 without waiting for anyone.
    EXPECT_EQ(Champion(0).cell, 1);
}

TEST(Mulligan, ATimeOutExchangesTheCardsLastMarked) {
    const Lineup lineup{kBrakka, std::vector(10, kHen)};
    Table table({.lineups = {lineup, lineup},
                 .rig = {.firstSeat = 1, .seats = {{{.hand = {kCleave, kWarCry}, .draws = {kLancer}}}}}});
    // Neither seat has reported that it loaded; this time-out ends that wait, and the later one
    // ends the mulligan.
    table.match.TimeOut();
    const std::vector<CardView> hand = ViewOf(table.match).seats[0].hand;
    EXPECT_THROW(table.match.Mulligan(0, {hand[0].cid, hand[0].cid}), IllegalMove);
    table.match.MarkForMulligan(0, {hand[0].cid, hand[1].cid});
    // Replaces the earlier marks instead of adding to them, so only the war cry is exchanged, for
    // the lancer rigged as the next draw, and the cleave stays.
    table.match.MarkForMulligan(0, {hand[1].cid});
    table.match.TimeOut();

    EXPECT_THAT(table.Play(), AllOf(Contains(43).Times(2), Contains(50).Times(1)));
    EXPECT_THAT(table.games[0].Hand(),
                ElementsAre(Field(&Mirror::Card::tid, kCleave), Field(&Mirror::Card::tid, kLancer)));
}
