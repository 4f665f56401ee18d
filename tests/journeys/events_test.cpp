#include "platform/core/text.h"
#include "standin/accounts/account.h"
#include "tests/support/lobby_journey.h"

namespace {

using testing::StartsWith;

constexpr int kDay = 86400;
/// A minute past noon on a day early in a month, so that no test meets midnight by chance.
constexpr int64_t kNoon = 1'801'656'060;

class Events : public LobbyJourney {
protected:
    Events() { mStandIn.SetClock(kNoon); }

    void Select(std::string_view name) {
        mGame.Pointer("tap", TextAt(name));
        mGame.Step(5);
    }
    // The item is taken from the same view that met the condition, not from a later frame. The
    // whole text has to match, and of several equal ones the first is taken.
    Vector2 TextAt(std::string_view text) {
        const auto isIt = [&](const View::Item& item) { return item.text == text; };
        const View view = mGame.WaitUntil([&](const View& seen) { return std::ranges::any_of(seen.items, isIt); });
        return std::ranges::find_if(view.items, isIt)->Centre();
    }
    void WaitGone(std::string_view text) {
        mGame.WaitUntil([&](const View& view) { return !view.Shows(text); });
    }
};

TEST_F(Events, ADayAStepAndAMilestoneAreClaimed) {
    // Three days seen with 101 and 102 claimed leave the third day open; four matches and four
    // boxes leave the second step and the second milestone. The claims add 103, 202 and 402 to
    // these four ids, which makes seven.
    EnterLobby(R"({"daysSeen":3,"matches":4,"freeBoxesOpened":4,"claimedEventSteps":[101,102,201,401]})");
    OpenWindow("Menu/Events");
    EXPECT_EQ(mGame.Look().TextOf("Head/Title"), "Wake the Wyrm");

    Select("Seven Days in Vellomar");
    mGame.Tap("NextBox");
    mGame.WaitShown("ContentsBack");
    mGame.Shot("events_attendance");
    mGame.Tap("Next/Claim");
    mGame.WaitText("The gift of step 3 is in your mailbox.");
    EXPECT_THAT(mGame.Look().TextOf("Countdown/Label"), StartsWith("Ready in 13h"));
    EXPECT_FALSE(mGame.Look().CanTouch("Next/Claim"));
    WaitGone("in your mailbox");
    const Vector2 lastDay = TextAt("Day 7");
    mGame.Pointer("press", lastDay);
    mGame.WaitText("Jade");
    mGame.Shot("events_countdown");
    mGame.Pointer("release", lastDay);
    EXPECT_FALSE(mGame.Look().Shows("Jade"));

    Select("Tournament Week");
    EXPECT_EQ(mGame.Look().TextOf("Steps/Count"), "4 played");
    mGame.Shot("events_play");
    // Paths count steps from 0 and messages from 1, so Step1 is "step 2" on screen and 202 in the
    // account.
    mGame.Tap("Step1/Ready/Claim");
    mGame.WaitText("The gift of step 2 is");
    mGame.WaitShown("Step1/Taken");
    WaitGone("in your mailbox");

    Select("Box Bonanza");
    mGame.Tap("Milestone4/Prize");
    mGame.WaitShown("Details");
    mGame.Shot("events_boxes");
    mGame.Tap("Milestone1/Claim");
    mGame.WaitShown("Milestone1/Taken");
    const Account account = mStandIn.ReadAccount();
    EXPECT_THAT(account.claimedEventSteps, testing::IsSupersetOf({103, 202, 402}));
    EXPECT_EQ(account.claimedEventSteps.size(), 7);

    mGame.Tap("Boxes/FreeBox");
    mGame.WaitShown("prLobbyShop");
    WaitGone("Box Bonanza");
}

TEST_F(Events, TheLegendCardIsCrafted) {
    constexpr int kLegend = 20010360;
    EnterLobby(R"({"gp":2500,"cards":[{"id":20010100,"level":1,"count":12},{"id":20010110,"level":1,"count":12}]})");
    OpenWindow("Menu/Events");
    mGame.Step(60);
    mGame.Shot("events_craft");
    mGame.Tap("prEventCardCraft/Craft");
    mGame.Tap("prPopup_EventCardCraft/Body/Ok");
    mGame.Tap("Place0/prTakenCard");
    mGame.WaitShown("Buttons/Close");
    mGame.Shot("events_crafted");
    mGame.Tap("Buttons/Close");

    mGame.WaitShown("prEventCardCraft/Lacking");
    mGame.Step(60);
    mGame.Shot("events_craft_done");
    const Account account = mStandIn.ReadAccount();
    // The craft took 2000 of the 2500 GP, so what is left would not pay for another.
    EXPECT_EQ(account.gp, 500);
    EXPECT_EQ(std::ranges::count(account.cards, kLegend, &OwnedCard::id), 1);
    mGame.Tap("prAttendance/Window/Close");
    mGame.WaitUntil([](const View& view) { return view.CanTouch("Menu/Events"); });
}

TEST_F(Events, AnOwnedDailyPrizeShowsItsDaysAndAnotherIsBought) {
    // Whole division makes noon day 20852, so the program began on day 20849 and today is its
    // fourth day. The 0 in "1011" is the second day, the one shown as missed. The three days gone
    // are the difference between 24 days left here and 27 on the program bought below.
    EnterLobby(Format(R"({{"prizePrograms":[{{"martTid":901,"firstDay":{0},"days":"1011"}}]}})", kNoon / kDay - 3),
               "Google");
    OpenWindow("Menu/DailyPrize");
    mGame.WaitText("24d 13h left");
    EXPECT_EQ(mGame.Look().TextOf("Owned/Program"), "Gem Almanac");
    mGame.WaitShown("prDailyPrizeSlot/Missed");
    const Vector2 day = TextAt("Day 11");
    mGame.Pointer("press", day);
    mGame.WaitShown("prDailyPrize/Body/Tooltip/List");
    mGame.Shot("daily_prize_owned");
    mGame.Pointer("release", day);

    Select("Card Almanac");
    EXPECT_EQ(mGame.Look().TextOf("Buy/Row/Label"), "$4.99");
    mGame.Shot("daily_prize_offer");
    const int gp = mStandIn.ReadAccount().gp;
    mGame.Tap("prDailyPrize_Card/Buy");
    mGame.Tap("OpenAll");
    mGame.Tap("Buttons/Close");
    mGame.WaitText("27d 13h left");
    mGame.Step(60);
    mGame.Shot("daily_prize_bought");
    const Account account = mStandIn.ReadAccount();
    EXPECT_EQ(account.gp - gp, 400) << "only the chest that comes at once";
    EXPECT_EQ(account.prizePrograms.size(), 2);
}

class EventBanner : public Journey {
protected:
    EventBanner() : Journey({"--scene", "sc_test_event_banner"}) {}

