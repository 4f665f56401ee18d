/*
 * Plays the lobby's champion display: choosing champions, their skins, dice and card backs, and
 * what is sent to the server for it. Looking at something and using it are separate, and a change
 * goes out only when a list closes, a tab changes, the player leaves or the game pauses. Most
 * tests give the account its skins in EnterLobby(), tap through the slots and then read the
 * requests that mStandIn received. The last tests run on longer tables, which have to be written
 * before the lobby is entered.
 */
#include "account/records/champ_info.h"
#include "account/records/skin_info.h"
#include "frame/widgets/page_ui.h"
#include "lobby/champions/champ_display_ui.h"
#include "net/records/collection_records.h"
#include "platform/core/files.h"
#include "platform/ui/progress_bar.h"
#include "tests/support/lobby_test.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// The refusal that the tests order for requests of this page. Each order refuses one request.
constexpr int kBadDeck = 11009;
constexpr int kBrakka = 1, kYsolt = 2, kVex = 4;
// Skins that tests add to the account: one for Brakka, one for the dice and one for the card
// backs.
constexpr int kBearhide = 102, kRuby = 2002, kMoon = 3002;

// Ends with a newline in any case, so that a row added behind it does not run into the last one.
std::string Packed(std::string_view key) {
    std::string text = Files::Read(Format("{0}/cdn/tables/{1}.txt", Files::ProgramFolder(), key)).value();
    if (!text.ends_with('\n')) text += '\n';
    return text;
}

class ChampDisplayTest : public LobbyTest {
protected:
    static Ref<uChampDisplayUI> Display() { return Find<uChampDisplayUI>(); }
    static std::shared_ptr<uChampInfo> Champion(int tid) { return Player()->FindItem<uChampInfo>(tid); }
    // Select marks what is in use or chosen, Default what is owned, Lock what is not owned, and
    // SelectLock what is looked at but not owned.
    static bool SlotIs(std::string_view slot, std::string_view look) { return IsShown(Format("{0}/{1}", slot, look)); }
    static void TapAndSettle(std::string_view path) {
        Tap(path);
        Settle();
    }
    // The bodies of all requests of one kind, read back into their records, so that a test can
    // check both how many were sent and what they said.
    template <class Request>
    std::vector<Request> Sent() {
        std::vector<Request> sent;
        for (const auto& request : mStandIn.Requests(Request::kName)) sent.push_back(FromJson<Request>(request.body));
        return sent;
    }
};

TEST_F(ChampDisplayTest, SlotsTellWhatIsOwnedUsedAndLookedAt) {
    EnterLobby();
    GoTo("Champions");
    EXPECT_TRUE(SlotIs("ChampSlot_0", "Select"));
    EXPECT_TRUE(SlotIs("ChampSlot_1", "Default"));
    EXPECT_TRUE(SlotIs("ChampSlot_2", "Lock"));
    EXPECT_TRUE(IsShown("Champion/SkinButton"));

    // Not owned but on sale, so it can be looked at and bought, while its skins stay closed.
    TapAndSettle("Choices/ChampSlot_3");
    EXPECT_TRUE(SlotIs("ChampSlot_3", "SelectLock"));
    EXPECT_TRUE(SlotIs("ChampSlot_0", "Select")) << "looking does not change the champion in use";
    EXPECT_TRUE(IsShown("Get/Buy"));
    EXPECT_FALSE(IsShown("Champion/SkinButton"));
    TapAndSettle("Choices/ChampSlot_2");
    // This one is held back by the player's level, so no price is offered.
    EXPECT_EQ(TextOf("Get/Unlock"), "Unlocks at level 3");
    EXPECT_FALSE(IsShown("Get/Buy"));

    // An owned champion is put to use by the tap itself, and its deck is loaded with it.
    TapAndSettle("Choices/ChampSlot_1");
    EXPECT_TRUE(SlotIs("ChampSlot_1", "Select"));
    EXPECT_TRUE(SlotIs("ChampSlot_0", "Default"));
    EXPECT_TRUE(SlotIs("ChampSlot_2", "Lock"));
    EXPECT_EQ(sMGRPlayer::GetUseChamp(), kYsolt);
    EXPECT_TRUE(Champion(kYsolt)->IsLoadedDeck());

    // Coming back, the champion looked at is the one in use, and the skins of the one in use can be chosen.
    GoTo("Battle");
    GoTo("Champions");
    EXPECT_EQ(TextOf("Champion/Name"), "Stargazer Ysolt");
    EXPECT_TRUE(IsShown("Champion/SkinButton"));
}

