#include "account/badges/badge.h"
#include "account/records/card_info.h"
#include "account/records/champ_info.h"
#include "data/static_table.h"
#include "lobby/deck/card_growth.h"
#include "lobby/deck/deck_edit_ui.h"
#include "net/records/collection_records.h"
#include "platform/render/camera.h"
#include "platform/ui/input_field.h"
#include "platform/ui/progress_bar.h"
#include "shop/product_manager.h"
#include "tests/support/lobby_test.h"
#include "tutorial/tutorial_manager.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr int kCleave = 10001010, kHiddenMinion = 20010000, kSapper = 20010060, kEmber = 20010100, kPixie = 20010130,
              kImp = 20010160, kDragon = 20010360;

// Each craft adds value * proportion / 10000, cut down to a whole number: 99 at 3333 gives 32.99,
// so one craft costs 99 + 32 = 131. A negative craft count is priced like zero. In the last case
// 100000 * 5000 * 9 would not fit in 32 bits, so the share has to be taken before it is multiplied
// by the crafts.
TEST(CraftPrice, RisesByTruncatedSharesOfTheBase) {
    const struct {
        int value, proportion, crafts, price;
    } cases[] = {
        {100, 5000, 0, 100}, {100, 5000, 2, 200}, {99, 3333, 1, 131}, {100, 5000, -1, 100}, {100000, 5000, 9, 550000}};
    for (const auto& each : cases) {
        uCardCraftTemplate row;
        row.mi_cost_value = each.value;
        row.mi_proportion = each.proportion;
        EXPECT_EQ(CardPrice::OfCraft(row, each.crafts).amount, each.price);
    }
}

using CardSearchTest = GameTest;

// A cost, race or grade word must fit whole, so "demo" fails where "demon" fits, while a piece of
// the name such as "inder" is enough. A bare number is held against the option values and not the
// cost, which is why "7" fits and "2" does not. Each word of the text has to fit, and empty text
// fits.
TEST_F(CardSearchTest, EachWordIsReadByTheFirstRuleThatFits) {
    uCardTemplate row = *FindRow<uCardTemplate>(kImp);
    row.miOptValue0 = 7;
    row.miOptValue1 = 9;
    const uCardInfo imp(true, 1, 1, &row);
    FilterManager filters;
    filters.Init();
    const auto finds = [&](std::string_view text) {
        filters.CreateTextFilter(text);
        return filters.AllMatch(imp);
    };

    for (const char* text : {"", "demon", "COMMON", "cost2", "2Cost", "7", "9", "inder", "champion", "imp  demon"})
        EXPECT_TRUE(finds(text)) << text;
    for (const char* text : {"demo", "plant", "rare", "cost", "cost3", "cost-2", "2", "imp plant"})
        EXPECT_FALSE(finds(text)) << text;
    // The card holds a pointer to this row, so the change reaches it without a new card. "cost"
    // with no number is read as cost 0.
    row.miCost = 0;
    EXPECT_TRUE(finds("cost"));
}

class DeckEditTest : public LobbyTest {
protected:
    DeckEditTest() { EnterLobby(); }

    static Ref<uDeckEditUI> Editor() { return Find<uDeckEditUI>(); }
    // The player's own copy of champion 1's deck, not the editor's working copy. Deck indexes
    // begin at 0 while the tabs begin at 1, so Tab1 is deck 0.
    static uChampDeck& StoredDeck(int index) { return *Player()->FindItem<uChampInfo>(1)->mChampDeckList[index]; }
    // Changes the client's card alone. A test that goes on to the server has to arrange the same
    // card there too.
    static void Hold(int tid, int level, int count) {
        const CardPtr card = FindCardInfo(tid);
        card->SetIsExist(true);
        card->SetLevel(level);
        card->SetTotalCardCount(count);
    }
    static void OpenMinions() {
        GoTo("Decks");
        Tap("Minions/Off");
    }
    static void TapAndSettle(std::string_view path) {
        Tap(path);
        Settle();
    }
    static Ref<SceneObject> Part(std::string_view path) { return Editor()->Object()->Find(path); }
    static Ref<SceneObject> BookSlot(int index) { return Part("Main/Book/Shelf/Page")->Child(index); }