    std::string TappedEvent() {
        mGame.Tap("prEventBanner");
        return mGame.Look().TextOf("Tapped");
    }
    void Swipe(float pixels) {
        const Vector2 from = mGame.Look().Find("prEventBanner")->Centre();
        mGame.Drag(from, from + Vector2(pixels, 0));
        mGame.Step(40);
    }
};

// Forward, the pages run Wake the Wyrm, Seven Days in Vellomar, Tournament Week. A swipe to the
// right goes one page back; a swipe to the left, or waiting, goes one page on.
TEST_F(EventBanner, TurnsByItselfAndByASwipeAndWrapsRound) {
    mGame.WaitShown("prEventBanner");
    mGame.Step(40);
    EXPECT_EQ(TappedEvent(), "Tournament Week") << "the first turn comes at once";
    mGame.Shot("sc_test_event_banner");
    Swipe(30);
    EXPECT_EQ(TappedEvent(), "Tournament Week") << "too short";
    Swipe(300);
    EXPECT_EQ(TappedEvent(), "Seven Days in Vellomar") << "one page, however long";
    Swipe(100);
    EXPECT_EQ(TappedEvent(), "Wake the Wyrm");
    mGame.Step(180);
    EXPECT_EQ(TappedEvent(), "Seven Days in Vellomar");
    Swipe(-100);
    EXPECT_EQ(TappedEvent(), "Tournament Week");
}

}  // namespace