TEST_F(ChampDisplayTest, TheChampionTabAsksForReleaseDatesEachTimeAndOpensEvenWhenRefused) {
    EnterLobby();
    // Refuses only the first request. The tab has to open after the refusal and after the good
    // answer alike.
    mStandIn.Order({.on = "ChampSkinMartInfoReq", .retCode = kBadDeck});
    GoTo("Champions");
    EXPECT_TRUE(IsShown("Champion/Choices/ChampSlot_0"));
    EXPECT_FALSE(IsShown("ConnectBlocker"));

    TapAndSettle("Tabs/Dice/Button");
    EXPECT_FALSE(IsShown("Champion/Choices"));
    TapAndSettle("Tabs/Champions/Button");
    EXPECT_TRUE(IsShown("Champion/Choices/ChampSlot_0"));
    // One request for entering the page and one for coming back from the dice.
    EXPECT_THAT(mStandIn.Requests("ChampSkinMartInfoReq"), SizeIs(2));
}

TEST_F(ChampDisplayTest, WhatIsNotOnSaleYetIsComingSoon) {
    EnterLobby();
    // Two things have an hour left before their sale: champion 4, in the fourth slot, and skin
    // 202, the second one of Ysolt.
    mStandIn.Serve("ChampSkinMartInfoReq",
                   R"({"retCode":0,"data":{"list":[{"productType":2,"productTid":4,"leftSec":3600},
                                              {"productType":3,"productTid":202,"leftSec":3600}]}})");
    GoTo("Champions");
    TapAndSettle("Choices/ChampSlot_3");
    EXPECT_TRUE(IsShown("Get/Coming"));
    EXPECT_FALSE(IsShown("Get/Buy"));
    TapAndSettle("Choices/ChampSlot_1");
    TapAndSettle("Champion/SkinButton");
    TapAndSettle("Skins/Choices/ChampSkinSlot_1");
    EXPECT_TRUE(IsShown("Get/Coming"));
    EXPECT_FALSE(IsShown("Get/Shop"));
}

TEST_F(ChampDisplayTest, ARefusedDeckLoadLetsTheChampionBeChosenAgain) {
    EnterLobby();
    GoTo("Champions");
    mStandIn.Order({.on = "ChampDeckReq", .retCode = kBadDeck});
    TapAndSettle("Choices/ChampSlot_1");
    // The refusal must leave the deck marked as not loaded, or the second choice would not ask for
    // it again.
    EXPECT_FALSE(Champion(kYsolt)->IsLoadedDeck());
    EXPECT_FALSE(IsShown("ConnectBlocker"));

    // Another champion is chosen in between, so that the next tap is a new choice. The order is
    // used up, and this load succeeds.
    TapAndSettle("Choices/ChampSlot_0");
    TapAndSettle("Choices/ChampSlot_1");
    EXPECT_TRUE(Champion(kYsolt)->IsLoadedDeck());
}

