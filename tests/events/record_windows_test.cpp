/*
 * Tests the windows that show a player's records: achievements, level rewards, ranking, season
 * result and mail. Most replies that matter are put in place first, then the window is opened or
 * its click handlers are called directly, and finally its labels, badges and the number of
 * requests are checked. Drain makes sure that replies have arrived before anything is read. The
 * lists reuse their cells, so a record's cell is found by index through PartOf.
 */
#include "account/badge_types.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/recycling_grid.h"
#include "standin/refusal.h"
#include "tests/support/lobby_test.h"

namespace {

using testing::ElementsAre;

constexpr int kRefused = static_cast<int>(ReturnCode::NotAvailable);

class RecordWindows : public LobbyTest {
protected:
    // Wraps the data in a successful reply, after clearing what was set up before.
    void Serve(const std::string& request, const std::string& data) {
        mStandIn.ClearFaults();
        mStandIn.Serve(request, R"({"retCode":0,"data":)" + data + "}");
    }
    size_t Requests(std::string_view name) { return mStandIn.Requests(name).size(); }
    /// Requests are answered in order, so this also waits for those that show no indicator.
    static void Drain() {
        Finish(Web()->request_CARD_LIST());
        Settle();
    }
    /// The part at `path` of the cell that shows a record; null when that is out of view.
    template <class Cell>
    static Ref<SceneObject> PartOf(const Ref<SceneObject>& window, int index, std::string_view path) {
        // A reused cell's place among its siblings says nothing about its record, hence the
        // comparison by Index(). Callers that use the result unchecked rely on the record being in
        // view.
        for (const auto& cell : window->GetComponentsInChildren<Cell>()) {
            if (cell->Index() == index) return cell->Object()->Find(path);
        }
        return nullptr;
    }
};

TEST_F(RecordWindows, AchievementsAreKeptBrieflyAndARefusedClaimLeavesNothingBehind) {
    EnterLobby(R"({"matches":3})");
    OpenWindow("Menu/Achievements");
    const auto window = Find<uAchievement>();
    // Right after opening, the tab is filled from the list just received. After 300 frames that
    // list is too old and is requested again, which makes 2.
    window->SelectTab(0);
    EXPECT_TRUE(IsShown("prAchievementSlot/Claim"));
    Step(5 * 60);
    window->SelectTab(0);
    Settle();
    EXPECT_EQ(Requests("AchieveListReq"), 2);

    // The window's claim is refused, then the same reward is claimed past the window. If the
    // window still waited for its own claim, it would take this reply and open the reward popup.
    mStandIn.Order({.on = "AchieveRewardReq", .retCode = kRefused});
    window->ReciveReward(1011);
    Settle();
    PressOk();
    Finish(Web()->request_ACHIEVE_REWARD(1011));
    EXPECT_FALSE(IsShown("prPopup_RandomReward")) << "another screen's claim is not this window's";

    mStandIn.Arrange(R"({"wins":2})");
    window->ReciveReward(1021);
    Settle();
    EXPECT_TRUE(IsShown("prPopup_RandomReward"));
    // The popup has used up the contents; left behind, they could turn up in a later one.
    EXPECT_FALSE(Player()->mProductContents);
}

TEST_F(RecordWindows, TheChartGivesTheLobbyBackOnAnErrorAndScrollsToTheLastStepReached) {
    EnterLobby();
    mStandIn.Order({.on = "AchieveListLevelUpReq", .retCode = kRefused});
    OpenWindow("Player/LevelRewards");
    PressOk();
    Settle();
    EXPECT_TRUE(IsShown("prBattlePanel") && !IsShown("prRewardChart"));

    // A count of -1 marks a step already taken; the others carry the level reached, 11.
    Serve("AchieveListLevelUpReq", R"({"achList":[{"tid":4005,"cnt":-1},{"tid":4007,"cnt":11},{"tid":4010,"cnt":11},
                                                  {"tid":4013,"cnt":11},{"tid":4016,"cnt":11}]})");
    OpenWindow("Player/LevelRewards");
    Shot("level_chart_scrolled");
    const auto part = [](int cell, std::string_view path) {
        return PartOf<uRewardChartSlot>(Find<uRewardChartUI>()->Object(), cell, path);
    };
    // The chart has scrolled on, so no cell holds the first record any more.
    EXPECT_FALSE(part(0, "Start"));
    EXPECT_TRUE(part(4, "Step/Large/Taken")->IsActiveSelf());
    EXPECT_FALSE(part(5, "Step/Small/Effect")->IsActiveSelf());
    EXPECT_TRUE(part(6, "Step/Large/Effect")->IsActiveSelf());
    EXPECT_TRUE(part(7, "Step/Current")->IsActiveSelf());
    // Level 11 lies in the step from 10 to 13: (11 - 10) / (13 - 10) = 1/3.
    EXPECT_NEAR(part(7, "Step/Bar")->GetComponent<ProgressBar>()->Value(), 1 / 3.f, 1e-5);

    Find<uRewardChartUI>()->Object()->GetComponentInChildren<uRewardChartSlot>()->Toggle_Box();
    Find<uRewardChartUI>()->HideTooltip();
    EXPECT_FALSE(IsShown("Step/Contents/List"));
}

