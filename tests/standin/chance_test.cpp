// The stand-in's chance: repeatable by its seed, stream by stream, and never a guide to another player's draws.
#include <gmock/gmock.h>

#include <set>
#include <vector>

#include "platform/core/json.h"
#include "standin/accounts/account.h"
#include "standin/dice.h"
#include "standin/guard/wrong_guesses.h"
#include "standin/match_desk.h"

namespace {

std::vector<uint64_t> Draws(Dice dice, int count = 8) {
    std::vector<uint64_t> draws;
    for (int i = 0; i < count; ++i) draws.push_back(dice.Seed());
    return draws;
}

}  // namespace

TEST(Chance, ASeedRepeatsEachStreamWhateverTheOthersDraw) {
    Chance first(7), second(7), other(8);
    Account ann, bob, annAgain;
    ann.vid = annAgain.vid = "1000001";
    bob.vid = "1000002";
    // The second draws for another account and many matches first: its stream of the first account is still the
    // first's.
    for (int i = 0; i < 50; ++i) second.ForMatch(), second.ForAccount(bob.vid, bob.diceDrawn);
    EXPECT_EQ(Draws(first.ForAccount(ann.vid, ann.diceDrawn)),
              Draws(second.ForAccount(annAgain.vid, annAgain.diceDrawn)));
    EXPECT_EQ(Draws(first.ForMatch()), Draws(Chance(7).ForMatch()));
    EXPECT_NE(Draws(Chance(7).ForMatch()), Draws(other.ForMatch()));

    // Each next dice of a stream is new, and no two streams share one.
    Chance chance(7);
    Account carl, dora;
    carl.vid = "1000001";
    dora.vid = "10000011";
    std::set<std::vector<uint64_t>> seen;
    for (int i = 0; i < 20; ++i) {
        seen.insert(Draws(chance.ForMatch()));
        seen.insert(Draws(chance.ForAccount(carl.vid, carl.diceDrawn)));
        seen.insert(Draws(chance.ForAccount(dora.vid, dora.diceDrawn)));
    }
    EXPECT_EQ(seen.size(), 60U);
}

TEST(Chance, AnAccountsStreamGoesOnWhereItWasAfterARestart) {
    // The account, as the database keeps it, is all that knows how far its stream has come.
    Account ann;
    ann.vid = "1000001";
    std::set<std::vector<uint64_t>> seen;
    for (int start = 0; start < 3; ++start) {
        Chance chance(7);
        for (int draw = 0; draw < 2; ++draw) seen.insert(Draws(chance.ForAccount(ann.vid, ann.diceDrawn)));
    }
    EXPECT_EQ(seen.size(), 6U);
    EXPECT_EQ(FromJson<Account>(ToJson(ann)).diceDrawn, 6);
}

TEST(Chance, WithoutASeedNoTwoStartsDrawAlike) {
    Chance first(std::nullopt), second(std::nullopt);
    EXPECT_NE(Draws(first.ForMatch()), Draws(second.ForMatch()));
}

TEST(SecureChance, DrawsEveryValueBelowTheCountAndKeysDiffer) {
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int value = SecureBelow(10);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 10);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 10U);
    EXPECT_THAT(MakeSecretKey(), testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_NE(MakeSecretKey(), MakeSecretKey());
}

TEST(MatchDesk, AKeyIsThePlayersAloneReplacedByTheirNextAndExpiresUnspent) {
    MatchDesk desk;
    const auto start = std::chrono::steady_clock::now();
    const std::string ann = desk.Issue({.vid = "ann"}, start);
    const std::string bob = desk.Issue({.vid = "bob", .champion = 2}, start);
    EXPECT_EQ(desk.Check(bob, "bob", start)->champion, 2);
    EXPECT_FALSE(desk.Check(bob, "ann", start));

    // Ann's next key replaces her first, but for that of the match in play, which still rejoins it.
    desk.Begin("ann", ann);
    const std::string again = desk.Issue({.vid = "ann"}, start);
    EXPECT_TRUE(desk.Check(ann, "ann", start));
    const std::string third = desk.Issue({.vid = "ann"}, start);
    EXPECT_FALSE(desk.Check(again, "ann", start));
    EXPECT_TRUE(desk.Check(third, "ann", start));
    EXPECT_EQ(desk.UnspentKeys(), 3U);

    desk.Spend(bob);
    EXPECT_FALSE(desk.Check(bob, "bob", start));

    // Unspent keys grow old, and go in the order in which they came with the next key that is issued.
    const auto late = start + MatchDesk::kUnspentKeyLife + std::chrono::seconds(1);
    EXPECT_FALSE(desk.Check(third, "ann", late));
    const std::string carl = desk.Issue({.vid = "carl"}, late);
    EXPECT_EQ(desk.UnspentKeys(), 1U);
    EXPECT_TRUE(desk.Check(carl, "carl", late));
    EXPECT_EQ(desk.RunningKey("ann"), ann);

    // Keys replaced again and again take no more room than those that are kept.
    for (int i = 0; i < 1000; ++i) desk.Issue({.vid = "carl"}, late);
    EXPECT_EQ(desk.UnspentKeys(), 1U);
}

TEST(WrongGuesses, CountOnlyTheAccountsOwnInTheWindow) {
    using std::chrono::milliseconds;
    WrongGuesses guesses;
    const auto start = std::chrono::steady_clock::now();
    const milliseconds window(1000);
    for (int i = 0; i < 3; ++i) guesses.Add("ann", start + milliseconds(100 * i));
    guesses.Add("bob", start + milliseconds(500));
    EXPECT_EQ(guesses.CountOf("ann", start + milliseconds(600), window), 3U);
    EXPECT_EQ(guesses.CountOf("bob", start + milliseconds(600), window), 1U);
    EXPECT_EQ(guesses.CountOf("carl", start + milliseconds(600), window), 0U);
    // A guess as old as the window is forgotten, and so is an account with none left.
    EXPECT_EQ(guesses.CountOf("ann", start + milliseconds(1100), window), 1U);
    EXPECT_EQ(guesses.CountOf("ann", start + milliseconds(1500), window), 0U);
    EXPECT_EQ(guesses.Accounts(), 0U);
}