TEST_F(ChampDisplayTest, AChampionSkinIsWornWhenTheListClosesAndOnlyWhenAnotherOwnedOneWasChosen) {
    EnterLobby(Format(R"({{"skins":[101,201,2001,3001,{0}]}})", kBearhide));
    GoTo("Champions");
    // The same button opens the skin list and closes it again. The closing is what sends a change.
    TapAndSettle("Champion/SkinButton");
    EXPECT_TRUE(SlotIs("ChampSkinSlot_0", "Select"));
    EXPECT_TRUE(SlotIs("ChampSkinSlot_1", "Default"));
    EXPECT_FALSE(IsShown("ChampSkinSlot_0/Default/Name")) << "skins go without names";

    // Back to the worn one: nothing to send.
    TapAndSettle("Skins/Choices/ChampSkinSlot_1");
    TapAndSettle("Skins/Choices/ChampSkinSlot_0");
    TapAndSettle("Champion/SkinButton");
    EXPECT_THAT(mStandIn.Requests("SkinChampChangeReq"), IsEmpty());

    TapAndSettle("Champion/SkinButton");
    TapAndSettle("Skins/Choices/ChampSkinSlot_1");
    EXPECT_TRUE(SlotIs("ChampSkinSlot_1", "Select"));
    EXPECT_TRUE(SlotIs("ChampSlot_0", "Select"));
    // With the list still open, the new skin shows as chosen but nothing has gone out.
    EXPECT_THAT(mStandIn.Requests("SkinChampChangeReq"), IsEmpty());
    // Closing the panel wears it at once, before any answer.
    Display()->Close();
    // Checked before Settle(), while no answer can have come yet.
    EXPECT_EQ(Champion(kBrakka)->UseChampSkinTID(), kBearhide);
    Settle();
    const auto sent = Sent<SkinChampChangeReq>();
    ASSERT_THAT(sent, SizeIs(1));
    EXPECT_EQ(sent[0].champType, kBrakka);
    EXPECT_EQ(sent[0].skinTid, kBearhide);
}

TEST_F(ChampDisplayTest, DiceAndCardBacksAreSentWhenTheTabChangesAndOnlyWhenOwned) {
    EnterLobby(Format(R"({{"skins":[101,201,2001,3001,{0},{1}]}})", kRuby, kMoon));
    GoTo("Champions");
    TapAndSettle("Tabs/Dice/Button");
    EXPECT_TRUE(SlotIs("SkinSlot_0", "Select"));
    // The third dice skin is not owned: it can be looked at, but the change of tab must not send
    // it.
    TapAndSettle("Choices/SkinSlot_2");
    EXPECT_TRUE(SlotIs("SkinSlot_2", "SelectLock"));
    EXPECT_TRUE(IsShown("Get/Shop"));
    EXPECT_EQ(TextOf("Accessory/Name"), "Jade Dice");

    TapAndSettle("Tabs/CardBacks/Button");
    // Nothing was sent for the dice on leaving their tab.
    EXPECT_THAT(mStandIn.Requests("SkinChangeReq"), IsEmpty());
    TapAndSettle("Choices/SkinSlot_1");
    TapAndSettle("Tabs/Dice/Button");
    EXPECT_EQ(TextOf("Accessory/Name"), "Ivory Dice") << "what is looked at goes back to what is worn";
    TapAndSettle("Choices/SkinSlot_1");
    GoTo("Battle");

    std::vector<std::pair<int, int>> sent;
    for (const auto& request : Sent<SkinChangeReq>()) sent.emplace_back(request.skinType, request.skinTid);
    // Skin type 3 is the card back, sent at the change of tab; type 2 is the dice, sent on leaving
    // for the battle page. Each comes once, in this order.
    EXPECT_THAT(sent, ElementsAre(std::pair(3, kMoon), std::pair(2, kRuby)));
}

TEST_F(ChampDisplayTest, APauseSendsWhatIsChosenOnceAndLeavesTheListOpen) {
    EnterLobby(Format(R"({{"skins":[101,201,2001,3001,{0},{1}]}})", kBearhide, kRuby));
    GoTo("Champions");
    TapAndSettle("Champion/SkinButton");
    TapAndSettle("Skins/Choices/ChampSkinSlot_1");
    App::SetPaused(true);
    Settle();
    EXPECT_TRUE(IsShown("Skins/Choices/ChampSkinSlot_1"));
    // The pause has sent the choice already, so closing the list below must not send it a second
    // time.
    EXPECT_THAT(Sent<SkinChampChangeReq>(), SizeIs(1));
    App::SetPaused(false);
    TapAndSettle("Champion/SkinButton");

    TapAndSettle("Tabs/Dice/Button");
    TapAndSettle("Choices/SkinSlot_1");
    mStandIn.Order({.on = "SkinChangeReq", .delayMs = 500});
    App::SetPaused(true);
    // Goes on only when the request has reached the server. Its answer is held back for half a
    // second, which leaves time to close the page while it is under way.
    ASSERT_TRUE(StepUntil([&] { return !mStandIn.Requests("SkinChangeReq").empty(); }, 2));
    // Leaving while that change is on its way sends nothing more.
    Display()->Close();
    // Waits for the answer to take effect. The pause after it then has nothing left to send.
    ASSERT_TRUE(StepUntil([&] { return Player()->FindItem<uSkinInfo>(kRuby)->IsUse(); }));
    App::SetPaused(false);
    App::SetPaused(true);
    Settle();
    App::SetPaused(false);

    ASSERT_THAT(Sent<SkinChampChangeReq>(), SizeIs(1));
    EXPECT_EQ(Sent<SkinChampChangeReq>()[0].skinTid, kBearhide);
    ASSERT_THAT(Sent<SkinChangeReq>(), SizeIs(1));
    EXPECT_EQ(Sent<SkinChangeReq>()[0].skinTid, kRuby);
}

