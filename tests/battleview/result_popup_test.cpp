/*
 * Drives the match result popup through simulated time and taps, then reads what it shows by
 * object path and label text. Show boots the game on its first call, replaces any open popup with
 * one built from a result and the state before the match, and returns 0.7 seconds into its
 * display, so later waits count from there. The popup's callback raises mAnswers, which lets a
 * test tell a page change, leaving it at 0, from a close, making it 1.
 */
#include "battleview/panels/in_game_result_popup.h"
#include "net/records/match_records.h"
#include "tests/support/game_test.h"

namespace {

using enum E_MATCHING_TYPE;

constexpr int kDefeat = 0, kVictory = 1, kDraw = 2;

class ResultPopup : public GameTest {
protected:
    ResultPopup() { OpenBundle("ui/cardillust"); }

    void Show(const GameResultAck& result, int rank = 14, E_MATCHING_TYPE type = eMT_MATCHING_RANK) {
        // Booting waits for the first Show so that a test can write its own tables or set mLevel
        // beforehand.
        if (!mSystem) mSystem = Boot();
        mSystem->ClearPopup();
        Step();
        uInGameSceneValue match;
        match.meMatchingType = type;
        // The state before the match, which the popup compares with the result: a score of 20 here
        // and 35 in the result read as +15 points.
        match.mPlayerInfo = {.mstrNickName = "",
                             .miRankTID = rank,
                             .miChallengerScore = 20,
                             .miLevel = mLevel,
                             .miExp = 280,
                             .miChampSkinTID = 101};
        mAnswers = 0;
        mSystem->CreatePopup<uInGameResultPopup>("prefabUI/Popup/prIngameResult_0731", 1)
            ->Initialize(std::make_shared<GameResultAck>(result), match, [this](E_POPUP_RESULT) { ++mAnswers; });
        StepSeconds(0.7);
    }
    static void Continue() {
        Tap("Continue");
        StepSeconds(0.4);
    }

