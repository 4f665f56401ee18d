#include "shop/product_manager.h"

#include "account/player_manager.h"
#include "data/static_table.h"
#include "frame/strings/local_text.h"
#include "net/records/shop_records.h"
#include "platform/app/device.h"
#include "platform/app/settings.h"
#include "standin/accounts/account.h"
#include "tests/support/online_test.h"

namespace {

constexpr int kGpPouch = 101, kGemHandful = 201, kFirstGemHandful = 221, kCardPack = 701;

class ProductTest : public OnlineTest {
protected:
    // New accounts are arranged before LogIn, which needs the amounts in place when it creates
    // one. Tests therefore start from 1000 GP and 100 gems.
    ProductTest() {
        mStandIn.ArrangeNewAccounts(R"({"gp":1000,"gem":100})");
        LogIn();
    }

    static sMGRProduct& Shop() { return *sMGRProduct::Instance(); }
    static void OpenStore() {
        Shop().InitializePurchasing();
        // Failure ends the wait too, so a test of a store that cannot start can use this helper.
        ASSERT_TRUE(StepUntil([] { return Shop().IsInitializedIAP() || Shop().IsFailedIAP(); }));
    }
    static void Ask(const std::function<void(Action)>& request) {
        bool answered = false;
        request([&] { answered = true; });
        ASSERT_TRUE(StepUntil([&] { return answered; }));
    }
    // Records the number of pockets for each grant; a refused purchase adds no entry. The two
    // steps let the purchase get under way, and the profile round trip then leaves time for its
    // answer, so this returns whether or not anything was granted.
    void Buy(int tid, int count = 1) {
        Shop().BuyProduct(tid, count,
                          [this](int, const sMGRProduct::PocketList& pockets) { mGranted.push_back(pockets.size()); });
        Step(2);
        ASSERT_TRUE(Finish(Web()->request_PROFILE()));
    }
    static bool HasPendingPurchase() {
        return Contains(Files::Read(Device::PersistentFolder() + "/store.json").value_or(""), "vellomar.");
    }