// While Ruby is on its way, the client still wears 2001. Comparing with the worn skin alone would
// drop the second choice, and the server would end with Ruby.
TEST_F(ChampDisplayTest, GoingBackToTheWornDiceWhileAPausedChangeIsOnItsWayIsSentToo) {
    EnterLobby(Format(R"({{"skins":[101,201,2001,3001,{0}]}})", kRuby));
    GoTo("Champions");
    TapAndSettle("Tabs/Dice/Button");
    TapAndSettle("Choices/SkinSlot_1");
    mStandIn.Order({.on = "SkinChangeReq", .delayMs = 500});
    App::SetPaused(true);
    App::SetPaused(false);
    // Called directly, without a tap and Settle(), so that the delayed answer cannot arrive before
    // the choice is made.
    Display()->PushedSelectSkin(2001);
    Display()->Close();
    Settle();

    std::vector<int> sent;
    for (const auto& request : Sent<SkinChangeReq>()) sent.push_back(request.skinTid);
    // The order matters: the last request decides what the server keeps.
    EXPECT_THAT(sent, ElementsAre(kRuby, 2001));
    EXPECT_TRUE(Player()->FindItem<uSkinInfo>(2001)->IsUse());
}

TEST_F(ChampDisplayTest, WithoutAWornDiceSkinNothingIsChosenOrSentUntilOneIs) {
    // The skins in use name none for the dice, so no slot may look chosen and no name may show.
    EnterLobby(R"({"skinsInUse":[101,201,3001]})");
    GoTo("Champions");
    TapAndSettle("Tabs/Dice/Button");
    for (const char* slot : {"SkinSlot_0", "SkinSlot_1", "SkinSlot_2"}) EXPECT_FALSE(SlotIs(slot, "Select")) << slot;
    EXPECT_EQ(TextOf("Accessory/Name"), "");
    TapAndSettle("Tabs/CardBacks/Button");
    TapAndSettle("Tabs/Dice/Button");
    EXPECT_THAT(mStandIn.Requests("SkinChangeReq"), IsEmpty());

    TapAndSettle("Choices/SkinSlot_0");
    GoTo("Battle");
    // The first real choice is sent, although there was no worn skin to compare it with.
    ASSERT_THAT(Sent<SkinChangeReq>(), SizeIs(1));
    EXPECT_EQ(Sent<SkinChangeReq>()[0].skinTid, 2001);
}

// The same for a champion's own skin: the plain name stands in for the skin's, opening and closing
// the list sends nothing, and the first choice goes out once.
TEST_F(ChampDisplayTest, AChampionWhoWearsNothingSendsNothingUntilASkinIsChosen) {
    EnterLobby(R"({"skinsInUse":[201,2001,3001]})");
    GoTo("Champions");
    EXPECT_EQ(TextOf("Champion/Name"), "Brakka");
    TapAndSettle("Champion/SkinButton");
    EXPECT_TRUE(SlotIs("ChampSkinSlot_0", "Default"));
    TapAndSettle("Champion/SkinButton");
    EXPECT_THAT(mStandIn.Requests("SkinChampChangeReq"), IsEmpty());

    TapAndSettle("Champion/SkinButton");
    TapAndSettle("Skins/Choices/ChampSkinSlot_0");
    TapAndSettle("Champion/SkinButton");
    ASSERT_THAT(Sent<SkinChampChangeReq>(), SizeIs(1));
    EXPECT_EQ(Sent<SkinChampChangeReq>()[0].skinTid, 101);
}

