// The matches of the win-rate benchmark, one of each kind: they run to a result with nothing refused or left to run
// out.
#include "tests/support/newcomers_match.h"

using namespace testing;

namespace {

using Mode = NewcomersMatch::Mode;

class Newcomer : public TestWithParam<Mode> {};

TEST_P(Newcomer, PlaysAMatchSimplyToItsResult) {
    const NewcomersMatch::Outcome outcome = NewcomersMatch(1).Play(GetParam());
    ASSERT_TRUE(outcome.winner);
    EXPECT_EQ(outcome.refusals, 0u);
    EXPECT_EQ(outcome.timeOuts, 0) << "the player answered everything in time";
    EXPECT_EQ(outcome.myChampion, 1) << "a new account's first champion";
}

INSTANTIATE_TEST_SUITE_P(Modes, Newcomer, Values(Mode::Training, Mode::Ranked));

}  // namespace