    std::vector<size_t> mGranted;
};

TEST_F(ProductTest, AWebPurchaseIsChargedByItsCountOrRefusedWhole) {
    OpenStore();
    Buy(kCardPack, 2);
    // Two packs at 40 gems leave 20, too little for a third. The single entry of 2 in mGranted
    // stands for one grant with a pocket per pack.
    EXPECT_EQ(Shop().UserGem(), 20);
    EXPECT_EQ(sMGRPlayer::Instance()->LegendPoint(), mStandIn.ReadAccount().lp);
    Buy(kCardPack);
    Buy(999999);
    EXPECT_THAT(mGranted, testing::ElementsAre(2));
    EXPECT_EQ(mStandIn.ReadAccount().gem, 20);
}

TEST_F(ProductTest, AStorePurchaseIsConfirmedOnlyByItsOwnGrant) {
    OpenStore();
    EXPECT_EQ(Shop().GetLocalPriceText("vellomar.gem_handful"), "$0.99");
    mStandIn.Order({.on = "ShopBuyProductReq", .retCode = 11005});
    Buy(kGemHandful);
    // The refused handful is still pending in the store. The pouch bought next is granted, and
    // must not confirm the handful along with it. The pouch takes 50 of the 100 gems, and the
    // handful, handed back later, adds 100, which gives the 150 below.
    mStandIn.ClearFaults();
    Buy(kGpPouch);
    EXPECT_TRUE(HasPendingPurchase());

    // The next start hands it back, and nobody is waiting for it.
    InAppPurchaser nextStart;
    nextStart.SetManager(&Shop());
    Store::Get().Initialize({{"vellomar.gem_handful", {}}}, &nextStart);
    ASSERT_TRUE(StepUntil([] { return !HasPendingPurchase(); }));
    EXPECT_EQ(Shop().UserGem(), 150);
    int queued = 0;
    const sMGRProduct::ProductCallback take = [&](int tid, const auto&) {
        queued = tid;
        // Asking again from inside the callback must find nothing, so the entry has to leave the
        // queue before its callback runs.
        EXPECT_FALSE(Shop().ProgressInCompleteProduct([](int, const auto&) {}));
    };
    EXPECT_TRUE(Shop().ProgressInCompleteProduct(take));
    EXPECT_EQ(queued, kGemHandful);
    EXPECT_FALSE(mLog.Has("local:"));
}

TEST_F(ProductTest, ALateReceiptIsSentUnderItsOwnProduct) {
    OpenStore();
    Buy(kGemHandful);
    const auto* jar = StaticTable::Instance()->GetMartTemplateByProductID("vellomar.gem_jar");
    // No BuyProduct was called for this product, and the last one bought was another. The request
    // must take its id from the receipt's product, not from the latest purchase.
    Shop().ProcessPurchase({*Store::Get().FindProduct(jar->ms_iap_id), "local:vellomar.gem_jar:1"});
    ASSERT_TRUE(Finish(Web()->request_PROFILE()));
    EXPECT_THAT(mStandIn.Requests("ShopBuyProductReq").at(1).body,
                testing::HasSubstr(Format(R"("product_id":{0},)", jar->mi_tid)));
}

TEST_F(ProductTest, APurchaseThatCannotBeSubmittedLetsThePlayerGoOn) {
    OpenStore();
    Settings::Set("StoreFailure", "UserCancelled");
    StoreProduct known = *Store::Get().FindProduct("vellomar.gem_handful"), unknown = known;
    unknown.id = "withdrawn";
    // One purchase has no receipt, the other a product that the tables do not know. The blocker is
    // checked before any frame is stepped, so ProcessPurchase itself must lower it.
    for (const StorePurchase& purchase : {StorePurchase{known, ""}, StorePurchase{unknown, "receipt"}}) {
        Shop().BuyProduct(kGemHandful, 1, [](int, const auto&) { ADD_FAILURE(); });
        ASSERT_TRUE(IsShown("UI/ConnectBlocker"));
        Shop().ProcessPurchase(purchase);
        EXPECT_FALSE(IsShown("UI/ConnectBlocker")) << purchase.product.id;
        Step(2);
    }
    ASSERT_TRUE(Finish(Web()->request_PROFILE()));
    EXPECT_TRUE(mStandIn.Requests("ShopBuyProductReq").empty());
}

TEST_F(ProductTest, ARepeatedReceiptIsAnsweredButGrantedOnce) {
    mStandIn.LogIn();
    ShopBuyProductReq request;
    request.product_id = kGemHandful;
    request.buyCnt = 1;
    request.product_receipt = "local:vellomar.gem_handful:1";
    EXPECT_EQ(mStandIn.Ask(request).curr_gem, 200);
    // The same receipt gets the same balance again instead of 300. A receipt that names another
    // product than the request is refused.
    EXPECT_EQ(mStandIn.Ask(request).curr_gem, 200);
    request.product_receipt = "local:vellomar.gem_jar:1";
    EXPECT_EQ(mStandIn.ReturnCodeOf(request), 11008);
}

/// However the reply to a purchase is lost, and whatever becomes of the retry box, the resend is the same purchase.
TEST_F(ProductTest, APurchaseWhoseReplyIsLostIsChargedOnceWhenItIsSentAgain) {
    enum class Answer { Ok, LeaveTheScene };
    const std::pair<Fault, Answer> cases[] = {{{.hold = true}, Answer::Ok},
                                              {{.cut = true}, Answer::LeaveTheScene},
                                              {{.garbled = true}, Answer::Ok},
                                              {{.empty = true}, Answer::Ok},
                                              {{.delayMs = 12'000}, Answer::LeaveTheScene}};
    constexpr int kPrice = 50, kGrant = 1000;
    OpenStore();
    mStandIn.Arrange(R"({"gem":1000})");
    // The binding copies each case, so the fault can be completed although the array is const. The
    // variable bought counts purchases, not sends: after the third case the account must hold 850
    // gems and 4000 GP, whatever was sent twice. It goes up in the last check of the body, so
    // checks that use it belong before that one.
    for (int bought = 1; auto [fault, answer] : cases) {
        fault.on = "ShopBuyProductReq";
        SCOPED_TRACE(ToJson(fault));
        mStandIn.Order(fault);
        Shop().BuyProduct(kGpPouch, 1,
                          [this](int, const sMGRProduct::PocketList& pockets) { mGranted.push_back(pockets.size()); });
        // Time runs fast just until the retry box appears, and is set back before the purchase is
        // sent again.
        Time::SetScale(50);
        ASSERT_TRUE(StepUntil([] { return BoxText() == LocalText("guide_client_error_07"); }, 11));
        Time::SetScale(1);
        // A box that goes with its scene sends again too.
        answer == Answer::Ok ? PressOk() : Box()->Object()->Destroy();
        ASSERT_TRUE(Finish(Web()->request_PROFILE()));
        mStandIn.ClearFaults();

        const Account account = mStandIn.ReadAccount();
        EXPECT_EQ(std::pair(account.gem, account.gp), std::pair(1000 - kPrice * bought, 1000 + kGrant * bought));
        EXPECT_EQ(std::pair(Shop().UserGem(), Shop().UserGP()), std::pair(account.gem, account.gp));
        EXPECT_EQ(mGranted.size(), static_cast<size_t>(bought++));
    }
}

TEST_F(ProductTest, APurchaseCommittedBeforeTheStandInWasKilledIsChargedOnceAfterItsRestart) {
    OpenStore();
    const std::string vid = OrEmpty(sMGRPlayer::Instance()->VID());
    mStandIn.Order({.on = "ShopBuyProductReq", .hold = true});
    Shop().BuyProduct(kGpPouch, 1,
                      [this](int, const sMGRProduct::PocketList& pockets) { mGranted.push_back(pockets.size()); });
    // The reply is held, so a balance of 50 shows that the purchase is committed while the client
    // still waits. After the kill, the charge and the memory of the request must both have
    // survived; otherwise the resend would be charged again or the purchase lost.
    ASSERT_TRUE(StepUntil([&] { return mStandIn.ReadAccount(vid).gem == 50; }));
    mStandIn.Kill();
    mStandIn.Start();
    Time::SetScale(50);
    ASSERT_TRUE(StepUntil([] { return BoxText() == LocalText("guide_client_error_07"); }, 11));
    Time::SetScale(1);
    PressOk();
    ASSERT_TRUE(Finish(Web()->request_PROFILE()));
    const Account account = mStandIn.ReadAccount(vid);
    EXPECT_EQ(std::pair(account.gem, account.gp), std::pair(50, 2000));
    EXPECT_EQ(std::pair(Shop().UserGem(), Shop().UserGP()), std::pair(50, 2000));
    EXPECT_EQ(mGranted.size(), 1u);
}

TEST_F(ProductTest, ACancelledPurchaseSendsNothing) {
    OpenStore();
    Settings::Set("StoreFailure", "UserCancelled");
    Buy(kGemHandful);
    EXPECT_TRUE(mLog.Has("OnPurchaseFailed: FAIL. Product: 'vellomar.gem_handful', Reason: UserCancelled"));
    EXPECT_TRUE(mStandIn.Requests("ShopBuyProductReq").empty());
}

TEST_F(ProductTest, AStoreThatCannotStartSaysSo) {
    // Set before the store is opened, since the failure has to strike its start.
    Settings::Set("StoreFailure", "NoProductsAvailable");
    OpenStore();
    EXPECT_TRUE(Shop().IsFailedIAP() && !Shop().IsInitializedIAP());
    EXPECT_EQ(BoxText(), LocalText("guide_client_error_13"));
}

TEST_F(ProductTest, ListsAreFilledSortedAndBoughtFrom) {
    OpenStore();
    // Three bought uses up the stock of package 802, which must then be sorted to the end of the
    // event packages.
    mStandIn.Arrange(R"({"packagesBought":{"802":3}})");
    Ask([](Action done) { Shop().PackageList(done); });
    EXPECT_EQ(Shop().GetCount<uDailyPrizePackageProduct>(), 3);
    EXPECT_TRUE(Shop().GetItem<uAlwaysPackageProduct>(0)->UnLimited);
    EXPECT_EQ(Shop().GetItem<uEventPackageProduct>(Shop().GetCount<uEventPackageProduct>() - 1)->ID, 802);
    RunToEnd(Shop().CoRefreshGemlList());
    EXPECT_TRUE(Shop().FindItem<uGemProduct>(kFirstGemHandful));
    EXPECT_FALSE(Shop().FindItem<uGemProduct>(kGemHandful));

    Ask([](Action done) { Shop().DailyMartInfo(done); });
    Ask([](Action done) { Shop().BuyDailyMartProduct(0, 3, done); });
    // At 1500 per ten thousand the third copy costs 26 against 20 for the first, so three cost 69.
    // BuyNeedGP then trades 4 gems for those 69 GP, back to 1000 GP and 96 gems.
    EXPECT_EQ(Shop().UserGP(), 1000 - 3 * (20 + 26) / 2);
    EXPECT_EQ(Shop().GetItem<uDailyCardProduct>(0)->PurchaseCnt, 3);
    Ask([](Action done) { Shop().BuyNeedGP(4, 69, done); });
    EXPECT_EQ(std::pair(Shop().UserGP(), Shop().UserGem()), std::pair(1000, 96));

    Ask([](Action done) { Shop().DailyPrizeList(done); });
    EXPECT_EQ(mStandIn.Requests("DailyPrizeMartSoldoutListReq").size(), 1u);
    EXPECT_FALSE(IsShown("UI/ConnectBlocker")) << "no handler takes that reply, so the list lowers the mark itself";

    // The reply names a slot that the list does not have; the balance in it must be taken over all
    // the same.
    mStandIn.Order(
        {.on = "DailyMartBuyReq", .body = R"({"retCode":0,"data":{"slotIdx":99,"slot":{},"currGp":7,"currGem":96}})"});
    Ask([](Action done) { Shop().BuyDailyMartProduct(0, 1, done); });
    EXPECT_EQ(Shop().UserGP(), 7);
}

using PocketSummary = GameTest;

TEST_F(PocketSummary, WidensRangesAndStartsUncertainContentsAtZero) {
    uPocketTemplate first, second;
    // Content missing from one pocket starts at zero, so 102 becomes 0 to 5. The ids 4023 and 4993
    // are merged into 203, but each is in one pocket only, so the range is 0 to 2 and not 1 to 2.
    // 4005 is in both and stays at exactly 1.
    first.mPocketDatas = {{101, 100}, {102, 5}, {4023, 1}, {4005, 1}};
    second.mPocketDatas = {{101, 200}, {4993, 2}, {4005, 1}};
    const uNormalrizePocket pocket(1, std::array<const uPocketTemplate*, 2>{&first, &second});
    using Content = uNormalrizePocket::PorketContent;
    EXPECT_THAT(pocket.ContentList, testing::ElementsAre(Content{101, 100, 200}, Content{102, 0, 5}, Content{203, 0, 2},
                                                         Content{4005, 1, 1}));
    EXPECT_EQ(pocket.GetPorketContent(0)->ValusString(), "100 ~ 200");
    EXPECT_EQ(pocket.GetPorketContent(2)->TypeString(), "hero_card");
}

}  // namespace
