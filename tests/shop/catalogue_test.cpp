#include "frame/widgets/custom_progress.h"
#include "net/records/shop_records.h"
#include "platform/ui/progress_bar.h"
#include "shop/catalogue/lobby_shop_ui.h"
#include "shop/product_manager.h"
#include "standin/accounts/account.h"
#include "standin/refusal.h"
#include "tests/support/lobby_test.h"

namespace {

using SubTab = uLobbyShopUI::E_SHOP_SUB_TAB;

constexpr int kStarter = 801, kFestival = 802, kPeddler = 806;

TEST(DailyCardPrice, ComesFromTheFirstAndTheLastCopyInSinglePrecision) {
    struct Case {
        int firstPrice, proportion, bought, count, total;
    };
    // The proportion is in ten-thousandths of the first price, added per copy, and the total is
    // the first plus the last copy's price, times the count, halved. For 15 at 3333 the third copy
    // costs 24.999, cut to 24, so three cost (15 + 24) * 3 / 2 = 58.5, cut to 58. The last case
    // starts after two bought copies: the third costs 65 and the fourth 72, 137 together.
    for (const Case& each : {Case{100, 5000, 0, 1, 100}, Case{100, 5000, 0, 3, 450}, Case{15, 3333, 0, 3, 58},
                             Case{5, 1500, 0, 4, 24}, Case{50, 1500, 2, 2, 137}}) {
        uMartPopup::DailyCard view;
        view._mDailyCardInfo = std::make_shared<uDailyCardProduct>(
            0, DailyMartSlot{.proportion = each.proportion, .cost = each.firstPrice});
        EXPECT_EQ(view.TotalCardPrice(each.count, each.bought + 1, each.bought + each.count), each.total);
    }
}

class Catalogue : public LobbyTest {
protected:
    void EnterShop(std::string_view account = "{}") {
        EnterLobby(account);
        GoTo("Shop");
    }
    static Ref<uLobbyShopUI> Shop() { return Find<uLobbyShopUI>(); }
    static void Open(SubTab tab) {
        Shop()->SetOpenPage(tab);
        Shop()->Open();
        Settle();
    }
    // The ack is nested as raw JSON in the data of an AckBase, so the served text has the shape of
    // a whole reply.
    void Answer(std::string_view request, const auto& ack) {
        AckBase reply;
        reply.data = RawJson{ToJson(ack)};
        mStandIn.ClearFaults();
        mStandIn.Serve(std::string(request), ToJson(reply));
    }
    void Offer(std::vector<ShopPkgListAck::PackageInfo> packages) {
        Answer("ShopPkgListReq", ShopPkgListAck{std::move(packages)});
    }
    size_t ListRequests() { return mStandIn.Requests("ShopPkgListReq").size(); }
};

TEST_F(Catalogue, ThePickerReadsEveryStepExactly) {
    EnterShop();
    const auto picker = Find<uCustomProgress>();
    for (const int max : {13, 20, 1, 0}) {
        int told = 0;
        picker->Init([&] { told = picker->Value(); }, max);
        for (int step = 1; step <= max + 1; ++step) {
            // The value to clamp is max, between 1 and the step: with 13 the fourteenth step still
            // reads 13, and with 0 it reads 1. The first check comes before any UpValue, so Init
            // itself must report the starting value.
            EXPECT_EQ(told, std::clamp(max, 1, step)) << max;
            picker->UpValue();
        }
    }
}

TEST_F(Catalogue, AnEndedPackageAsksForTheListOnceUntilItIsGivenTimeAgain) {
    EnterShop();
    Offer({{kFestival, -5, 1}});
    Open(SubTab::PACKAGE_EVENT);
    // Open has settled once already; settling again gives a repeated request the chance to show up
    // in the count. Opening asks once and the ended package once more, which makes 2. With 60
    // seconds left there is one request, and after the next ending two, which makes 5. Without
    // that stop, a reply that stays at -5 would be asked for endlessly.
    Settle();
    EXPECT_EQ(ListRequests(), 2u);

    Offer({{kFestival, 60, 1}});
    Open(SubTab::PACKAGE_EVENT);
    Offer({{kFestival, -5, 1}});
    Open(SubTab::PACKAGE_EVENT);
    Settle();
    EXPECT_EQ(ListRequests(), 5u);
}

TEST_F(Catalogue, ThePackagePageShowsOnlyWhatIsOffered) {
    EnterShop();
    // The starter bundle has no sale hours to measure its time against.
    Offer({{kStarter, 600, 0}, {999999, 600, 1}});
    // The event tab is asked for, but the one known package belongs to the other tab, so the page
    // must move there. The unknown id 999999 gets no slot.
    Open(SubTab::PACKAGE_EVENT);
    EXPECT_TRUE(IsShown("ToAlways/On") && IsShown("prPackageSlot/SoldOut"));
    EXPECT_FALSE(IsShown("ToEvent") || IsShown("ToPrizes") || IsShown("prPackageSlot/Body/Count"));
    EXPECT_EQ(Find<uPackageSlot>()->Object()->GetComponentInChildren<ProgressBar>()->Value(), 0);

    Offer({});
    Open(SubTab::PACKAGE_ALWAYS);
    EXPECT_TRUE(IsShown("prLobbyShop/Empty"));
    EXPECT_FALSE(IsShown("prPackageSlot"));

    Open(static_cast<SubTab>(99));
    EXPECT_FALSE(IsShown("SubTabs"));
}

TEST_F(Catalogue, ExpiredDailyCardsLeadToThePacksAndAnUnknownCardIsLeftOut) {
    EnterShop();
    Answer("DailyMartInfoReq", DailyMartInfoAck{{{{.cardId = 1}, {20010120, 1, 20, 3, 3, 1500, 20}}}, 600});
    Open(SubTab::CARD_DAILY);
    EXPECT_EQ(Shop()->Object()->GetComponentsInChildren<uDailyCardSlot>().size(), 1u);
    EXPECT_TRUE(IsShown("prDailyCardSlot/SoldOut"));

    Answer("DailyMartInfoReq", DailyMartInfoAck{});
    Open(SubTab::CARD_DAILY);
    EXPECT_TRUE(IsShown("Pages/Packs"));
}

TEST_F(Catalogue, APressedCardIsMagnifiedAndMissingGPIsAskedFor) {
    EnterShop(R"({"gp":1400})");
    Open(SubTab::PACKAGE_EVENT);
    Shop()->PushPackageSlot(kPeddler);
    Settle();
    const auto cell = Find<uMartPopup>()->Object()->GetComponentInChildren<uPackageRewardSlot>();
    // The detail lasts as long as the press, so both ends of it are sent by hand.
    cell->OnPress(true);
    Shot("shop_detail_card");
    EXPECT_TRUE(IsShown("Tray/Detail"));
    cell->OnPress(false);
    EXPECT_FALSE(IsShown("Tray/Detail"));

    Tap("Package/Buy");
    Settle();
    EXPECT_THAT(TextOf("prPopup_NeedMoney_0314/GP/Text"), testing::HasSubstr("400"));
    EXPECT_TRUE(mStandIn.Requests("ShopBuyProductReq").empty());
}

TEST(ShopServer, ASoldOutPackageReturnsAsNewsWhenItsHoursHavePassed) {
    StandIn standIn;
    standIn.LogIn();
    standIn.Arrange(R"({"gem":5000})");
    ShopBuyProductReq wholeStock;
    wholeStock.product_id = kFestival;
    wholeStock.buyCnt = 3;
    EXPECT_EQ(standIn.ReturnCodeOf(wholeStock), 0);
    // The first order took all three, so this one must fail without a charge: 5000 less 3 * 250
    // leaves 4250.
    EXPECT_NE(standIn.ReturnCodeOf(wholeStock), 0);
    EXPECT_EQ(standIn.ReadAccount().gem, 4250);

    standIn.AdvanceClock(7 * DateTime::kSecondsPerDay);
    EXPECT_THAT(*standIn.Ask(LobbyInfoReq()).new_packages, testing::Contains(kFestival));
    // The return is news once; the first reply that names the package also uses it up.
    EXPECT_THAT(*standIn.Ask(LobbyInfoReq()).new_packages, testing::IsEmpty());
    EXPECT_EQ(standIn.ReturnCodeOf(wholeStock), 0);
}

TEST(ShopServer, WhatIsOverTheDaysLimitIsRefusedAndCostsNothing) {
    constexpr int kLimitReached = static_cast<int>(ReturnCode::LimitReached);
    constexpr int kMarketPack = 702, kLegendSlot = 5;
    StandIn standIn;
    standIn.LogIn();
    standIn.Arrange(R"({"gp":1000,"gem":1000})");
    ShopBuyProductReq marketPack;
    marketPack.product_id = kMarketPack;
    marketPack.buyCnt = 1;
    DailyMartBuyReq legend;
    legend.slotIdx = kLegendSlot;
    legend.buyCnt = 2;

    EXPECT_EQ(standIn.ReturnCodeOf(marketPack), 0);
    EXPECT_FALSE(standIn.Ask(LobbyInfoReq()).cardpack_gp_buy);
    // Taken after the accepted pack, so that the refusals can be measured against it. The order
    // for two legends must be refused whole and leave the day's allowance alone, or the single one
    // after it would fail. That one accounts for the 200 gems.
    const Account before = standIn.ReadAccount();
    EXPECT_EQ(standIn.ReturnCodeOf(marketPack), kLimitReached);
    EXPECT_EQ(standIn.ReturnCodeOf(legend), kLimitReached);
    legend.buyCnt = 1;
    EXPECT_EQ(standIn.ReturnCodeOf(legend), 0);
    EXPECT_EQ(standIn.ReturnCodeOf(legend), kLimitReached);
    EXPECT_EQ(standIn.ReadAccount().gp, before.gp);
    EXPECT_EQ(standIn.ReadAccount().gem, before.gem - 200);

    standIn.AdvanceClock(DateTime::kSecondsPerDay);
    EXPECT_TRUE(standIn.Ask(LobbyInfoReq()).cardpack_gp_buy);
    EXPECT_EQ(standIn.ReturnCodeOf(marketPack), 0);
}

}  // namespace
