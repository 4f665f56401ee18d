// The deck editor, played with the pointer.
#include "net/records/collection_records.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "standin/accounts/account.h"
#include "tests/support/lobby_journey.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

namespace {

using Names = std::vector<std::string>;

// Card ids as the account and the requests carry them. The screen gives only names, so the tests
// compare names there and ids on the server's side.
constexpr int kWarCry = 10001020, kBrace = 10001080, kScrapper = 20010040, kPixie = 20010130, kImp = 20010160;

/// The first deck's cards, and three more minions of cost 2: one to upgrade, one to use up, and a finished one.
constexpr std::string_view kCollection = R"("cards":[
    {"id":10001010,"level":1,"count":1},{"id":10001020,"level":1,"count":1},{"id":10001030,"level":1,"count":1},
    {"id":10001040,"level":1,"count":1},{"id":20010030,"level":1,"count":1},{"id":20010040,"level":1,"count":1},
    {"id":20010060,"level":1,"count":1},{"id":20010080,"level":1,"count":1},{"id":20010110,"level":1,"count":1},
    {"id":20010170,"level":1,"count":1},
    {"id":20010160,"level":1,"count":3},{"id":20010130,"level":1,"count":10},{"id":20010100,"level":9,"count":245}])";

// Cuts out each run from a [ to the next ], so "[b]Ember[/b]" becomes "Ember". Every [ needs a ]
// after it.
std::string WithoutMarkup(std::string text) {
    for (size_t open; (open = text.find('[')) != std::string::npos;) text.erase(open, text.find(']') - open + 1);
    return text;
}

class DeckJourney : public LobbyJourney {
protected:
    /// On a wide screen the goods bar stands further out than the panel.
    DeckJourney() : LobbyJourney({"--size", "1600x720"}) {}

    // The collection is a bare "cards" member, not an object, so the braces around it come from
    // here.
    void OpenEditor(int gp = 2000) {
        EnterLobby(Format(R"({{"gp":{0},{1}}})", gp, kCollection));
        GoTo("Decks");
    }

    // Names come in the order in which the view lists its items, which is what lets the tests
    // speak of Book()[0] or Deck()[4]. The plain Contains looks for a piece of text in a path; the
    // matcher is written testing::Contains in this file.
    Names CardsIn(std::string_view place) {
        Names names;
        for (const auto& item : mGame.Look().items) {
            if (Contains(item.path, place) && item.path.ends_with("/Name")) names.push_back(WithoutMarkup(item.text));
        }
        return names;
    }
    Names Book() { return CardsIn("Shelf/Page/"); }
    Names Deck() { return CardsIn("Deck/Slots/"); }

    Vector2 Centre(const std::string& path) {
        const View view = mGame.Look();
        if (!view.Find(path)) mGame.Fail("not shown: " + path);
        return view.Find(path)->Centre();
    }
    Vector2 BookSlot(int index) { return Centre(Format("Page/CardSlot_{0}", index)); }
    Vector2 DeckSlot(int index) { return Centre(Format("DeckCardSlot_{0}", index)); }

    /// Straight up or down first, as a start to the side would turn the page.
    void Carry(Vector2 from, Vector2 to) {
        mGame.Pointer("press", from);
        mGame.Pointer("move", {from.x, to.y});
        mGame.Pointer("move", to);
        mGame.Pointer("release", to);
    }
    // Goes sideways at once, which turns the page, whereas Carry avoids just that. Both slots are
    // looked up before the pointer moves.
    void Swipe(int fromSlot, int toSlot) {
        const Vector2 to = BookSlot(toSlot);
        mGame.Pointer("press", BookSlot(fromSlot));
        mGame.Pointer("move", to);
        mGame.Pointer("release", to);
        mGame.Step(30);
    }
    // Text left from an earlier search is cleared first, so that the new words are not mixed with
    // the old.
    void Search(std::string_view text) {
        if (mGame.Look().CanTouch("Search/Clear")) mGame.Tap("Search/Clear");
        mGame.Tap("Search/Input");
        mGame.Type(text);
        mGame.Tap("Search/Find");
    }
    void Preview(int slot) {
        mGame.Pointer("tap", BookSlot(slot));
        mGame.WaitShown("prPoup_CardPreview/Dim");
        mGame.Step(20);
    }
    void Shot(std::string_view name) {
        mGame.Step(35);
        mGame.Shot(name);
    }
    std::string Text(std::string_view path) { return WithoutMarkup(mGame.Look().TextOf(path)); }
    // The whole text must be equal once its markup is gone; a part of it is not enough.
    void WaitFor(std::string_view path, std::string_view text) {
        mGame.WaitUntil([&](const View& view) { return WithoutMarkup(view.TextOf(path)) == text; });
    }
    // Reads the account afresh at each call. A card that is not owned gives a default OwnedCard,
    // so callers need no check for a missing one.
    OwnedCard Owned(int tid) {
        const Account account = mStandIn.ReadAccount();
        const auto found = std::ranges::find(account.cards, tid, &OwnedCard::id);
        return found == account.cards.end() ? OwnedCard() : *found;
    }
};

