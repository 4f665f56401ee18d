/*
 * Checks the rules by which a match takes or refuses what the server sends, on a uMatchPhase
 * alone, without any link. Requests of the game go in by Sent and move the phase on; frames of the
 * server are offered to Take, which says whether they fit and moves on if they do. Hold covers a
 * start that comes too early, Move the board's own steps, and Forget puts the phase back to none.
 * Most rules are rows of a table that one test plays through, and each run has a phase object of
 * its own.
 */
#include "net/socket/match_phase.h"

#include <gmock/gmock.h>

#include <variant>

#include "platform/core/text.h"

namespace {

using enum E_MATCH_PHASE;
using enum E_PACKET;

/// A request that the game sends, or a frame (with an event, one of a batch) that the server sends.
struct Sent {
    E_PACKET request;
};
// The event is set only for a frame that carries one. The last field is the verdict expected at
// this point, so the same frame can be taken once and refused later in a row.
struct Heard {
    E_PACKET frame;
    std::optional<int> event = std::nullopt;
    bool taken = true;
};
using Step = std::variant<Sent, Heard>;

// The start and the end each move the match on. The emote stands for an event that moves nothing
// and is taken only while a match goes on.
constexpr int kStart = ToInt(JSON_GAME_START), kEnd = ToInt(SNP_END_OF_GAME), kEmote = ToInt(JSON_EMOTION);

// The steps run in order on a fresh phase, and the last field is the phase expected once all are
// done.
struct Case {
    const char* name;
    std::vector<Step> steps;
    E_MATCH_PHASE after;
};

// The rows go in order, so a refusal often depends on the step before it. In the row of the early
// start, the ready sent lets the start be taken, which leads to eMP_INTRO; the server's late ready
// is then taken once without moving the phase, and its second copy is refused.
const Case kCases[] = {
    {"APlainMatch",
     {Sent{LNP_MATCHING_RANK}, Heard{SNP_MATCHING_RANK}, Heard{SNP_LOAD_BATTLE}, Sent{LNP_IM_READY},
      Heard{SNP_IM_READY}, Heard{SNP_COMMON_JSON, kStart}, Heard{SNP_COMMON_JSON, kEmote}, Heard{SNP_COMMON_JSON, kEnd},
      Heard{SNP_COMMON_JSON, kEmote}},
     eMP_ENDING},
    {"AStartBeforeTheReadyIsNotTaken",
     {Sent{LNP_MATCHING_RANK}, Heard{SNP_LOAD_BATTLE}, Heard{SNP_COMMON_JSON, kStart, false},
      Heard{SNP_COMMON_JSON, kEmote, false}, Sent{LNP_IM_READY}, Heard{SNP_COMMON_JSON, kStart}},
     eMP_INTRO},
    {"AServerThatStartedEarlyMayTellItsReadyAfterItsStart",
     {Sent{LNP_IM_READY}, Heard{SNP_COMMON_JSON, kStart}, Heard{SNP_IM_READY},
      Heard{SNP_IM_READY, std::nullopt, false}},
     eMP_INTRO},
    {"TheServersReadyIsTakenOnce",
     {Sent{LNP_IM_READY}, Heard{SNP_IM_READY}, Heard{SNP_IM_READY, std::nullopt, false}},
     eMP_READY_SENT},
    {"TheStartAndTheEndAreTakenOnce",
     {Sent{LNP_IM_READY}, Heard{SNP_COMMON_JSON, kStart}, Heard{SNP_COMMON_JSON, kStart, false},
      Heard{SNP_COMMON_JSON, kEnd}, Heard{SNP_COMMON_JSON, kEnd, false}, Heard{SNP_COMMON_JSON, kStart, false}},
     eMP_ENDING},
    {"AMatchMayEndBeforeItHasBegun",
     {Sent{LNP_IM_READY}, Heard{SNP_COMMON_JSON, kEmote, false}, Heard{SNP_COMMON_JSON, kEnd},
      Heard{SNP_COMMON_JSON, kStart, false}},
     eMP_ENDING},
    {"ASecondLoadIsNotTaken",
     {Sent{LNP_MATCHING_TRAINING}, Heard{SNP_LOAD_BATTLE}, Heard{SNP_LOAD_BATTLE, std::nullopt, false}},
     eMP_LOADING},
    {"RejoinInfoIsTakenOnlyAsTheAnswerToARejoinAndOnce",
     {Heard{SNP_RECONN_INFO, std::nullopt, false}, Sent{LNP_MATCHING_RANK}, Heard{SNP_RECONN_INFO, std::nullopt, false},
      Sent{LNP_RECONN_INFO}, Heard{SNP_RECONN_INFO}, Heard{SNP_RECONN_INFO, std::nullopt, false}},
     eMP_PLAYING},
    {"ARejoinedMatchTakesItsTurnsAndItsEndButNoStart",
     {Sent{LNP_RECONN_INFO}, Heard{SNP_RECONN_INFO}, Heard{SNP_COMMON_JSON, kStart, false},
      Heard{SNP_COMMON_JSON, kEmote}, Heard{SNP_COMMON_JSON, kEnd}},
     eMP_ENDING},
    // A queue takes the answer to its own request, and a transfer or a load after any of them.
    {"AQueueTakesOnlyTheAnswerToWhatItAsked",
     {Sent{LNP_MATCHING_RANK}, Heard{SNP_MATCHING_FRIEND_HOST, std::nullopt, false},
      Heard{SNP_MATCHING_FRIEND_GUEST, std::nullopt, false}, Heard{SNP_MATCHING_TRAINING, std::nullopt, false},
      Heard{SNP_MATCHING_RANK}, Heard{SNP_MATCHING_TRANS_CONN}, Heard{SNP_LOAD_BATTLE}},
     eMP_LOADING},
    {"NoEventIsTakenBeforeAMatch",
     {Heard{SNP_COMMON_JSON, kEmote, false}, Heard{SNP_COMMON_JSON, kEnd, false}},
     eMP_NONE},
    // A ping's echo or an error moves nothing, and any phase takes it.
    {"WhatMovesNothingIsAlwaysTaken",
     {Heard{SNP_PING}, Heard{SNP_SERVER_ERROR}, Sent{LNP_IM_READY}, Heard{SNP_PING}, Heard{SNP_READY_TURN}},
     eMP_READY_SENT},
    // A request moves the match on, never back.
    {"ALateRequestMovesNothingBack",
     {Sent{LNP_IM_READY}, Heard{SNP_COMMON_JSON, kStart}, Sent{LNP_IM_READY}, Sent{LNP_MATCHING_RANK},
      Heard{SNP_COMMON_JSON, kStart, false}},
     eMP_INTRO},
};

class MatchPhase : public testing::TestWithParam<Case> {};

TEST_P(MatchPhase, TakesWhatEachPhaseTakesAsOftenAsItTakesIt) {
    uMatchPhase phase;
    int index = 0;
    for (const Step& step : GetParam().steps) {
        // Adds the step's index to a failure message, as all rows run through the same lines.
        SCOPED_TRACE(Format("step {0}", index++));
        if (const auto* sent = std::get_if<Sent>(&step)) {
            phase.Sent(sent->request);
            continue;
        }
        const Heard& heard = std::get<Heard>(step);
        // Takes only asks and must agree with Take, so it goes first: after Take has accepted a
        // start, asking again would give false.
        EXPECT_EQ(phase.Takes(heard.frame, heard.event), heard.taken);
        EXPECT_EQ(phase.Take(heard.frame, heard.event), heard.taken);
    }
    EXPECT_EQ(phase.Current(), GetParam().after);
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Each, MatchPhase, testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(MatchPhaseMoves, TheBoardMovesTheMatchOnOnlyFromItsOwnPhase) {
    uMatchPhase phase;
    // The first argument is the phase the move starts from. The match is in eMP_NONE here, so
    // nothing happens.
    phase.Move(eMP_INTRO, eMP_PLAYING);
    EXPECT_EQ(phase.Current(), eMP_NONE);
    phase.Sent(LNP_IM_READY);
    ASSERT_TRUE(phase.Take(SNP_COMMON_JSON, kStart));
    phase.Move(eMP_INTRO, eMP_PLAYING);
    EXPECT_EQ(phase.Current(), eMP_PLAYING);
    ASSERT_TRUE(phase.Take(SNP_COMMON_JSON, kEnd));
    // After the result even the emote is refused, although it is still taken while the match is
    // ending.
    phase.Move(eMP_ENDING, eMP_RESULT);
    EXPECT_FALSE(phase.Take(SNP_COMMON_JSON, kEmote)) << "the result has nothing to play on";
    phase.Forget();
    EXPECT_EQ(phase.Current(), eMP_NONE);
}

// A start that comes while the match loads is held, with what a begun match takes after it, until the game's ready.
TEST(MatchPhaseHolds, AStartWhileLoadingAndWhatFollowsItUntilTheReady) {
    uMatchPhase phase;
    phase.Sent(LNP_MATCHING_RANK);
    ASSERT_TRUE(phase.Take(SNP_LOAD_BATTLE));
    // While loading, only a start can be the first thing held. What follows it is judged as if the
    // match had begun, so the emote passes any number of times and the end once.
    EXPECT_FALSE(phase.Hold(SNP_COMMON_JSON, kEmote)) << "nothing has begun";
    EXPECT_FALSE(phase.Hold(SNP_COMMON_JSON, kEnd)) << "nothing has begun";
    EXPECT_TRUE(phase.Hold(SNP_COMMON_JSON, kStart));
    EXPECT_TRUE(phase.Holding());
    EXPECT_FALSE(phase.Hold(SNP_COMMON_JSON, kStart)) << "a second start";
    EXPECT_TRUE(phase.Hold(SNP_COMMON_JSON, kEmote));
    EXPECT_TRUE(phase.Hold(SNP_COMMON_JSON, kEmote));
    EXPECT_TRUE(phase.Hold(SNP_COMMON_JSON, kEnd));
    EXPECT_FALSE(phase.Hold(SNP_COMMON_JSON, kEnd)) << "a second end";
    // This frame has no place in a begun match, so it is not held either.
    EXPECT_FALSE(phase.Hold(SNP_LOAD_BATTLE, std::nullopt));
    EXPECT_FALSE(phase.Take(SNP_COMMON_JSON, kStart)) << "held, not taken";
    // Sending the ready ends the holding. The held start counted for nothing in the phase itself,
    // so it has to go through Take now to reach eMP_INTRO.
    phase.Sent(LNP_IM_READY);
    EXPECT_FALSE(phase.Holding());
    EXPECT_FALSE(phase.Hold(SNP_COMMON_JSON, kStart)) << "the ready takes it now";
    EXPECT_TRUE(phase.Take(SNP_COMMON_JSON, kStart));
    EXPECT_EQ(phase.Current(), eMP_INTRO);
}

TEST(MatchPhaseHolds, NothingOverANewMatchOrALostLink) {
    for (const bool lost : {false, true}) {
        uMatchPhase phase;
        phase.Sent(LNP_MATCHING_TRAINING);
        ASSERT_TRUE(phase.Take(SNP_LOAD_BATTLE));
        ASSERT_TRUE(phase.Hold(SNP_COMMON_JSON, kStart));
        // Two ways to drop a held start: the link is lost, or the game asks for a new match.
        if (lost)
            phase.Forget();
        else
            phase.Sent(LNP_MATCHING_RANK);
        EXPECT_FALSE(phase.Holding()) << lost;
        // With the start gone, an event that would have followed it has nothing to wait behind.
        EXPECT_FALSE(phase.Hold(SNP_COMMON_JSON, kEmote)) << lost;
    }
}

}  // namespace