TEST_F(RecordWindows, TheChartsPreviewScrollsToTheSixthCellAndRaisesEveryGaugeByTwo) {
    EnterLobby();
    Serve("AchieveListLevelUpReq", R"({"achList":[{"tid":4005,"cnt":-1},{"tid":4007,"cnt":11}]})");
    OpenWindow("Player/LevelRewards");
    const auto window = Find<uRewardChartUI>();
    ASSERT_TRUE(CallHandler(*window, "TestSpingPanel"));
    // The scroll takes time, and the sixth cell must be in view before its parts can be found.
    StepSeconds(1);
    // Three calls of two levels each make 6, whatever level the reply gave. The bar then stands at
    // (6 - 5) / (7 - 5) = 0.5.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(CallHandler(*window, "TestGauge"));
    // Level 6 lies in the sixth cell's step, from level 5 to level 7.
    const auto current = PartOf<uRewardChartSlot>(window->Object(), 5, "Step/Current");
    ASSERT_TRUE(current);
    EXPECT_TRUE(current->IsActiveSelf());
    EXPECT_EQ(current->GetComponent<Label>()->Text(), "Lv.6");
    EXPECT_NEAR(PartOf<uRewardChartSlot>(window->Object(), 5, "Step/Bar")->GetComponent<ProgressBar>()->Value(), 0.5,
                1e-5);
    // The level label belongs to one cell, so the neighbour must not show it as well.
    EXPECT_FALSE(PartOf<uRewardChartSlot>(window->Object(), 6, "Step/Current")->IsActiveSelf());
}

TEST_F(RecordWindows, EachSeasonGetsItsOwnReplyAndTheLastIsAskedForOnce) {
    EnterLobby(R"({"rankPoint":91,"challengerScore":430,"challengerPlace":7})");
    sMGRSystem::Instance()->AllClosePopup();
    Settle();
    OpenWindow("Menu/Ranking");
    Drain();
    const auto window = Find<uRankInfoUI>();
    // The first click comes while the list from opening is still fresh and sends nothing. After
    // 600 frames the second click asks again, and the two clicks on the last season share one
    // request: 3 in all.
    window->OnClick_CurrentSeason();
    Step(10 * 60);
    window->OnClick_CurrentSeason();
    window->OnClick_PrevSeason();
    window->OnClick_PrevSeason();
    // No frame passes between the clicks, so the replies for both seasons arrive while the last
    // season is on view. The current season's reply must not fill it, which is why the rate reads
    // "-" until the player switches back.
    Drain();
    EXPECT_EQ(Requests("RankingListReq"), 3);
    EXPECT_EQ(TextOf("Own/Rate"), "-");
    window->OnClick_CurrentSeason();
    EXPECT_EQ(TextOf("Own/Rate"), "7");
    EXPECT_EQ(TextOf("Own/Score"), "430");

    window->OnClick_Tab(1);
    std::vector<int> marked;
    for (int row = 0; row < 4; ++row) {
        if (PartOf<uSeasonRewardSlot>(window->Object(), row, "Root/Mine")->IsActiveSelf()) marked.push_back(row);
    }
    EXPECT_THAT(marked, ElementsAre(1));

    Tap("Body/Share");
    // Drain waits for requests sent before its own, so the tap first gets a few frames to send the
    // one for sharing.
    Step(5);
    Drain();
    EXPECT_TRUE(IsTextShown(LocalText("Info_reward_message_02", LocalText("box_share"))));
    EXPECT_FALSE(IsShown("Share/Gift"));
}

// A status of 0 or below is answered with a message and no request. With 5 the server is asked
// once, and the second press repeats the message from what is already known.
TEST_F(RecordWindows, WithoutALastSeasonItsButtonOnlySaysSo) {
    EnterLobby();
    OpenWindow("Menu/Ranking");
    const std::pair<int, const char*> cases[] = {
        {-1, "popup_season_help_02"}, {0, "popup_season_help"}, {5, "popup_season_help_02"}};
    for (const auto& [status, key] : cases) {
        // Earlier requests are finished first, so that none of them picks up the new reply. The
        // 660 frames then make the window's list old enough to be requested again.
        Drain();
        Serve("RankingListReq", Format(R"({{"prevStatus":{0},"myRanking":{{"curRank":9999}}}})", status));
        Step(11 * 60);
        Find<uRankInfoUI>()->OnClick_CurrentSeason();
        Drain();
        // From here on, requests can come from the last-season button alone.
        mStandIn.ForgetRequests();
        for (int press = 0; press < 2; ++press) {
            Find<uRankInfoUI>()->OnClick_PrevSeason();
            Drain();
            EXPECT_TRUE(IsTextShown(LocalText(key))) << status;
        }
        EXPECT_EQ(Requests("RankingListReq"), status > 0 ? 1 : 0);
        EXPECT_TRUE(IsShown("Ranking/Empty") && IsShown("Ranking/Previous"));
    }
}