    // The pointer works in screen points, so the world position goes through the camera that draws
    // the editor's layer. The step lets the move be handled before the next input is fed.
    static void MoveTo(Vector3 world) {
        Input::FeedPointerMove(Camera::ForLayer(Editor()->Object()->Layer())->WorldToScreenPoint(world));
        Step();
    }
    static void Press(bool down) {
        Input::FeedPointerButton(down);
        Step(2);
    }
    // Drags from a slot of the craft book to an area. The short move upwards after the press
    // begins the drag while the pointer is still near the slot; a single jump would leave out that
    // stage.
    static void CarryInCraft(int slot, std::string_view area) {
        const Vector3 from = Part("Craft/List/Book/Shelf/Page")->Child(slot)->Position();
        MoveTo(from);
        Press(true);
        MoveTo(from + Vector3(0, 0.2f, 0));
        MoveTo(Part(area)->Position());
        Press(false);
    }
};

TEST_F(DeckEditTest, ARefusedSaveKeepsTheStoredDeckAndLetsTheTabChange) {
    GoTo("Decks");
    Editor()->DetachCard(kCleave);
    // Has to come before the tap, because changing the tab is what sends the save. The order
    // spoils one request and is then used up.
    mStandIn.Order({.on = "BuildDeckReq", .retCode = 11009});
    TapAndSettle("Tab2/Button");

    // Zero cards means that the editor has moved on to the empty second deck, while the first
    // keeps its ten because the removal was refused.
    EXPECT_EQ(Editor()->EditDeckCardCnt(), 0);
    EXPECT_THAT(StoredDeck(0).mCardTIDList, SizeIs(10));
    EXPECT_EQ(sMGRPlayer::GetUseDeck(1), 1);
}

TEST_F(DeckEditTest, ANameThatTheServerRefusedIsNotSentAgainWithTheNextSave) {
    GoTo("Decks");
    TapAndSettle("Tab1/Label/Menu");
    Tap("DropMenu/Rename");
    // Pasted with a mark that turns the text around: the field takes it, the server does not.
    InputField::Focused()->SetText("Mine\u202Eevil");
    // Giving up the focus ends the typing, so the name is pending together with the removed card
    // when the pause sends both.
    InputField::Focused()->SetFocus(false);
    Editor()->DetachCard(kCleave);
    App::SetPaused(true);
    ASSERT_TRUE(StepUntil([&] { return mStandIn.Requests("BuildDeckReq").size() == 1; }));
    Settle();
    App::SetPaused(false);
    EXPECT_THAT(StoredDeck(0).mCardTIDList, SizeIs(10));
    EXPECT_NE(StoredDeck(0).DeckName, "Mine\u202Eevil");

    // The tab shows the stored name again, and that is the name that the next save sends with the cards.
    const std::string stored = StoredDeck(0).DeckName;
    GoTo("Battle");
    ASSERT_TRUE(StepUntil([&] { return mStandIn.Requests("BuildDeckReq").size() == 2; }));
    Settle();
    EXPECT_EQ(OrEmpty(FromJson<BuildDeckReq>(mStandIn.Requests("BuildDeckReq").at(1).body).deckName), stored);
    // The refusal dropped the name but not the card edit: the second save still takes the cleave
    // out, from ten cards to nine.
    EXPECT_THAT(StoredDeck(0).mCardTIDList, SizeIs(9));
}

TEST_F(DeckEditTest, ALateAnswerGoesToTheDeckThatWasSent) {
    GoTo("Decks");
    Editor()->DetachCard(kCleave);
    Editor()->Close();
    // Opens the second deck before the first one's save is answered. An answer applied to
    // whichever deck is open would fill deck 1 and leave deck 0 at ten.
    Editor()->Open(1, 1);
    Settle();

    EXPECT_THAT(StoredDeck(0).mCardTIDList, SizeIs(9));
    EXPECT_THAT(StoredDeck(1).mCardTIDList, IsEmpty());
}

