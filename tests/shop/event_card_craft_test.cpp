#include "shop/event_card_craft.h"

#include "platform/ui/sprite.h"
#include "shop/product_manager.h"
#include "tests/shop/rewards_test.h"

namespace {

class LegendCraft : public RewardsTest, public Tracked, public uEventCardCraftManager {
protected:
    /// Opens the page for a player with that much. It needs ten spare copies of each source, and 2000 GP.
    void Open(int firstSpare, int secondSpare, int gp) {
        mStandIn.Arrange(
            Format(R"({{"gp":{0},"cards":[{1},{2}]}})", gp, Owned(20010100, firstSpare), Owned(20010110, secondSpare)));
        Run(Player().CoRefreshCardList());
        sMGRProduct::Instance()->SetUserGP(gp);
        mPage = Place<uEventCardCraft>("lobby/prEventCardCraft");
        mPage->SetManager(this);
        mPage->Init();
        StepSeconds(1);
    }
    // The count of a card includes the copies its level has already used, so those are added to
    // the spare ones: if level 1 takes 1 copy, ten spare are written as 11.
    static std::string Owned(int tid, int spare) {
        const int used =
            StaticTable::Instance()->GetLevelUpNeedTotalCardCount(FindRow<uCardTemplate>(tid)->miCardGrade, 1);
        return Format(R"({{"id":{0},"level":1,"count":{1}}})", tid, used + spare);
    }
    bool IsLit(std::string_view line) const {
        return mPage->Object()->Find(line)->GetComponent<Sprite>()->color.r == 1;
    }
    void NotEnoughGP(int shortfall) override { mShortfall = shortfall; }

    Ref<uEventCardCraft> mPage;
    int mShortfall = 0;
};

TEST_F(LegendCraft, NeedsBothSources) {
    Open(10, 9, 2000);
    Shot("craft_lacking");
    EXPECT_TRUE(IsLit("Left/Line"));
    EXPECT_FALSE(IsLit("Right/Line") || IsLit("Halo") || IsShown("Craft"));
    EXPECT_TRUE(IsShown("Lacking"));
}

TEST_F(LegendCraft, ReportsMissingGpAndAsksForNothing) {
    Open(10, 10, 1900);
    Tap("prEventCardCraft/Craft");
    StepSeconds(0.5);
    Shot("craft_popup");
    Tap("Body/Ok");
    ASSERT_TRUE(Finish(Web()->request_PROFILE()));
    EXPECT_EQ(mShortfall, -100);
    EXPECT_TRUE(mStandIn.Requests("EventCardCraftReq").empty());
}

TEST_F(LegendCraft, ADoubleTapCraftsOnce) {
    // Enough cards and GP for two crafts, so nothing but the popup's own guard can stop the second
    // OK. One craft leaves 5000 - 2000 = 3000.
    Open(20, 20, 5000);
    Shot("craft_ready");
    mPage->btCraft();
    const auto popup = Scenes::FindComponent<uEventCardCraftPopup>();
    popup->OnClick_OK();
    popup->OnClick_OK();
    ASSERT_TRUE(Finish(Web()->request_PROFILE()));
    EXPECT_EQ(sMGRProduct::Instance()->UserGP(), 3000);
    EXPECT_EQ(sMGRUIController::Instance()->FindItem<uCardInfo>(kLegend)->TotalCardCount(), 1);
}

}  // namespace
