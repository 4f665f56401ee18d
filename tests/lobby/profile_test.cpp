#include "data/static_table.h"
#include "frame/widgets/ui_util.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "standin/refusal.h"
#include "tests/support/lobby_test.h"

namespace {

class Profile : public LobbyTest {
protected:
    // The text goes into the reply unquoted, so it must be a whole JSON value. Earlier orders are
    // cleared first, which lets a test serve a second reply in place of the first.
    void Serve(const std::string& data) {
        mStandIn.ClearFaults();
        mStandIn.Serve("ProfileReq", R"({"retCode":0,"data":)" + data + "}");
    }
    // Looks below Body/Profile. The helpers that follow use the result unchecked, so the window
    // must be open and the path must exist.
    static Ref<SceneObject> Part(std::string_view path) {
        return Find<uPersonalInfoUI>()->Object()->Find("Body/Profile/" + std::string(path));
    }
    static float BarValue(std::string_view path) { return Part(path)->GetComponent<ProgressBar>()->Value(); }
    static std::string Text(std::string_view path) { return Part(path)->GetComponent<Label>()->Text(); }
    static bool Shows(std::string_view path) { return Part(path)->IsActiveInHierarchy(); }
};

}  // namespace

TEST_F(Profile, ShowsTheRecordAndBothGradesAndLeavesOutTheHiddenMinion) {
    // 250 experience stands 50 into a step of 100, so the label reads 50 / 100 and the bar 0.5. Of
    // the two cards only one is counted, hence 1 / 36.
    EnterLobby(R"({"exp":250,"cards":[{"id":20010000,"level":1,"count":1},{"id":20010010,"level":1,"count":3}]})");
    Serve(R"({"seasonLeftSec":7200,"winCnt":7,"champ":2,"curRankPoint":12,"bestRankPoint":91})");
    OpenWindow("Player/Profile");
    Shot("profile");
    EXPECT_FLOAT_EQ(BarValue("Player/Experience"), 0.5f);
    EXPECT_FLOAT_EQ(BarValue("Player/Gauge"), 0.5f);
    EXPECT_EQ(Text("Player/Experience/Label"), "50 / 100");
    EXPECT_EQ(Text("Player/Wins/Value"), "7");
    EXPECT_EQ(Text("Player/Minions/Value"), "1 / 36");
    EXPECT_EQ(Text("Player/Name"), Player()->NickName());
    EXPECT_EQ(Text("Champion/Name"), LocalText("champ_ysolt"));
    EXPECT_EQ(Text("Season/Best/Name"), LocalText("rank_challenger"));
    EXPECT_TRUE(Shows("Season/Best/Emblem/prMatchGrade/Grades/Challenger"));
    const auto* current = FindRow<uRankTemplate>(12);
    EXPECT_EQ(Text("Season/Current/Name"), Format("{0} {1}", LocalText(current->ms_rank_name), current->mi_rank_tier));
    EXPECT_EQ(Text("Season/Current/Percent"), LocalText("Info_season_rank", current->mf_rank_rate));
    EXPECT_EQ(Text("Season/Title"), LocalText("Info_season", Player()->SeasonID()));
    // The countdown takes a minute off: 7200 seconds left are shown as 7140.
    EXPECT_EQ(Text("Season/Countdown/Label"), LocalText("Info_season_date", uUIUtil::GetTimeText(7200 - 60)));

    Tap("Body/Share");
    Step(5);
    ASSERT_TRUE(StepUntil([] { return IsTextShown(LocalText("Info_reward_message_02", LocalText("box_share"))); }));
    EXPECT_FALSE(IsShown("Share/Gift"));
}

TEST_F(Profile, MissingRowsHideTheirPicturesAndAnEndedSeasonItsTime) {
    EnterLobby();
    // Champion 77 and rank 5000 have no row, rank 91 has one, and -60 seconds lie past the
    // season's end.
    Serve(R"({"seasonLeftSec":-60,"winCnt":3,"champ":77,"curRankPoint":5000,"bestRankPoint":91})");
    OpenWindow("Player/Profile");
    Shot("profile_missing_rows");
    EXPECT_TRUE(Shows("Player"));
    EXPECT_FALSE(Part("Champion/Picture")->IsActiveSelf() || Part("Champion/Name")->IsActiveSelf());
    EXPECT_FALSE(Part("Season/Current/Emblem")->IsActiveSelf() || Part("Season/Current/Name")->IsActiveSelf());
    EXPECT_FALSE(Part("Season/Current/Percent")->IsActiveSelf());
    EXPECT_TRUE(Shows("Season/Best/Emblem/prMatchGrade/Grades/Challenger"));
    EXPECT_FALSE(Part("Season/Countdown")->IsActiveSelf());
    EXPECT_EQ(Part("Season/Countdown/Label")->GetComponent<Label>()->Text(), LocalText("Info_season_date", 0));

    // This reply leaves out winCnt, which then reads as 0. The window is closed and opened again
    // so that it asks anew.
    Serve(R"({"seasonLeftSec":600,"champ":0,"curRankPoint":0,"bestRankPoint":0})");
    Find<uPersonalInfoUI>()->OnClick_Close();
    Settle();
    OpenWindow("Player/Profile");
    EXPECT_FALSE(Part("Champion/Picture")->IsActiveSelf());
    EXPECT_TRUE(Shows("Season/Current/Emblem") && Shows("Season/Countdown"));
    EXPECT_EQ(Text("Player/Wins/Value"), "0");
}

TEST_F(Profile, ARefusedRequestGivesTheLobbyBackAndTheNextTryWorks) {
    EnterLobby();
    mStandIn.Order({.on = "ProfileReq", .retCode = static_cast<int>(ReturnCode::NotAvailable)});
    OpenWindow("Player/Profile");
    Settle();
    EXPECT_FALSE(IsShown("prPersonalInfo"));
    EXPECT_TRUE(IsShown("prBattlePanel"));

    mStandIn.ClearFaults();
    OpenWindow("Player/Profile");
    EXPECT_TRUE(Shows("Player"));
    Tap("prPersonalInfo/Window/Close");
    Settle();
    EXPECT_TRUE(IsShown("prBattlePanel/Player/Profile") && !IsShown("prPersonalInfo"));
}

/// Before any reply: a table without the experience value.
class ProfileWithoutLevels : public Profile {
protected:
    // Runs before the test body, so the lobby is entered with the changed table. The name is
    // sought with its tabs, so a longer name that starts alike does not match. The whole line goes
    // with its newline: with newlines at 10 and 30, 20 characters from 11 on.
    ProfileWithoutLevels() {
        std::string values = StaticTable::LoadFromCacher(uGameValue::TABLE).value();
        const size_t row = values.find("\taccount_exp_lv_1\t");
        values.erase(values.rfind('\n', row) + 1, values.find('\n', row) - values.rfind('\n', row));
        WriteTable("GameValue.txt", values);
    }
};

TEST_F(ProfileWithoutLevels, AMissingExperienceValueShowsAnEmptyBar) {
    EnterLobby(R"({"exp":250})");
    OpenWindow("Player/Profile");
    // With the row gone the step reads -1, and the bar stays at 0 although the player has 250
    // experience.
    EXPECT_EQ(Text("Player/Experience/Label"), "0 / -1");
    EXPECT_FLOAT_EQ(BarValue("Player/Experience"), 0);
}
