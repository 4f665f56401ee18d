#include "standin/accounts/account.h"
#include "tests/support/lobby_journey.h"

namespace {

constexpr int kDay = 86400;
/// A minute past noon on 3 February.
constexpr int64_t kNoon = 1'801'656'060;

class Records : public LobbyJourney {
protected:
    Records() { mStandIn.SetClock(kNoon); }

    void Shot(std::string_view name) {
        mGame.Step(30);
        mGame.Shot(name);
    }
    // Takes a fresh view on each call, so counts before and after a tap can be compared.
    int CountTouchable(std::string_view pathEnd) {
        return static_cast<int>(std::ranges::count_if(
            mGame.Look().items, [&](const View::Item& item) { return item.touch && item.path.ends_with(pathEnd); }));
    }
    void WaitGone(std::string_view text) {
        mGame.WaitUntil([&](const View& view) { return !view.Shows(text); });
    }
    void TakeRewardList() { mGame.Tap("prPopup_RandomReward/Body/Ok"); }
    void TakeCards() {
        mGame.Tap("OpenAll");
        mGame.Tap("Buttons/Close");
    }
    void CloseWindow(const std::string& window) {
        mGame.Tap(window + "/Window/Close");
        mGame.Step(40);
    }
};

TEST_F(Records, AQuestIsSwappedAndAQuestAnAchievementAndALevelStepAreClaimed) {
    // With 95 exp to start from, the one claimed quest is enough to reach level 2, which the level
    // step below depends on.
    EnterLobby(
        R"({"gp":0,"exp":95,"matches":3,"wins":1,"claimedAchievements":[1061,1062,1063,1051,1052],"today":{"quests":[
        {"tid":2001,"cnt":3,"slotId":0},{"tid":2004,"cnt":5,"slotId":1,"special":1},{"tid":2002,"cnt":1,"slotId":2}]}})");
    OpenWindow("Menu/Quests");
    Shot("quests");
    EXPECT_EQ(CountTouchable("/Swap"), 2) << "a finished quest cannot be swapped";
    mGame.Tap("prDailyQuestSlot/Swap");
    WaitGone("Use 8 skill cards");
    // One swap uses up the chance for the other quest too: two buttons before, none after.
    EXPECT_EQ(CountTouchable("/Swap"), 0);

    mGame.Tap("Normal/Complete");
    TakeRewardList();
    mGame.WaitShown("LevelUp/Level");
    EXPECT_EQ(mGame.Look().TextOf("LevelUp/Level"), "Lv.2");
    Shot("level_up");
    mGame.Tap("LevelUp/Ok");
    mGame.WaitShown("Normal/Close");
    Shot("quests_claimed");
    CloseWindow("prDailyQuest");

    OpenWindow("Menu/Achievements");
    mGame.WaitText("1 / 2");
    Shot("achievements");
    mGame.Tap("prAchievementSlot/Claim");
    TakeRewardList();
    mGame.WaitText("3 / 20");
    mGame.Step(20);
    mGame.Drag({640, 600}, {640, 200});
    mGame.WaitShown("prAchievementSlot/Taken");
    Shot("achievements_end");
    CloseWindow("prAchievement");

    OpenWindow("Player/LevelRewards");
    mGame.WaitText("Claim Lv.2");
    mGame.Tap("Step/Contents/Touch");
    mGame.WaitShown("Contents/List");
    Shot("level_chart");
    // The first tap opened the list for the shot; the same spot is tapped again before claiming.
    mGame.Tap("Step/Contents/Touch");
    mGame.Tap("Step/Claim");
    TakeRewardList();
    mGame.WaitShown("Small/Taken");
    // The account began with no GP, so the quest, the achievement and the level step must add up
    // to exactly 400.
    EXPECT_EQ(mStandIn.ReadAccount().gp, 100 + 100 + 200);
}

TEST_F(Records, ASeasonEndsAndItsResultRankingAndMailAreSeen) {
    SignIn();
    // Both mails expire after the clock's move to 1804075260, the first with about ten days to
    // spare, so neither is lost when the season turns.
    mStandIn.Arrange(
        R"({"nick":"Ilse","gp":0,"gem":0,"rankPoint":91,"challengerScore":575,"wins":140,"mailsSent":2,"mailbox":[
        {"mail":{"id":1,"senderType":1,"itemType":1,"itemCnt":300},"expiresAt":1805000000},
        {"mail":{"id":2,"senderType":3,"memo":"101","itemType":2,"itemCnt":50},"expiresAt":1806000000}]})");
    mStandIn.AdvanceClock(28 * kDay);
    WaitForLobby(mGame);
    mGame.WaitText("Your final rank in season 2");
    Shot("season_ended");
    mGame.Tap("Ended/Next");
    mGame.WaitText("Your rewards for season 2");
    Shot("season_rewards");
    mGame.Tap("Rewards/Next");
    mGame.WaitText("Your starting rank in season 3");
    Shot("season_start");
    mGame.Tap("Start/Next");

    OpenWindow("Menu/Ranking");
    // The moved clock reads 12:01 on 3 March; midnight after 31 March is 28 days, 11 hours and 59
    // minutes away, and the minutes are dropped.
    mGame.WaitText("Ends in 28d 11h");
    EXPECT_EQ(mGame.Look().TextOf("Own/Score"), "-");
    Shot("ranking");
    mGame.Tap("Ranking/Previous");
    mGame.WaitText("Season 2");
    EXPECT_EQ(mGame.Look().TextOf("Own/Rate"), "2");
    mGame.Tap("Lines/prRankInfoSlot");
    // The number belongs to the tapped line, not to the player, whose account has 140 wins.
    mGame.WaitText("231 wins");
    Shot("ranking_previous");
    mGame.Tap("Tooltip/Outside");
    mGame.Tap("Tabs/Prizes/Button");
    mGame.WaitText("Rewards of season 3");
    Shot("ranking_rewards");
    mGame.Drag({640, 620}, {640, 250});
    mGame.WaitShown("Root/Mine");
    Shot("ranking_rewards_end");
    CloseWindow("prRankInfo");

    mGame.WaitShown("Corner/Mail/Badge/prBadge2");
    OpenWindow("Corner/Mail");
    mGame.WaitText("Your reward for season 2");
    Shot("mail");
    // A claimed mail leaves the list, so the first slot is tapped each time. The toast must go
    // before the next tap.
    for (const char* toast : {"You received 300 GP.", "You received 50 GEM."}) {
        mGame.Tap("prPostSlot/Root");
        mGame.WaitText(toast);
        WaitGone(toast);
    }
    // The season's mail is the third and holds cards, so it ends in a box to open and not in a
    // toast.
    mGame.Tap("prPostSlot/Root");
    TakeCards();
    mGame.WaitText("Your mailbox is empty.");
    Shot("mail_empty");
    // Try returns false when the badge does not appear, so its absence can be checked without
    // failing the journey.
    EXPECT_FALSE(mGame.Try("wait", "shown", "Corner/Mail/Badge/prBadge2", "seconds", 0.1));
    const Account account = mStandIn.ReadAccount();
    EXPECT_EQ(account.gp, 300 + 6000);
    EXPECT_EQ(account.gem, 50 + 350);
    EXPECT_EQ(account.rankPoint, 30);
}

}  // namespace