TEST_F(DeckEditTest, APauseSendsWhatIsPendingOnce) {
    GoTo("Decks");
    Editor()->DetachCard(kCleave);
    App::SetPaused(true);
    // Leaving while that save is on its way sends nothing more.
    Editor()->Close();
    // Waits until the answer has been applied, so that the second pause meets an editor with
    // nothing pending and no save on its way.
    ASSERT_TRUE(StepUntil([&] { return StoredDeck(0).mCardTIDList.size() == 9; }));
    App::SetPaused(false);
    App::SetPaused(true);
    Step(30);
    App::SetPaused(false);
    EXPECT_THAT(mStandIn.Requests("BuildDeckReq"), SizeIs(1));
}

TEST_F(DeckEditTest, AnEditMadeWhileASaveIsOnItsWayIsSentAfterIt) {
    GoTo("Decks");
    Editor()->DetachCard(kCleave);
    App::SetPaused(true);
    App::SetPaused(false);
    // Back as stored, but not as the save on its way leaves it.
    Editor()->AttachCard(kCleave);
    Editor()->Close();
    // The first request removes the cleave and the second puts it back. The count is checked again
    // after settling, to catch a third.
    ASSERT_TRUE(StepUntil([&] { return mStandIn.Requests("BuildDeckReq").size() == 2; }));
    Settle();
    EXPECT_THAT(StoredDeck(0).mCardTIDList, SizeIs(10));
    EXPECT_THAT(StoredDeck(0).mCardTIDList, Contains(kCleave));
    EXPECT_THAT(mStandIn.Requests("BuildDeckReq"), SizeIs(2));
}

// Taking a card out and putting it back, attaching the imp to the deck of ten and typing a blank
// name leave nothing to send.
TEST_F(DeckEditTest, OnlyRealChangesAreSent) {
    GoTo("Decks");
    Editor()->DetachCard(kCleave);
    Editor()->AttachCard(kCleave);
    Editor()->AttachCard(kImp);
    TapAndSettle("Tab1/Label/Menu");
    Tap("DropMenu/Rename");
    InputField::Focused()->SetText("   ");
    GoTo("Battle");
    EXPECT_THAT(mStandIn.Requests("BuildDeckReq"), IsEmpty());

    // Written before the editor opens, since it takes its cards from the stored deck: a duplicate,
    // a hidden minion and an id that is not a known card.
    StoredDeck(0).mCardTIDList = {kCleave, kCleave, kHiddenMinion, 12345};
    GoTo("Decks");
    Editor()->DetachCard(kCleave);
    GoTo("Battle");
    const auto sent = FromJson<BuildDeckReq>(mStandIn.Requests("BuildDeckReq").at(0).body);
    // The cleave is listed once although it was stored twice. The other two ids were never
    // detached by the test, yet the save clears them out as well.
    EXPECT_THAT(*sent.removeCardList, ElementsAre(kCleave, kHiddenMinion, 12345));
    EXPECT_THAT(OrEmpty(sent.addCardList), IsEmpty());
}

TEST_F(DeckEditTest, WithoutAChampionOrDeckTheSlotsAreEmptyAndNothingIsSaved) {
    GoTo("Decks");
    // Champion 99 does not exist, and champion 1 has no deck 7. Attaching must be harmless in both
    // cases, and closing must not send a deck that has nowhere to go.
    for (const auto& [champion, deck] : {std::pair{99, 0}, std::pair{1, 7}}) {
        Editor()->Open(champion, deck);
        EXPECT_EQ(Editor()->EditDeckCardCnt(), 0);
        Editor()->AttachCard(kImp);
        Editor()->Close();
    }
    Settle();
    EXPECT_THAT(mStandIn.Requests("BuildDeckReq"), IsEmpty());
}