    Ref<sMGRSystem> mSystem;
    int mLevel = 3, mAnswers = 0;
};

TEST_F(ResultPopup, ARankedVictoryStepsTheEmblemCountsUpAndClosesByItself) {
    Show({.win_result = kVictory,
          .add_rank_point = 1,
          .continue_rank_point = 1,
          .daily_1st_win = true,
          .account_lv = 4,
          .account_exp = 320,
          .account_reward_gem = 10,
          .add_gp = 30});
    EXPECT_TRUE(IsShown("Notes/Streak") && IsShown("Grades/Bronze"));
    // This wait ends 2.0 seconds into the popup and the next at 2.5, so the emblem has to change
    // between the two.
    StepSeconds(1.3);
    EXPECT_TRUE(IsShown("Grades/Bronze"));
    StepSeconds(0.5);
    EXPECT_TRUE(IsShown("Grades/Silver"));
    Shot("result_victory");

    ASSERT_TRUE(StepUntil([] { return IsShown("Reward/Exp"); }, 8));
    EXPECT_FALSE(IsShown("Victory/Title") || IsShown("Exp/LevelUp"));
    // The bar starts from the 280 held before the match, 80.0% at level 3, and ends at the 320 of
    // the result, 20.0% at level 4.
    EXPECT_EQ(TextOf("Exp/On/Label"), "80.0%");
    EXPECT_EQ(TextOf("Gp/On/Label"), "30");
    StepSeconds(3.6);
    EXPECT_EQ(TextOf("Exp/Level"), "Lv.4");
    EXPECT_EQ(TextOf("Exp/On/Label"), "20.0%");
    EXPECT_EQ(TextOf("Gems/Label"), "10");

    ASSERT_TRUE(StepUntil([] { return IsShown("Countdown"); }, 7));
    Shot("result_reward");
    EXPECT_EQ(TextOf("Countdown/Label"), "9");
    // Nothing taps here: the countdown has to run out and answer by itself, exactly once.
    StepSeconds(11);
    EXPECT_EQ(mAnswers, 1);
}

TEST_F(ResultPopup, ADefeatShowsWhatShieldsTheRank) {
    // The score makes the difference at rank 91: with 5 points left there is no shield, with 0 the
    // tier shield appears.
    const struct {
        int rank, score;
        bool star, tier;
    } cases[] = {
        {15, 0, true, false}, {16, 0, false, true}, {17, 0, false, false}, {91, 5, false, false}, {91, 0, false, true}};
    for (const auto& [rank, score, star, tier] : cases) {
        Show({.win_result = kDefeat, .challenger_score = score}, rank);
        EXPECT_EQ(IsShown("StarShield"), star) << rank;
        EXPECT_EQ(IsShown("TierShield"), tier) << rank;
    }
    Shot("result_defeat");
    // The popup of the last case is still open: 20 points before the match, 0 after it.
    EXPECT_EQ(TextOf("Notes/Score/Label"), "-20 points");
}

TEST_F(ResultPopup, AFriendMatchClosesFromItsOutcomeButTrainingGoesOn) {
    Show({.win_result = kDraw}, 14, eMT_MATCHING_FRIEND);
    Shot("result_draw");
    EXPECT_TRUE(IsShown("Draw/Title") && !IsShown("Draw/Emblem"));
    Continue();
    EXPECT_EQ(mAnswers, 1);

    Show({.win_result = kVictory,
          .account_lv = 3,
          .account_exp = 280,
          .daily_exp_limit_apply = true,
          .daily_gp_limit_apply = true},
         14, eMT_MATCHING_TRAINING);
    ASSERT_TRUE(StepUntil([] { return IsShown("Countdown"); }));
    // This tap leaves the countdown for the page that explains the limits, so the popup has not
    // answered yet.
    Continue();
    Shot("result_limits");
    EXPECT_TRUE(IsShown("Gp/Off") && !IsShown("Countdown"));
    EXPECT_EQ(TextOf("Off/Reason"), LocalText("result_desc_08"));
    EXPECT_EQ(mAnswers, 0);
}

TEST_F(ResultPopup, ProgressStopsAtTheLastRankAndLevel) {
    mLevel = 30;
    // 500 points reach far beyond what is left above rank 90, so the emblem has to stop at the top
    // grade.
    Show({.win_result = kVictory, .add_rank_point = 500, .account_lv = 30}, 90);
    StepSeconds(5);
    EXPECT_TRUE(IsShown("Grades/Challenger"));
    Continue();
    EXPECT_EQ(TextOf("Exp/On/Label"), "MAX");
}

TEST_F(ResultPopup, AnUnknownResultWithoutExperiencePerLevelCanStillBeClosed) {
    // Zero experience per level gives the bar nothing to divide by, so its label has to read 0.0%.
    WriteTable("GameValue.txt",
               "tid\tkey\tvalue\n1\taccount_exp_lv_1\t0\n2\taccount_lv_limit\t30\n3\ttime_gamereward\t10\n");
    Show({.win_result = 7, .account_lv = 3, .account_exp = 290});
    EXPECT_TRUE(mLog.Has("unknown win_result"));
    StepSeconds(2);
    EXPECT_EQ(TextOf("NoReward/Exp/On/Label"), "0.0%");
    Continue();
    EXPECT_EQ(mAnswers, 1);
}

TEST_F(ResultPopup, ARankedDrawKeepsTheEmblemAndLeadsToThePageWithoutRewards) {
    Show({.win_result = kDraw, .account_lv = 3, .account_exp = 280});
    EXPECT_TRUE(IsShown("Draw/Title") && IsShown("Draw/Emblem"));
    Continue();
    EXPECT_TRUE(IsShown("NoReward/Exp") && !IsShown("Reward/Exp"));
    EXPECT_EQ(mAnswers, 0);
    Continue();
    EXPECT_EQ(mAnswers, 1);
}

TEST_F(ResultPopup, AChallengerSeesThePointsThatTheVictoryBrought) {
    Show({.win_result = kVictory, .challenger_score = 35, .ranking = 7}, 91);
    EXPECT_TRUE(IsShown("Victory/Notes/Score"));
    EXPECT_EQ(TextOf("Victory/Notes/Score/Label"), "+15 points");
}

}  // namespace
