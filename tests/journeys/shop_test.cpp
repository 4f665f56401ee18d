#include "platform/core/text.h"
#include "standin/accounts/account.h"
#include "tests/support/lobby_journey.h"

namespace {

using testing::HasSubstr;

/// A minute into a day, which starts at 02:00 UTC, so that no offer ends during a journey.
constexpr int64_t kMorning = 1'800'064'860;

class Shop : public LobbyJourney {
protected:
    explicit Shop(const std::vector<std::string>& flags = {}) : LobbyJourney(flags) { mStandIn.SetClock(kMorning); }

    void EnterShop(std::string_view account, std::string_view provider = "Guest") {
        EnterLobby(account, provider);
        GoTo("Shop");
    }
    // Unlike the game's own Tap, this one pauses afterwards, so that the popup or page has settled
    // before the shot or the next look.
    void Tap(std::string_view path, std::string_view shot = "") {
        mGame.Tap(path);
        mGame.Step(40);
        if (!shot.empty()) mGame.Shot(shot);
    }
    void OpenTab(const std::string& tab, std::string_view shot = "") {
        Tap("prLobbyShop/Tabs/" + tab + "/Button", shot);
    }
    /// The cells' parts whose paths end so, from left to right.
    std::vector<View::Item> InCells(std::string_view part) {
        // Sorting by the left edge makes index 0 the leftmost cell listed at that moment. Indexes
        // shift when a cell loses the part or the row is dragged, so they should not be kept
        // across a purchase.
        auto items = mGame.Look().items;
        std::erase_if(items, [&](auto& item) { return !item.path.ends_with(part); });
        std::ranges::sort(items, {}, [](auto& item) { return item.rect[0]; });
        return items;
    }
    void TapCell(std::string_view part, size_t index, std::string_view shot = "") {
        // A missing cell makes at() throw here, before anything is tapped.
        mGame.Pointer("tap", InCells(part).at(index).Centre());
        mGame.Step(40);
        if (!shot.empty()) mGame.Shot(shot);
    }
    // Each box must be turned and closed before the next can be tapped, so the count has to equal
    // the number of boxes in the pack.
    void OpenBoxes(int count) {
        for (int box = 0; box < count; ++box) {
            mGame.Tap("OpenAll");
            mGame.Tap("Buttons/Close");
        }
        mGame.Step(40);
    }
    std::string Price(const std::string& view) { return mGame.Look().TextOf(view + "/Buy/Price/Label"); }
    // Counts requests as they arrive, refused ones included. Daily cards use a different request
    // and are not counted.
    size_t Purchases() { return mStandIn.Requests("ShopBuyProductReq").size(); }