TEST_F(ChampDisplayTest, AChampionWithoutARecordIsLeftOut) {
    EnterLobby();
    // This has to be a copy, taken before the inventory is cleared, because everything but Vex is
    // put back from it.
    const auto champions = Player()->Items<uChampInfo>();
    Player()->ClearInventory<uChampInfo>();
    for (const auto& champion : champions) {
        if (champion->ID != kVex) Player()->PlayerItemInventory.InsertItem(champion);
    }
    GoTo("Champions");
    EXPECT_TRUE(IsShown("Choices/ChampSlot_2"));
    EXPECT_FALSE(IsShown("Choices/ChampSlot_3"));
    // There is no slot left to tap, so the choices are made directly. Without a record both have
    // to be ignored.
    Display()->PushedSelectChamp(kVex);
    Display()->PushedSelectSkin(402);
    GoTo("Battle");
    EXPECT_THAT(mStandIn.Requests("SkinChampChangeReq"), IsEmpty());
}

TEST_F(ChampDisplayTest, ShortGpOpensTheNeedMoneyPopupAndBuysNothing) {
    EnterLobby(R"({"gp":500})");
    GoTo("Champions");
    TapAndSettle("Choices/ChampSlot_3");
    TapAndSettle("Get/Buy");
    // The price is 2000 and the account has 500, so the popup below has to name the missing 1500.
    EXPECT_EQ(TextOf("prPopup_ChampDisplay/Body/Price/Label"), "2000");
    TapAndSettle("prPopup_ChampDisplay/Body/Ok");
    EXPECT_TRUE(IsShown("prPopup_NeedMoney_0314/GP"));
    EXPECT_THAT(TextOf("prPopup_NeedMoney_0314/GP/Text"), testing::HasSubstr("1500"));
    EXPECT_THAT(mStandIn.Requests("ShopBuyProductReq"), IsEmpty());
    // The record of a champion is there before it is bought. IsExist() tells whether it is owned.
    EXPECT_FALSE(Champion(kVex)->IsExist());
}

/// More champions and skins than the sample content has, for the client alone.
class ChampDisplayRows : public ChampDisplayTest {
protected:
    // The extra champions have the ids 5 to 13. Those above 11, which are 12 and 13, point to the
    // product 399 and are not listed.
    static constexpr int kFirstExtra = 5, kLastListed = 11, kLastExtra = 13, kUnsold = 399;
    static constexpr int kManySkins = 5, kStrong = 6, kBrakkaGhost = 103;

    ChampDisplayRows() {
        std::string champions = Packed("Champ"), skins = Packed("Skin"), products = Packed("Mart");
        // The first skin of each row is the id times 100 plus 1, so champion 5 gets 501.
        for (int tid = kFirstExtra; tid <= kLastExtra; ++tid) {
            // Health 40 and no mana or attack; the next one has health 48.
            champions += Format(
                "{0}\textra{0}\tchamp_brakka\tchamp_brakka_desc\twarrior\teSG_ATK\t{1}\t{2}\t30\t0\t-1\t0\t0\t0"
                "\t0\t0\t0\t{3}\t3\n",
                tid, tid * 100 + 1, tid == kStrong ? 48 : 40, tid > kLastListed ? kUnsold : 0);
        }
        const auto skin = [&](int tid, int champion) {
            skins += Format(
                "{0}\tskin{0}\t{1}\tskin_brakka\t1\t0\t0\tchamp_big_brakka\tchamp_small_brakka"
                "\tchamp_illust_brakka\tmodel/champions.brakka\t\tskin_brakka_desc\t0\n",
                tid, champion);
        };
        // Owned by nobody and without a product, so it shows as not for sale.
        skin(kBrakkaGhost, kBrakka);
        // Skins 501 to 507, one more than the list has slots.
        for (int i = 1; i <= 7; ++i) skin(kManySkins * 100 + i, kManySkins);
        products += Format(
            "{0}\tunsold\tchamp_brakka\tchamp_small_brakka\t5\tchamp:12\t3\t1\t100\t0\t0\tundefined\t0"
            "\t0\t0\t1\t0\t0\n",
            kUnsold);
        WriteTable("ChampData.txt", champions);
        WriteTable("SkinData.txt", skins);
        WriteTable("Mart.txt", products);
    }