TEST_F(DeckJourney, EditsAreSentAsOneDifferenceWhenTheTabChanges) {
    OpenEditor();
    ASSERT_THAT(Deck(), SizeIs(10));
    Shot("deck_skills");
    mGame.Tap("Minions/Off");
    ASSERT_THAT(Book(),
                ElementsAre("Cinder Imp", "Dewdrop Pixie", "Ember", "Goblin Scrapper", "Night Bat", "Prickler"));

    // A full deck takes no card that is dropped beside its slots.
    const Names before = Deck();
    Carry(BookSlot(0), Centre("Search/Input"));
    EXPECT_EQ(Deck(), before);

    // Dropping a deck card on the book takes it out. This leaves 9 cards and a free last slot for
    // the drops that follow.
    Carry(DeckSlot(0), BookSlot(2));
    EXPECT_THAT(Deck(), Not(testing::Contains("War Cry")));
    // Book slot 3 is Goblin Scrapper, which the deck already holds, so the free slot stays free.
    Carry(BookSlot(3), DeckSlot(9));
    EXPECT_THAT(Deck(), SizeIs(9)) << "it is in the deck already";
    Shot("deck_gap");
    // Cinder Imp fills the gap. It is dropped on the last slot but sorted in ahead of Goblin
    // Scrapper, which therefore stands at index 4.
    Carry(BookSlot(0), DeckSlot(9));
    ASSERT_THAT(Deck(), SizeIs(10));
    ASSERT_EQ(Deck()[4], "Goblin Scrapper");
    // On a full deck, a card dropped on a taken slot replaces what is there: Dewdrop Pixie comes
    // in, Goblin Scrapper goes out, and the count stays at 10.
    Carry(BookSlot(1), DeckSlot(4));
    EXPECT_THAT(Deck(), ElementsAre("Cleave", "Heroic Leap", "Whirlwind", "Cinder Imp", "Dewdrop Pixie", "Night Bat",
                                    "Prickler", "Goblin Sapper", "Walking Boulder", "Old Bannerman"));

    mGame.Tap("Tab1/Label/Menu");
    mGame.Tap("DropMenu/Rename");
    // Typing adds to the present name, and the spaces are dropped: "Deck1" and " of imps" give
    // "Deck1ofimps".
    mGame.Type(" of imps");
    Shot("deck_rename");
    mGame.Key("enter");
    EXPECT_EQ(Text("Tab1/Label"), "Deck1ofimps");
    // Neither the moves nor the new name have been sent so far; they wait for the change of tab.
    EXPECT_THAT(mStandIn.Requests("BuildDeckReq"), IsEmpty());

    mGame.Tap("Tab2/Button");
    mGame.WaitUntil([](const View& view) { return !view.Shows("Old Bannerman"); });
    EXPECT_THAT(Deck(), IsEmpty());
    const auto requests = mStandIn.Requests("BuildDeckReq");
    ASSERT_THAT(requests, SizeIs(1));
    const auto sent = FromJson<BuildDeckReq>(requests[0].body);
    EXPECT_EQ(sent.deckIndex, 0);
    EXPECT_EQ(sent.deckName, "Deck1ofimps");
    // The request carries the net result of all the moves: two cards in and two out. The drops
    // that changed nothing leave no trace in it.
    EXPECT_THAT(*sent.addCardList, ElementsAre(kImp, kPixie));
    EXPECT_THAT(*sent.removeCardList, testing::UnorderedElementsAre(kWarCry, kScrapper));

    // Leaving the panel saves too.
    mGame.Step(20);
    mGame.Tap("Tab1/Button");
    mGame.WaitText("Old Bannerman");
    mGame.Tap("Tab1/Label/Menu");
    mGame.Tap("DropMenu/Empty");
    Shot("deck_reset");
    mGame.Tap("prPopup_ResetDeck/Body/Ok");
    GoTo("Battle");
    mGame.WaitUntil([&](const View&) { return mStandIn.ReadAccount().champions[0].decks[0].deckInfo->empty(); });
}