    // Starts from the page the shop opens on and keeps a fixed order, since each "To" button is
    // tapped on the page before it. The cell counts are minimums, so added stock does not break
    // them.
    void BrowseEveryPage(const std::string& prefix) {
        const auto expectCells = [&](std::string_view part, size_t count, const std::string& page) {
            mGame.Step(30);
            mGame.Shot(prefix + page);
            EXPECT_GE(InCells(part).size(), count) << page;
            EXPECT_FALSE(mGame.Look().Shows("###")) << page;
        };
        Tap("Legend/Info");
        expectCells("prCardPackSlot/Body", 4, "packs");
        Tap("ToDaily");
        expectCells("prDailyCardSlot/Body", 6, "daily");
        OpenTab("Packages");
        expectCells("prPackageSlot/Body", 5, "event");
        Tap("ToAlways");
        expectCells("prPackageSlot/Body", 2, "always");
        TapCell("prPackageSlot/Body", 0, prefix + "starter");
        Tap("Package/Close");
        Tap("ToPrizes", prefix + "prizes");
        EXPECT_TRUE(InCells("prPackageSlot/Body").empty());
        OpenTab("Goods");
        expectCells("prGoodsSlot/Gem", 3, "gems");
        Tap("ToGP");
        expectCells("prGoodsSlot/GP", 3, "gp");
        OpenTab("Skins");
        expectCells("prSkinSlot/Body", 4, "skins");
        Tap("ToDice");
        expectCells("prSkinSlot/Body", 2, "dice");
    }
};

TEST_F(Shop, EveryPageIsStockedAndDailyCardsGrowDearer) {
    EnterShop(R"({"gem":110})");
    BrowseEveryPage("shop_");

    OpenTab("Cards");
    Tap("ToDaily");
    TapCell("prDailyCardSlot/Body", 4);
    const auto expectChoice = [&](const char* quantity, const char* price) {
        EXPECT_EQ(mGame.Look().TextOf("Quantity/Value"), quantity);
        EXPECT_EQ(Price("Daily"), price);
    };
    expectChoice("1", "30");
    // Each further card costs more: 30, then 34, 39, 43 and 49, which makes 195 for five. The last
    // pair repeats because Plus does nothing once the stock of five is reached.
    for (const auto& [quantity, price] :
         {std::pair("2", "64"), {"3", "103"}, {"4", "146"}, {"5", "195"}, {"5", "195"}}) {
        mGame.Tap("Quantity/Plus");
        expectChoice(quantity, price);
    }
    mGame.Shot("shop_daily_popup");
    const Vector2 slider = mGame.Look().Find("Quantity/Slider")->Centre();
    mGame.Drag(slider, slider - Vector2(250, 0));
    expectChoice("1", "30");
    // Minus has no effect at 1, so the two Plus taps end at 3, for 103 gems.
    for (const char* button : {"Minus", "Plus", "Plus"}) mGame.Tap("Quantity/" + std::string(button));
    Tap("Daily/Buy");
    // 110 - 103 leaves 7 gems and two cards in stock. The fourth card costs 146 - 103 = 43, which
    // 7 gems cannot pay, so the next attempt sends no request.
    EXPECT_EQ(mStandIn.ReadAccount().gem, 7);
    EXPECT_EQ(InCells("Body/Count/Label").at(4).text, "2 in stock");
    EXPECT_EQ(InCells("Tag/Price/Label").at(4).text, "43");

    TapCell("prDailyCardSlot/Body", 4);
    Tap("Daily/Buy");
    EXPECT_TRUE(mGame.Look().CanTouch("prPopup_NeedMoney_0314/Gem/Ok"));
    EXPECT_EQ(mStandIn.Requests("DailyMartBuyReq").size(), 1u);
}

class NarrowKoreanShop : public Shop {
protected:
    NarrowKoreanShop() : Shop({"--size", "1024x768", "--set", "Language=ko"}) {}
};

TEST_F(NarrowKoreanShop, EveryPageIsWithinReach) {
    EnterShop("{}");
    BrowseEveryPage("shop_ko_");
}

TEST_F(Shop, PacksOpenInTurnAndEarnTheLegendPack) {
    EnterShop(R"({"gem":400,"gp":300,"lp":0,"freeBoxStartedAt":1})");
    Tap("Legend/Buy", "shop_legend_popup");
    Tap("Pack/Buy");
    EXPECT_TRUE(mGame.Look().Shows("You need more legend points"));
    mGame.Key("escape");

    TapCell("prCardPackSlot/Body", 3, "shop_pack_popup");
    EXPECT_EQ(Price("Pack"), "400");
    // The centre is read once, because the popup may be gone by the second tap. The quick double
    // tap must still buy only one pack.
    const Vector2 buy = mGame.Look().Find("Pack/Buy")->Centre();
    mGame.Pointer("tap", buy);
    mGame.Pointer("tap", buy);
    mGame.WaitShown("OpenAll");
    mGame.Step(60);
    Tap("Place0/prTakenCard");
    OpenBoxes(10);
    mGame.Shot("shop_gauge");
    EXPECT_EQ(Purchases(), 1u);
    EXPECT_EQ(mStandIn.ReadAccount().lp, 100);

    Tap("Legend/Buy");
    Tap("Pack/Buy");
    OpenBoxes(1);
    EXPECT_EQ(mStandIn.ReadAccount().lp, 0);

    TapCell("prCardPackSlot/Body", 1);
    Tap("Pack/Buy");
    OpenBoxes(1);
    EXPECT_TRUE(mGame.Look().Find("Spent/Price/Label"));
    // A spent pack keeps its place but loses its Body part, so four cells become three.
    EXPECT_EQ(InCells("prCardPackSlot/Body").size(), 3u);

    // The free box opens straight from its cell, without a popup to buy from.
    TapCell("prCardPackSlot/Body", 0);
    OpenBoxes(1);
    mGame.Shot("shop_spent");
    EXPECT_EQ(mStandIn.ReadAccount().freeBoxesOpened, 1);
}

TEST_F(Shop, APackPurchaseAnsweredWithAnUnknownCodeSaysSoKeepsThePlayerAndShowsWhatTheServerHolds) {
    EnterShop(R"({"gem":400})");
    const auto expectGems = [&](int gems) {
        // Leaves the amount in the corner time to settle before it is compared with the account.
        mGame.Step(75);
        EXPECT_EQ(mStandIn.ReadAccount().gem, gems);
        EXPECT_EQ(mGame.Look().TextOf("Corner/Gem/Amount"), Format("{0:N0}", gems));
    };
    // The order covers a single answer: the second attempt below goes through without clearing it.
    mStandIn.Order({.on = "ShopBuyProductReq", .retCode = -1});
    TapCell("prCardPackSlot/Body", 3);
    Tap("Pack/Buy");
    mGame.WaitText("(error -1)");
    mGame.Tap("OkRow/Ok");
    mGame.Step(60);
    EXPECT_EQ(mGame.Look().scene, "sc_lobby");
    EXPECT_THAT(mGame.Log(), testing::Not(HasSubstr("Browser: opening")));
    expectGems(400);

    TapCell("prCardPackSlot/Body", 3);
    Tap("Pack/Buy");
    mGame.WaitShown("OpenAll");
    OpenBoxes(10);
    expectGems(0);
    // The refused attempt counts as well, although only the second one cost gems.
    EXPECT_EQ(Purchases(), 2u);
}

TEST_F(Shop, AGuestIsStoppedBeforeAPurchaseThatWouldDisappoint) {
    EnterShop(R"({"gem":2000,"gp":0})");
    // The two views of the treasury share a button: gems first, and then GP.
    OpenTab("Goods");
    TapCell("prGoodsSlot/Gem", 0, "shop_gem_popup");
    Tap("Goods/Buy");
    Tap("prPopup_UnablePurchase/Body/Close");
    Tap("ToGP");
    TapCell("prGoodsSlot/GP", 0);
    Tap("Goods/Buy");
    Tap("prPopup_RandomReward/Body/Ok");
    EXPECT_EQ(mStandIn.ReadAccount().gp, 1000);

    OpenTab("Skins");
    TapCell("prSkinSlot/Body", 2, "shop_skin_popup");
    Tap("Skin/Buy", "shop_restricted");
    EXPECT_EQ(mGame.Look().TextOf("Icon0/Name"), "Aldric");
    Tap("Restricted/Ok");
    // The GP pack is the only request so far; the gem pack and the skin were both stopped by a
    // popup before one was sent.
    EXPECT_EQ(Purchases(), 1u);

    // Cards come out of a box, and the champion and the dice follow.
    OpenTab("Packages");
    const auto chooseThiefsBundle = [&] {
        const Vector2 cell = InCells("prPackageSlot/Body").at(3).Centre();
        // Dragging the row left brings its end into reach. The cells have moved by then, so the
        // last one is looked up again.
        mGame.Drag(cell, cell - Vector2(500, 0));
        mGame.Step(60);
        mGame.Pointer("tap", InCells("prPackageSlot/Body").back().Centre());
        mGame.Step(40);
        mGame.Shot("shop_package_popup");
        Tap("Package/Buy");
    };
    chooseThiefsBundle();
    OpenBoxes(1);
    EXPECT_TRUE(mGame.Look().Shows("Vex"));
    Tap("prPopup_RandomReward/Body/Ok");

    chooseThiefsBundle();
    mGame.Shot("shop_overlap");
    EXPECT_EQ(mGame.Look().TextOf("Icon0/Name"), "Vex");
    // Still the GP pack and the first bundle: the warning about owning Vex comes before a second
    // bundle is requested.
    EXPECT_EQ(Purchases(), 2u);
    Tap("Overlap/Force");
    OpenBoxes(1);
    Tap("prPopup_RandomReward/Body/Ok");

    OpenTab("Skins");
    TapCell("prSkinSlot/Body", 3);
    Tap("Skin/Buy");
    Tap("prPopup_RandomReward/Body/Ok", "shop_owned");
    EXPECT_TRUE(mGame.Look().Find("prSkinSlot/Owned/Label"));
    // The bundle is paid for twice at 320, the GP pack and the skin once each, which leaves 1010
    // gems.
    EXPECT_EQ(mStandIn.ReadAccount().gem, 2000 - 50 - 2 * 320 - 300);
}

class WideShop : public Shop {
protected:
    WideShop() : Shop({"--size", "1600x720"}) {}
};

TEST_F(WideShop, AnAlmanacShowsAsRunningOnceItsBoxIsOpened) {
    EnterShop("{}", "Google");
    OpenTab("Packages", "shop_wide");
    Tap("ToPrizes");
    // Kept in a local, because the iterator found below must not outlive the list it points into.
    const auto items = mGame.Look().items;
    const auto entry = std::ranges::find(items, "Card Almanac", &View::Item::text);
    ASSERT_NE(entry, items.end());
    mGame.Pointer("tap", entry->Centre());
    Tap("prDailyPrize_Card/Buy");
    OpenBoxes(1);
    mGame.WaitShown("Owned/Remaining/Label", 5);
    EXPECT_EQ(mStandIn.ReadAccount().prizePrograms.size(), 1u);
}

TEST_F(Shop, AGuestLinksAndPaysAndAnInterruptedPurchaseArrivesOnce) {
    EnterShop(R"({"gem":0})");
    OpenTab("Goods");
    // Each pack is listed once, its first purchase doubled.
    TapCell("prGoodsSlot/Gem", 0);
    EXPECT_THAT(Price("Goods"), HasSubstr("0.99"));
    // The pack's usual 100 gems are doubled for a first purchase; the repeat at the end of this
    // test adds just 100.
    EXPECT_EQ(mGame.Look().TextOf("Goods/Name"), "Handful of 200 Gems");
    Tap("Goods/Buy", "shop_link_account");
    Tap("prPopup_UnablePurchase/Body/Google");
    mGame.WaitLog("Ack_OAUTHSIGN");
    mGame.Step(40);

    // The gems are granted, but the game is killed before it hears so.
    TapCell("prGoodsSlot/Gem", 0);
    mStandIn.Order({.on = "ShopBuyProductReq", .hold = true});
    mGame.Tap("Goods/Buy");
    // Watches the account, not the screen: the answer is held back, so the game cannot yet show
    // the gems.
    mGame.WaitUntil([&](const View&) { return mStandIn.ReadAccount().gem > 0; });
    mGame.Kill();
    // The hold must be lifted before the game starts, or the repeated request would be held as
    // well.
    mStandIn.ClearFaults();
    mGame.Start();
    WaitForLobby(mGame);
    // The restarted game sends the purchase again, which makes two requests, yet the gems stay at
    // 200 and are not granted twice.
    EXPECT_EQ(Purchases(), 2u);
    EXPECT_EQ(mStandIn.ReadAccount().gem, 200);
    GoTo("Shop");
    OpenTab("Goods");
    EXPECT_EQ(InCells("prGoodsSlot/Gem").size(), 3u);

    // These are paid for but refused, and are shown when the next start gets them.
    TapCell("prGoodsSlot/Gem", 0);
    mStandIn.Order({.on = "ShopBuyProductReq", .retCode = 11005});
    Tap("Goods/Buy");
    EXPECT_EQ(mStandIn.ReadAccount().gem, 200);
    Restart();
    WaitForLobby(mGame);
    Tap("prPopup_RandomReward/Body/Ok");
    // Two requests for the interrupted purchase, one refused and one repeated after the restart.
    // The last adds 100 to the 200 gems.
    EXPECT_EQ(Purchases(), 4u);
    EXPECT_EQ(mStandIn.ReadAccount().gem, 300);
    EXPECT_THAT(mGame.Log(), testing::Not(HasSubstr("local:")));
}

}  // namespace