TEST_F(DeckEditTest, ANewMinionIsSeenOnlyOnItsOwnPage) {
    for (const int tid : {kImp, kDragon}) Player()->_updateproduct_card(FindCardInfo(tid), 1, 1);
    const auto badge = Player()->GetArrayBadge(BADGE_TYPE::DECKEDIT_MINION);
    OpenMinions();
    Settle();

    // Showing the page takes the imp off the badge, but its mark stays up for this visit. The
    // dragon is on another page and so remains new.
    EXPECT_TRUE(IsShown("Page/CardSlot_0/Root/New"));
    EXPECT_FALSE(badge->IsContains(kImp));
    EXPECT_TRUE(badge->IsContains(kDragon));
}

TEST_F(DeckEditTest, ChoosingEveryGradeFallsBackToAll) {
    OpenMinions();
    TapAndSettle("Search/Filter");
    // Three of the four grades are a real choice. The fourth would let everything through, so the
    // choice turns back into All and there is nothing to reset.
    for (const char* grade : {"Grade/Normal", "Grade/Rare", "Grade/Hero"}) Tap(grade);
    EXPECT_FALSE(IsShown("Grade/All/On"));
    Tap("Grade/Legends");
    EXPECT_TRUE(IsShown("Grade/All/On"));
    EXPECT_FALSE(IsShown("Grade/Rare/On"));
    EXPECT_TRUE(IsShown("Search/ResetOff"));

    PressKey(Key::Escape);
    Settle();
    EXPECT_FALSE(Editor()->ActiveFilter());
}

// One press is held through both waits. With a second finger down 0.3 seconds lift nothing; once
// it is gone the same press lifts the card, and letting go then does not count as a tap that opens
// the preview.
TEST_F(DeckEditTest, ALongPressLiftsACardUnlessASecondFingerIsDown) {
    OpenMinions();
    MoveTo(BookSlot(0)->Position());
    Press(true);
    Input::FeedSecondTouch(Vector2(5, 5));
    StepSeconds(0.3);
    EXPECT_FALSE(IsShown("DragCard"));
    Input::FeedSecondTouch(std::nullopt);
    StepSeconds(0.3);
    EXPECT_TRUE(IsShown("DragCard"));
    Press(false);
    EXPECT_FALSE(IsShown("prPoup_CardPreview"));

    Editor()->DragOnly_Tutorial(true);
    Tap("DeckCardSlot_0");
    EXPECT_FALSE(IsShown("prPoup_CardPreview"));
    Editor()->DragOnly_Tutorial(false);
    Tap("DeckCardSlot_0");
    EXPECT_FLOAT_EQ(Find<uCardPreview>()->RootPosition().x, Part("Edit/Deck/Slots")->Child(0)->LocalPosition().x + 350);
}

TEST_F(DeckEditTest, AnUpgradeNeedsItsPriceAndCanBeTriedAgainAfterARefusal) {
    Hold(kImp, 1, 3);
    // Gives the server the same card and GP as the client, so that the last try can succeed there.
    mStandIn.Arrange(R"({"gp":20,"cards":[{"id":20010160,"level":1,"count":3}]})");
    OpenMinions();
    const auto confirm = [] {
        Editor()->UpgradeCard(kImp);
        Settle();
        TapAndSettle("Upgrade/Confirm");
    };

    // The price is 20. With 19 the client itself refuses and offers GP, so no request goes out;
    // exactly 20 is enough.
    sMGRProduct::Instance()->SetUserGP(19);
    confirm();
    EXPECT_FALSE(IsShown("prPopup_UpgradeCard_0314"));
    EXPECT_THAT(mStandIn.Requests("UpgradeCardReq"), IsEmpty());
    TapAndSettle("prPopup_NeedMoney_0314/GP/Close");

    sMGRProduct::Instance()->SetUserGP(20);
    mStandIn.Order({.on = "UpgradeCardReq", .retCode = 11009});
    confirm();
    EXPECT_EQ(FindCardInfo(kImp)->Level(), 1);
    PressOk();
    confirm();
    EXPECT_EQ(FindCardInfo(kImp)->Level(), 2);
}