TEST_F(DeckJourney, AnEditIsSavedWhenTheGameIsPausedAndSurvivesAKill) {
    OpenEditor();
    Carry(DeckSlot(0), BookSlot(2));
    ASSERT_THAT(Deck(), Not(testing::Contains("War Cry")));
    const auto storedDeck = [&] { return *mStandIn.ReadAccount().champions[0].decks[0].deckInfo; };
    ASSERT_THAT(storedDeck(), testing::Contains(kWarCry));

    mGame.Pause(true);
    // A paused phone keeps running for a moment before it may end the game.
    mGame.WaitUntil([&](const View&) { return std::ranges::count(storedDeck(), kWarCry) == 0; }, 10);
    mGame.Kill();
    EXPECT_THAT(storedDeck(), SizeIs(9));

    mGame.Start();
    WaitForLobby(mGame);
    GoTo("Decks");
    EXPECT_THAT(Deck(), SizeIs(9));
    EXPECT_THAT(Deck(), Not(testing::Contains("War Cry")));
}

TEST_F(DeckJourney, AnEditPausedWithTheServerAwayGoesOutOnceAfterTheNextSignIn) {
    OpenEditor();
    Carry(DeckSlot(0), BookSlot(2));
    ASSERT_THAT(Deck(), Not(testing::Contains("War Cry")));
    const std::string kept = mGame.DataDir() + "/files/kept_requests.json";
    // The server has to be gone before the pause, as the pause is what sends the save.
    mStandIn.Stop();
    mGame.Pause(true);
    // The save goes out, and finds nobody.
    mGame.WaitLog("[WEB ERROR]");
    // Killed only after the failed try is in the log. From here on the edit can come back only
    // from what the game has put on disk.
    mGame.Kill();

    mStandIn.Start();
    mGame.Start();
    WaitForLobby(mGame);
    const auto deck = mStandIn.ReadAccount().champions[0].decks[0].deckInfo.value();
    EXPECT_THAT(deck, SizeIs(9));
    EXPECT_THAT(deck, Not(testing::Contains(kWarCry)));
    std::vector<std::string> names;
    for (const SeenRequest& request : mStandIn.Requests("/controller/")) names.push_back(request.target);
    // Gives the place of the first request with that name, so that comparing two places compares
    // their order.
    const auto at = [&](std::string_view name) { return std::ranges::find(names, "/controller/" + std::string(name)); };
    EXPECT_EQ(std::ranges::count(names, "/controller/BuildDeckReq"), 1);
    // A request that was never made would be at end(), and the comparison below would then hold
    // for nothing.
    ASSERT_NE(at("MyStatusReq"), names.end());
    EXPECT_LT(at("BuildDeckReq"), at("MyStatusReq"));
    EXPECT_LT(at("LoginReq"), at("BuildDeckReq"));
    // Once the save has been delivered, the file of kept requests must be gone, or it would be
    // sent again.
    EXPECT_FALSE(Files::Exists(kept));
    GoTo("Decks");
    EXPECT_THAT(Deck(), SizeIs(9));

    // Without this, the save from the start before would still be counted below.
    mStandIn.ForgetRequests();
    Restart();
    WaitForLobby(mGame);
    EXPECT_THAT(mStandIn.Requests("BuildDeckReq"), IsEmpty());
}

