/*
 * Checks the rank emblem, the lobby's popups and banner, the goods bar and the champion
 * illustrations, each created alone from its prefab or component without entering the lobby.
 * Popups report a player's choice to a manager, and here the fixture is that manager: it writes
 * each call down as text. A test therefore sets itself as the manager, shows a page, taps a button
 * and compares the list of calls.
 */
#include "account/match_grade.h"
#include "account/player_manager.h"
#include "data/static_table.h"
#include "frame/strings/global_string.h"
#include "frame/strings/local_text.h"
#include "frame/widgets/dynamic_img_num.h"
#include "lobby/popups/lobby_alram.h"
#include "lobby/popups/lobby_popup.h"
#include "lobby/popups/review_popup.h"
#include "lobby/popups/sfg_popup.h"
#include "lobby/spine_champ.h"
#include "lobby/spine_element.h"
#include "net/cdn/asset_bundle_manager.h"
#include "platform/app/device.h"
#include "platform/scene/registry.h"
#include "platform/ui/sprite.h"
#include "shop/global_goods.h"
#include "shop/need_money_popup.h"
#include "shop/product_manager.h"
#include "tests/support/game_test.h"

namespace {

using testing::ElementsAre;

// Takes the place of four managers at once, so one SetManager(this) serves for whichever popup is
// tested. The calls share one list, so comparing it whole also shows that nothing was reported
// twice or out of turn. GoogleTest makes a new fixture for each test, so the list begins empty.
class LobbyPopups : public GameTest,
                    public Tracked,
                    public LobbyPopupManager,
                    public LobbyAlramManager,
                    public NeedMoneyPopupManager,
                    public SFGPopupManager {
protected:
    template <class T>
    static Ref<T> Create(const std::string& name) {
        return Boot()->CreatePopup<T>("prefabUI/Popup/" + name, 2);
    }
    // Lets half a second pass before the picture, and so also before the taps that follow it.
    static void Show(std::string_view name) {
        StepSeconds(0.5);
        Shot(name);
    }

    void CloseLobbyPopup() override { mCalls.push_back("closed"); }
    void PushAlram() override { mCalls.push_back("pushed"); }
    void MoveMart() override { mCalls.push_back("shop"); }
    // Gems come first, then the GP they buy: "3 for 250".
    void BuyNeedGP(int useGem, int addGP) override { mCalls.push_back(Format("{0} for {1}", useGem, addGP)); }
    void QuickStartSFG(int stage) override { mCalls.push_back(Format("stage {0}", stage)); }

    std::vector<std::string> mCalls;
};

TEST_F(LobbyPopups, TheEmblemShowsTierAndStarsOrAChallengersStanding) {
    const auto emblem = Instantiate(uMatchGrade::kTemplate)->GetComponent<uMatchGrade>();
    // Type 102 is gold and tier 3 is written as III. With 2 of 5 stars, Star0 and Star1 are
    // filled, Star2 is empty and Star4 is the last one shown.
    emblem->SetRank(102, 3, 2, 5, 0, 0);
    EXPECT_TRUE(IsShown("Grades/Gold") && IsShown("Star1/Filled") && !IsShown("Star2/Filled") && IsShown("Star4"));
    EXPECT_EQ(TextOf("Point"), "III");
    // Tier 6 has no numeral, and a maximum of zero stars hides even the first.
    emblem->SetRank(102, 6, 0, 0, 0, 0);
    EXPECT_FALSE(IsShown("Point") || IsShown("Star0"));
    // Type 106 has two faces: a last argument of 50 shows the ranker emblem with its ranking, and
    // 51 the plain challenger without one. Neither has stars or a tier numeral to show.
    emblem->SetRank(106, 1, 0, 5, 1999, 50);
    EXPECT_TRUE(IsShown("Grades/Ranker") && IsShown("Ranking") && !IsShown("Stars"));
    emblem->SetRank(106, 1, 0, 5, 0, 51);
    EXPECT_TRUE(IsShown("Grades/Challenger") && !IsShown("Ranking") && !IsShown("Point"));
}

TEST_F(LobbyPopups, TheEmblemNamesItsLeagueAsTheRankRowsDo) {
    const auto emblem = Instantiate(uMatchGrade::kTemplate)->GetComponent<uMatchGrade>();
    // Gathers the league text of each grade that is visible, so comparing with a single element
    // also proves that no second grade was left showing.
    const auto shownLeague = [&] {
        std::vector<std::string> shown;
        for (const char* grade :
             {"Bronze", "Silver", "Gold", "Platinum", "Diamond", "Master", "Challenger", "Ranker"}) {
            if (IsShown(Format("Grades/{0}", grade))) shown.push_back(TextOf(Format("Grades/{0}/League", grade)));
        }
        return shown;
    };
    for (const auto language : {E_LANGUAGE_MODE::eLM_EN, E_LANGUAGE_MODE::eLM_KR}) {
        // The emblem was made before the language changes, so its league text has to be looked up
        // anew when a rank is set.
        sMGRGlobalString::ChangeLanguage(language);
        for (const uRankTemplate& row : StaticTable::Instance()->CheckCreated<uRankTemplate>()) {
            emblem->SetRank(row.mi_rank_type, row.mi_rank_tier, row.mi_rank_nowstar, row.mi_rank_maxstar, 0, 0);
            EXPECT_THAT(shownLeague(), ElementsAre(LocalText(row.ms_rank_name))) << row.ms_rank_name;
        }
        // The ranker emblem has no league name of its own and carries the challenger's.
        emblem->SetRank(106, 1, 0, 5, 1999, 50);
        EXPECT_THAT(shownLeague(), ElementsAre(LocalText("rank_challenger")));
    }
}

TEST_F(LobbyPopups, ThePreviewHandlersShowEveryGradeInTurn) {
    const auto emblem = Instantiate(uMatchGrade::kTemplate)->GetComponent<uMatchGrade>();
    const std::array grades{"Bronze", "Silver", "Gold", "Platinum", "Diamond", "Master", "Challenger", "Ranker"};
    for (const std::string_view grade : grades) {
        // The handler is looked up by name, such as GradeGold. The same emblem goes through the
        // whole list, so each call must also hide the grade before it.
        ASSERT_TRUE(CallHandler(*emblem, Format("Grade{0}", grade)));
        for (const std::string_view other : grades) EXPECT_EQ(IsShown(Format("Grades/{0}", other)), other == grade);
        EXPECT_EQ(IsShown("Ranking"), grade == "Ranker") << grade;
    }
}

TEST_F(LobbyPopups, NoticesShowOnePageAndTellTheirManager) {
    const auto popup = Create<uLobbyPopup>("prPopup_Lobby");
    popup->SetManager(this);
    popup->ShowLevelUpPopup(7, 30);
    Show("level_up");
    EXPECT_EQ(TextOf("LevelUp/Level"), "Lv.7");
    Tap("LevelUp/Ok");
    popup->ShowMyGradePopup(91, 12, 1500);
    Show("my_grade");
    EXPECT_FALSE(IsShown("LevelUp"));
    EXPECT_EQ(TextOf("MyGrade/Place"), LocalText("popup_today_ranking_info", 12));
    // One entry, from the Ok tap: changing over to the grade page is not reported as a close.
    EXPECT_THAT(mCalls, ElementsAre("closed"));
}

TEST_F(LobbyPopups, TheReviewAnswerIsStored) {
    const auto popup = Create<uReviewPopup>("prPopup_Review");
    popup->Open();
    Show("review");
    Tap("Later");
    // Later stores the time at which to ask again, in local time. The difference is in seconds, so
    // the hours are multiplied by 3600, and 2 seconds are allowed for the test's own running.
    EXPECT_NEAR(DateTime::Parse(sMGRPlayer::GetReviewTime()).value() - Clock::LocalNow(),
                GameValue("review_cool_hour") * 3600, 2);
    popup->OnClick_Review();
    EXPECT_TRUE(sMGRPlayer::GetLeaveReview() && mLog.Has("opening market://details?id="));
}

TEST_F(LobbyPopups, MissingGpIsOfferedForGemsRoundedUp) {
    // Sets the rate to 100 GP a gem before the popup is made. 250 missing GP are worth 2.5 gems,
    // which is rounded up to 3 so that the purchase covers the need.
    WriteTable("GameValue.txt", "tid\talias\tvalue\n1\tgem_to_gp\t100\n2\ttime_waitlobby\t600\n");
    const auto popup = Create<uNeedMoneyPopup>("prPopup_NeedMoney_0314");
    popup->SetManager(this);
    popup->ShowPopup(uNeedMoneyPopup::E_NEED_MONEY_POPUP_TYPE::GP, 250);
    Show("need_gp");
    Tap("GP/Ok");
    // A second OK after the popup has been answered must not buy again; the list at the end has
    // one purchase. Missing gems cannot be exchanged for, so that page leads to the shop.
    popup->OnClick_OK();
    popup->ShowPopup(uNeedMoneyPopup::E_NEED_MONEY_POPUP_TYPE::GEM);
    popup->OnClick_OK();
    EXPECT_THAT(mCalls, ElementsAre("3 for 250", "shop"));
}

TEST_F(LobbyPopups, WithoutARateNothingIsExchanged) {
    // With a rate of zero there is no number of gems to work out, so OK must neither divide by it
    // nor report a purchase.
    WriteTable("GameValue.txt", "tid\talias\tvalue\n1\tgem_to_gp\t0\n");
    const auto popup = Create<uNeedMoneyPopup>("prPopup_NeedMoney_0314");
    popup->SetManager(this);
    popup->ShowPopup(uNeedMoneyPopup::E_NEED_MONEY_POPUP_TYPE::GP, 250);
    popup->OnClick_OK();
    EXPECT_TRUE(mCalls.empty());
}

TEST_F(LobbyPopups, TheGoodsBarShowsTheManagersBalances) {
    const auto bar = Boot()->CreateSystemObject<uGlobalGoods>("prefabUI/prGlobal_Goods");
    sMGRProduct::Instance()->SetUserGP(12480);
    // The 1 and 2 passed here differ from the balance on purpose: the bar has to show the 12480
    // that the product manager holds.
    bar->UpdateGoods(1, 2);
    EXPECT_EQ(Scenes::Find("GP/Amount")->GetComponent<uDynamicImgNum>()->mValue, 12480);
}

TEST_F(LobbyPopups, TheBannerSlidesInAndLeavesWhenTouched) {
    const auto banner = Boot()->CreateSystemObject<uLobbyAlram>("prefabUI/prLobbyAlram");
    banner->SetManager(this);
    banner->ShowAlram();
    // The banner needs time to slide in before it can be touched, and the second wait lets it
    // leave towards positive x.
    StepSeconds(1);
    Tap("Slide/Touch");
    StepSeconds(1);
    EXPECT_THAT(mCalls, ElementsAre("pushed"));
    EXPECT_GT(Scenes::Find("Slide")->LocalPosition().x, 0);
}

TEST_F(LobbyPopups, TheGrowthPopupStartsTheStageThatItAskedAbout) {
    const auto popup = Create<uSFGPopup>("prPopup_SFG");
    popup->SetManager(this);
    // A negative value opens nothing. The quick start page then follows the guide in the same
    // popup, and its button must pass on the 5 it was opened with.
    popup->ShowTipPopup(-5);
    EXPECT_FALSE(popup->IsActivePopup());
    popup->ShowGuidePopup();
    Show("growth_guide");
    popup->ShowQuickPopup(5);
    StepSeconds(0.5);
    Tap("QuickStart/Start");
    EXPECT_THAT(mCalls, ElementsAre("stage 5"));
}

TEST_F(LobbyPopups, IllustrationsAreMadeOnceGreyedAndSlid) {
    // Puts the bundle where the loader looks for downloaded files, so no download is needed. The
    // load runs as a coroutine, and the steps after it give it frames to finish before a skin is
    // asked for.
    ASSERT_TRUE(Files::Write(AssetBundleManager::GetPathForAssetBundleFile("ui/champspine"),
                             Files::Read(Files::ProgramFolder() + "/cdn/bundles/Android/ui/champspine").value()));
    Start(AssetBundleManager::CoLoadAssetBundleToDownloadAssets("ui/champspine"));
    Step(5);
    const auto stage = SceneObject::Create("Stage")->AddComponent<uSpineChamp>();
    // Two children come from four calls: 101 and 102 are each made once, -1 makes nothing, and the
    // second 101 brings the first child back and leaves 102 hidden.
    for (const int skin : {101, 102, -1, 101}) stage->SetSpineSkin(skin, true, 1);
    ASSERT_EQ(stage->Object()->ChildCount(), 2);
    EXPECT_FALSE(stage->Object()->Child(1)->IsActiveSelf());
    EXPECT_EQ(Scenes::Find("Face")->GetComponent<Sprite>()->grey, 1);

    // Place 3 hides the stage. Place 2 shows it again and slides the pivot to the battle place,
    // which it must have reached after 0.4 seconds.
    stage->MoveSpine(3);
    EXPECT_FALSE(IsShown("Stage"));
    stage->MoveSpine(2);
    StepSeconds(0.4);
    EXPECT_EQ(Scenes::Find("Pivot")->LocalPosition(), Scenes::Find("Places/Battle")->LocalPosition());
}

}  // namespace