TEST_F(DeckEditTest, ACardAtItsHighestLevelShowsFullBars) {
    Hold(kEmber, 9, 245);
    OpenMinions();
    Editor()->ShowPreview(kEmber);
    Settle();
    Shot("deck_preview_max");
    EXPECT_EQ(TextOf("Root/Spare"), "2");
    EXPECT_FALSE(IsShown("Buttons/Upgrade"));

    TapAndSettle("Buttons/Create");
    // At the highest level no more copies are needed, so the bar has 2 / 0 to show. It must come
    // out as full rather than as the result of a division by zero.
    EXPECT_EQ(TextOf("Target/Copies/Label"), "2 / 0");
    EXPECT_EQ(Part("Craft/Target/Copies")->GetComponent<ProgressBar>()->Value(), 1);

    Editor()->UpgradeCard(kEmber);
    Settle();
    Shot("deck_upgrade_max");
    EXPECT_TRUE(IsTextShown("Ember is fully grown"));
    EXPECT_FALSE(IsShown("Upgrade/Confirm"));
}

TEST_F(DeckEditTest, CraftRefusesUnfitSourcesAndANewTargetClearsTheSource) {
    // Five copies are just enough for a material: one is kept and four are spare.
    Hold(kPixie, 1, 5);
    Hold(kSapper, 1, 9);
    OpenMinions();
    Editor()->ExchangeCard(kEmber);
    Settle();

    // The book begins with the pixie, which can serve, and the imp, which has no copy to spare.
    CarryInCraft(1, "Craft/Source");
    EXPECT_TRUE(StepUntil([] { return IsTextShown("A material needs 4 spare copies."); }));
    CarryInCraft(0, "Craft/Source");
    EXPECT_TRUE(IsShown("Craft/Go"));
    // The new target drops the pixie that was already placed as the source, so the craft cannot go
    // ahead until a source is chosen again.
    CarryInCraft(1, "Craft/Target");
    EXPECT_FALSE(IsShown("Craft/Go"));
    EXPECT_TRUE(Editor()->IsDeckCard(kImp));

    Editor()->OnClick_Close_Exchange();
    Editor()->ExchangeCard(kSapper);
    Settle();
    CarryInCraft(1, "Craft/Source");
    EXPECT_TRUE(StepUntil([] { return IsTextShown("The material must be of the target's grade."); }));
    Tap("Craft/NoGo");
    EXPECT_THAT(mStandIn.Requests("CardCraftReq"), IsEmpty());

    Editor()->Close();
    // Closing in the middle of a craft also leaves craft mode, so the editor does not come back in
    // it.
    EXPECT_EQ(Editor()->MenuType(), uDeckEditUI::E_MENU_TYPE::E_DECK_EDIT);
}

TEST_F(DeckEditTest, CraftIsExplainedOnlyUntilItsTutorialIsFinished) {
    const auto tutorial = sMGRTutorial::Instance();
    OpenMinions();
    tutorial->bSkipTuto = false;
    RunToEnd(Player()->CoRefreshTutorialList());
    Editor()->ExchangeCard(kImp);
    EXPECT_FALSE(tutorial->IsPlaying());
    Editor()->OnClick_Close_Exchange();

    // The account now has no finished tutorial. The list is built anew and refreshed before the
    // craft opens, because that is when it is decided whether to explain.
    mStandIn.Arrange(R"({"finishedTutorials":[]})");
    Player()->CreateTutorialList();
    RunToEnd(Player()->CoRefreshTutorialList());
    Editor()->ExchangeCard(kImp);
    EXPECT_TRUE(tutorial->IsPlaying());
}

}  // namespace