    // The page has to be open, since the pager is looked up anew each time.
    static Ref<uPageUI> Pager() { return Scenes::Find("Champion/Pager")->GetComponent<uPageUI>(); }
    // Pages count from 0, and this only goes forward.
    static void ShowPage(int page) {
        while (Pager()->CurrentPage() < page) TapAndSettle("Champion/Pager/Arrows/Right");
    }
    /// Once it has filled.
    static float Bar(std::string_view stat) {
        StepSeconds(0.2);
        return Scenes::Find(Format("Champion/Stats/{0}", stat))->GetComponent<ProgressBar>()->Value();
    }
};

TEST_F(ChampDisplayRows, PagesAreCountedFromEveryChampionRow) {
    EnterLobby();
    GoTo("Champions");
    // Four champions of the sample and nine extra ones make 13 rows, at six to a page three pages.
    // Only 11 are listed, so the second page has five slots filled and the third none.
    EXPECT_EQ(Pager()->MaxPage(), 3);
    ShowPage(1);
    for (int slot = 0; slot < 6; ++slot) EXPECT_EQ(IsShown(Format("ChampSlot_{0}", slot)), slot < 5) << slot;
    ShowPage(2);
    EXPECT_FALSE(IsShown("Champion/Choices/ChampSlot_0")) << "the unsold champions are not listed";
}

TEST_F(ChampDisplayRows, StatsFillTheirBarsAndHideWhatIsNotThere) {
    EnterLobby();
    GoTo("Champions");
    TapAndSettle("Choices/ChampSlot_4");
    // A health of 40 fills 0.83 of the bar, so the 48 of the next champion fills 1.2 times as
    // much, 0.996, and stays just within it.
    EXPECT_FLOAT_EQ(Bar("Health"), 0.83f);
    EXPECT_FALSE(IsShown("Stats/Mana") || IsShown("Stats/Attack"));
    EXPECT_EQ(TextOf("Stats/Health/Value"), "40");
    TapAndSettle("Choices/ChampSlot_5");
    EXPECT_FLOAT_EQ(Bar("Health"), 48.f / 40.f * 0.83f);
}

TEST_F(ChampDisplayRows, OnlySixSkinsAreListed) {
    EnterLobby();
    const auto champion = Champion(kManySkins);
    // Marked as owned by hand, because the skin button shows only for owned champions. With the
    // deck marked as loaded too, the tap need not ask the server, which does not have this
    // champion.
    champion->SetIsExist(true);
    champion->SetIsLoadedDeck(true);
    GoTo("Champions");
    TapAndSettle("Choices/ChampSlot_4");
    TapAndSettle("Champion/SkinButton");
    for (int slot = 0; slot < 6; ++slot) EXPECT_TRUE(IsShown(Format("ChampSkinSlot_{0}", slot))) << slot;
    TapAndSettle("Skins/Choices/ChampSkinSlot_5");
    // The sixth slot is the last and can still be chosen; the seventh skin has no slot.
    EXPECT_TRUE(SlotIs("ChampSkinSlot_5", "SelectLock"));
    EXPECT_TRUE(SlotIs("ChampSkinSlot_0", "Lock"));
}

TEST_F(ChampDisplayRows, AnOwnedSkinChosenBeforeLookingAtOneNotOwnedIsWorn) {
    EnterLobby(Format(R"({{"skins":[101,201,2001,3001,{0}]}})", kBearhide));
    GoTo("Champions");
    TapAndSettle("Champion/SkinButton");
    TapAndSettle("Skins/Choices/ChampSkinSlot_1");
    // Looking at a skin that is not owned must not undo the owned choice before it. That one keeps
    // its mark and is sent at the change of tab.
    TapAndSettle("Skins/Choices/ChampSkinSlot_2");
    EXPECT_TRUE(IsShown("Get/NotForSale"));
    EXPECT_TRUE(SlotIs("ChampSkinSlot_1", "Select"));
    TapAndSettle("Tabs/Dice/Button");

    const auto sent = Sent<SkinChampChangeReq>();
    ASSERT_THAT(sent, SizeIs(1));
    EXPECT_EQ(sent[0].skinTid, kBearhide);
}

}  // namespace