TEST_F(RecordWindows, TheSeasonResultAddsStarsAfterTheBoxAndSkipsMissingRows) {
    EnterLobby();
    const auto popup =
        sMGRSystem::Instance()->CreatePopup<uSeasonResultPopup>("prefabUI/Popup/prPopup_SeasonResult", 1);
    // Box, stars and expected cells. Box 209 fills three and stars add a fourth; box 9999 has no
    // row, so nothing is shown, not even its stars.
    const std::array<int, 3> cases[] = {{209, 150, 4}, {209, 0, 3}, {9999, 150, 0}};
    for (const auto& [box, stars, cells] : cases) {
        popup->ShowSeasonResult(1, box, 2, 9999, 0, 0, stars, 0);
        EXPECT_FALSE(IsShown("Ended/Grade"));
        popup->OnClick_Next();
        // The popup is reused, so slots filled by an earlier case must be hidden again. Looking at
        // five also catches one too many.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(IsShown(Format("Rewards/Row/Slot{0}", i)), i < cells) << box;
    }
}

TEST_F(RecordWindows, MailsAreTitledByTheirSenderAndStayListedWhenTheyExpire) {
    EnterLobby();
    // The memo is read according to the sender type: "2,9" gives season 2, "29" has no comma and
    // gives an empty title, "rank_gold" is looked up as a text, and 901 names a product.
    Serve("MailListReq", R"({"mailList":[
        {"id":1,"senderType":4,"memo":"2,9","itemType":3,"itemID":209,"leftSec":3},
        {"id":2,"senderType":4,"memo":"29","itemType":3,"itemID":9999,"leftSec":900},
        {"id":3,"senderType":5,"memo":"rank_gold","itemType":9,"leftSec":900},
        {"id":4,"senderType":6,"memo":"901","itemType":2,"itemCnt":5,"leftSec":900}]})");
    OpenWindow("Corner/Mail");
    Drain();
    const auto text = [](int mail, std::string_view path) {
        return PartOf<uPostSlot>(Find<uPostUI>()->Object(), mail, path)->GetComponent<Label>()->Text();
    };
    EXPECT_EQ(text(0, "Root/Text"), "Your reward for season 2");
    EXPECT_EQ(text(1, "Root/Text"), "");
    EXPECT_EQ(text(2, "Root/Text"), "Gold");
    EXPECT_EQ(text(3, "Root/Text"), "Reward: Gem Almanac");
    // 240 frames outlast the first mail's three seconds. It is marked as expired but still
    // counted.
    Step(4 * 60);
    EXPECT_EQ(text(0, "Root/Time"), "Expired");
    EXPECT_EQ(Player()->GetBadgeCount(BADGE_TYPE::BATTLE_POST), 4);

    // Mail 77 is not in the list, so the balance changes while the badge keeps its 4.
    Serve("MailReadReq", R"({"mailId":77,"curr_gem":0,"curr_gp":0,"curr_lp":12})");
    Find<uPostUI>()->ReciveMail(77);
    Settle();
    EXPECT_EQ(Player()->LegendPoint(), 12);
    EXPECT_EQ(Player()->GetBadgeCount(BADGE_TYPE::BATTLE_POST), 4);
}

TEST_F(RecordWindows, AMailWhoseTimeComesToNoughtTakesItselfOffTheList) {
    EnterLobby();
    Serve("MailListReq", R"({"mailList":[{"id":1,"senderType":1,"itemType":1,"itemCnt":5,"leftSec":60},
                                         {"id":2,"senderType":1,"itemType":2,"itemCnt":7,"leftSec":900}]})");
    OpenWindow("Corner/Mail");
    Drain();
    const auto grid = Find<uPostUI>()->Object()->GetComponentInChildren<RecyclingGrid>();
    // Sets the time to exactly 0 on the item that the grid holds, well before its 60 seconds are
    // over. Unlike a mail that is merely past its time, this one leaves the list and lowers the
    // badge from 2 to 1.
    std::dynamic_pointer_cast<MailContent>(grid->ItemAt(0))->remainSec = 0;
    Step(2);
    std::vector<std::string> listed;
    for (const auto& cell : Find<uPostUI>()->Object()->GetComponentsInChildren<uPostSlot>())
        listed.push_back(cell->Object()->Find("Root/Item")->GetComponent<Label>()->PlainText());
    EXPECT_THAT(listed, ElementsAre("7 Gem"));
    EXPECT_EQ(grid->Count(), 1);
    EXPECT_EQ(Player()->GetBadgeCount(BADGE_TYPE::BATTLE_POST), 1);
}

}  // namespace