TEST_F(DeckJourney, TheBookIsPagedFilteredAndSearched) {
    OpenEditor();
    mGame.Tap("Minions/Off");
    const Names first = Book();
    // Dragging towards the higher slot turns back, and there is no page before the first. The
    // opposite drag turns forward.
    Swipe(1, 4);
    EXPECT_EQ(Book(), first);
    Swipe(4, 1);
    EXPECT_EQ(Book()[0], "Goblin Sapper");
    Shot("deck_page2");
    Swipe(1, 4);
    EXPECT_EQ(Book(), first);

    mGame.Tap("Search/Filter");
    mGame.Tap("Cost/2");
    mGame.Tap("Cost/4");
    mGame.Tap("Choices/Goblin");
    // Choices of one kind widen the result: cost 2 or 4. Choices of different kinds narrow it: of
    // those cards, only the goblins. Rare then leaves a single card.
    EXPECT_THAT(Book(), ElementsAre("Goblin Scrapper", "Goblin Sapper", "Goblin Fence"));
    mGame.Tap("Grade/Rare");
    EXPECT_THAT(Book(), ElementsAre("Goblin Sapper"));
    Shot("deck_filters");
    mGame.Tap("Search/Reset");
    EXPECT_EQ(Book(), first);

    Search("demon cost3");
    EXPECT_THAT(Book(), ElementsAre("Night Bat"));
    Search("no such card");
    EXPECT_TRUE(mGame.Look().Shows("No card matches"));
    mGame.Tap("Search/Clear");
    EXPECT_EQ(Book(), first);
}

TEST_F(DeckJourney, CardsAreUnlockedUpgradedAndCrafted) {
    // One term for each step: 300 to unlock Brace, 20 to upgrade Cinder Imp, 50 and 62 for two
    // crafts, and 10 left over at the end.
    OpenEditor(300 + 20 + 50 + 62 + 10);

    ASSERT_EQ(Book()[4], "Brace");
    Preview(4);
    Shot("deck_preview_skill");
    mGame.Tap("Root/Unlock");
    mGame.WaitText("Brace unlocked");
    Shot("deck_unlocked");
    mGame.Tap("Unlocked/Ok");
    // Unlocking moves Brace from slot 4 to the front of the book, so slots have to be looked up
    // anew after it.
    EXPECT_EQ(Book()[0], "Brace");
    EXPECT_EQ(Owned(kBrace).count, 1);

    mGame.Tap("Minions/Off");
    Shot("deck_minions");
    Preview(0);
    mGame.Tap("Buttons/Upgrade");
    Shot("deck_upgrade");
    mGame.Tap("Upgrade/Confirm");
    // The label changes when the upgrade is through. The next level asks for 4 copies and costs 40
    // instead of 20.
    WaitFor("Upgrade/Copies/Label", "0 / 4");
    EXPECT_EQ(Text("Body/Upgrade/Price/Label"), "40");
    EXPECT_EQ(Owned(kImp).level, 2);
    mGame.Tap("prPopup_UpgradeCard_0314/Body/Close");
    mGame.Step(20);

    Preview(0);
    mGame.Tap("Buttons/Create");
    mGame.Step(20);
    ASSERT_EQ(Book()[0], "Dewdrop Pixie") << "what can serve comes first";
    Carry(BookSlot(0), Centre("Craft/Source"));
    EXPECT_EQ(Text("Go/Price/Label"), "50");
    mGame.Tap("Craft/Go");
    // The next price shows that the first craft is done; a second tap before that could not be
    // told from the first.
    WaitFor("Go/Price/Label", "62");
    mGame.Tap("Craft/Info");
    Shot("deck_craft");
    mGame.Tap("Craft/Info");
    mGame.Tap("Craft/Go");
    // The button is now NoGo in place of Go. Two crafts took 4 copies each, so 2 of the 10 pixies
    // are left where 4 are needed.
    WaitFor("NoGo/Price/Label", "75");
    EXPECT_EQ(Text("Target/Copies/Label"), "2 / 4");
    EXPECT_EQ(Owned(kPixie).count, 2);
    EXPECT_EQ(mStandIn.ReadAccount().gp, 10);
    mGame.Tap("Craft/NoGo");
    // Gold is short as well, 10 against a price of 75, but the message speaks of the copies.
    mGame.WaitText("too few spare copies");
    mGame.Tap("Craft/Close");

    mGame.Tap("Skills/Off");
    // Slot 5 holds another locked skill that costs 300. With 10 gp left, the popup has to name the
    // missing 290.
    Preview(5);
    mGame.Tap("Root/Unlock");
    mGame.WaitShown("prPopup_NeedMoney_0314/GP/Ok");
    EXPECT_TRUE(mGame.Look().Shows("290"));
    // The one request is Brace's; an unlock that cannot be paid for is stopped in the game and
    // never sent.
    EXPECT_THAT(mStandIn.Requests("CardActiveReq"), SizeIs(1));
}

}  // namespace
