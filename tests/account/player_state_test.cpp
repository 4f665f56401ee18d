/*
 * Checks the state the player keeps between replies and between logins: preferences, badge marks,
 * tutorials, and what a reset clears. Preferences and marks are stored on the device, so they
 * outlive ClearPlayer, while most of the rest is rebuilt by logging in and loading the lobby.
 * Tutorial progress comes from achievement counts and can be overridden by the skip switch of the
 * tutorial manager.
 */
#include "account/badges/badge.h"
#include "account/records/achieve_info.h"
#include "account/records/reward_box_info.h"
#include "platform/app/preferences.h"
#include "tests/account/player_test.h"
#include "tutorial/tutorial_manager.h"

namespace {

using PlayerState = PlayerTest;

TEST_F(PlayerState, PreferencesHaveTheirDefaultsAndStoredKeys) {
    EXPECT_EQ(sMGRPlayer::GetLangIdx(), -1);
    EXPECT_EQ(sMGRPlayer::GetUseChamp(), 1);
    EXPECT_EQ(sMGRPlayer::GetBGMVolume(), 1);
    EXPECT_TRUE(sMGRPlayer::GetInGameAutoDice());

    // Writes the raw keys past the setters, so a changed spelling would lose stored settings and
    // fail here. The value 2 is also neither 0 nor 1: automatic dice reads it as off, whereas the
    // review and agreement flags read it as set.
    for (const char* key : {"Auto Dice", "Review", "ChampUseDeck_3", "Conditions_1", "FixNumber_1"})
        Preferences::SetInt(key, 2);
    EXPECT_FALSE(sMGRPlayer::GetInGameAutoDice());
    EXPECT_TRUE(sMGRPlayer::GetLeaveReview());
    EXPECT_EQ(sMGRPlayer::GetUseDeck(3), 2);
    EXPECT_TRUE(sMGRPlayer::GetConditions_Agree(1) && !sMGRPlayer::GetConditions_Agree(0));
    // Filled with 9 to prove that digits without a stored value are written as 0 and not left
    // alone.
    int digits[] = {9, 9, 9};
    sMGRPlayer::GetDeviceFixNumber(digits);
    EXPECT_THAT(digits, testing::ElementsAre(0, 2, 0));
}

TEST_F(PlayerState, BadgeMarksBelongToTheLastNickname) {
    // Goes through a whole change of account: clear, log in from that device, load the lobby. The
    // marks are read only after that.
    const auto marksAfterLogin = [this](const char* device) {
        Player().ClearPlayer();
        LogIn(device);
        Run(Player().CoLobbyInfo());
        return Player().GetBadgeCount(BADGE_TYPE::DISPLAY_CHAMPION);
    };
    mStandIn.Arrange(R"({"news":{"unlockedChampions":[3]}})");
    EXPECT_EQ(marksAfterLogin("player"), 1);
    // The same player finds the mark again after the reset, so it was read from the device.
    // Another nickname starts without it.
    EXPECT_EQ(marksAfterLogin("player"), 1);
    EXPECT_EQ(marksAfterLogin("another"), 0);

    Debug::Log("hello");
    EXPECT_TRUE(mLog.Has(Player().NickName() + "] hello"));
}

TEST_F(PlayerState, TheResetForgetsOnlyWhatItNames) {
    Player().Ack_LobbyInfo(R"({"lv":9,"exp":5,"mail_cnt":2,"game_result":{}})");
    Player().CreateTutorialList();
    Player().ClearPlayer();

    EXPECT_EQ(Player().Level(), 1);
    EXPECT_TRUE(Player().NickName().empty() && Player().mTutorialList.empty());
    EXPECT_TRUE(Player().IsEmpty<uVictoryRewardBoxInfo>());
    EXPECT_EQ(Player().GetBadgeCount(BADGE_TYPE::BATTLE_POST), 0);
    // Experience, the game result and the id are left alone by the reset, so callers cannot take
    // ClearPlayer for a completely new player.
    EXPECT_EQ(Player().Exp(), 5);
    EXPECT_TRUE(Player().GameResult() && Player().VID());
}

TEST_F(PlayerState, OnlyANegativeCountFinishesATutorial) {
    // With the switch on, every tutorial would count as finished, as the last lines of this test
    // show.
    sMGRTutorial::Instance()->bSkipTuto = false;
    mStandIn.Arrange(R"({"finishedTutorials":[202]})");
    ASSERT_TRUE(Run(Player().CoRefreshTutorialList()));
    EXPECT_EQ(Player().mTutorialList.size(), 14u);
    EXPECT_TRUE(Player().IsCompleteTutorial(202));
    EXPECT_FALSE(Player().GetGroupTutorialInfo(301));

    const auto battle = Player().GetTutorialInfo(101);
    // Tutorial 101 is tied to achievement 5101. A count of 1 makes it COMPLETE, but it is not
    // finished until the count is negative, and the -1 sent for tid 1 must not be credited to it.
    Player().Ack_TutorialList(R"({"achList":[{"tid":1,"cnt":-1},{"tid":5301,"cnt":-1},{"tid":5101,"cnt":1}]})");
    // The reward names 5101 but the achievement in the reply is tid 1, so 101 stays unfinished.
    Player().Ack_Complete_Tutorial(R"({"rewardTid":5101,"achInfo":{"tid":1,"cnt":-1}})");
    EXPECT_EQ(battle->State(), uAchieveInfo::AchieveState::COMPLETE);
    EXPECT_FALSE(Player().IsCompleteTutorial(101));

    ASSERT_TRUE(Run(Player().CoCompelteTutorial(101)));
    EXPECT_TRUE(Player().IsCompleteTutorial(101));

    EXPECT_FALSE(Player().IsCompleteTutorial(203));
    sMGRTutorial::Instance()->bSkipTuto = true;
    EXPECT_TRUE(Player().IsCompleteTutorial(203));
}

TEST_F(PlayerState, CompletingAnUnknownTutorialEndsAtOnce) {
    bool called = false;
    // The routine is over before Start returns: no request is waited for, yet the callback runs,
    // so a caller that waits for it is not stuck.
    EXPECT_FALSE(Start(Player().CoCompelteTutorial(555, [&] { called = true; })).IsRunning());
    EXPECT_TRUE(called && !IsIndicatorShown());
    EXPECT_TRUE(mLog.Has("Not Found tutorialType : 555"));
}

}  // namespace
