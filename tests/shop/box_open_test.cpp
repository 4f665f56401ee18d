/*
 * Drives the reward box popup through whole openings: the fixture places it inactive, deals
 * results into it, waits for the cards, then turns them by tap or by OpenAll and checks labels,
 * marks and animator states. The popup object is reused within a test, so several checks look for
 * leftovers of an earlier deal. The last test covers the older box, which hands out results from a
 * list shared with its caller.
 */
#include "shop/rewards/box_open.h"

#include "platform/anim/animator.h"
#include "platform/app/settings.h"
#include "platform/render/camera.h"
#include "shop/rewards/box_open_old.h"
#include "shop/rewards/taken_card.h"
#include "tests/shop/rewards_test.h"

namespace {

class BoxOpen : public RewardsTest {
protected:
    BoxOpen() : mBox(Place<sMGRBoxOpen>("prefabUI/Popup/prPopup_BoxOpen2", {0, -3000})) { mBox->SetActive(false); }

    void Deal(const std::vector<ProductContent>& contents, Action onClose = {}, bool fast = false) {
        mBox->ShowPopupEx(contents, std::move(onClose), fast);
        AwaitCards();
    }
    // A failed ASSERT returns from this helper alone, and the calling test goes on. The extra 1.5
    // seconds keep taps and card counts away from the first frame that shows the button.
    static void AwaitCards() {
        ASSERT_TRUE(StepUntil([] { return IsShown("OpenAll"); }));
        StepSeconds(1.5);
    }
    void Finish() {
        Tap("OpenAll");
        ASSERT_TRUE(StepUntil([&] { return mBox->isReadyToClose(); }));
    }
    std::vector<Ref<uTakenCard>> Cards(Search search = Search::ActiveOnly) const {
        return mBox->Object()->GetComponentsInChildren<uTakenCard>(search);
    }
    static std::string StateOf(const Ref<uTakenCard>& card) {
        return std::string(card->GetComponent<Animator>()->CurrentState().name);
    }

    Ref<sMGRBoxOpen> mBox;
};

TEST_F(BoxOpen, EndsWhenEveryCardHasBeenTurned) {
    mBox->SetBoxGradeIdx(E_BOX_DIRECTION_TYPE::e_HERO_VICTORY_BOX);
    // Calls ShowPopupEx directly, because Deal would return only after the moments captured here,
    // 0.55 and 1.75 seconds into the opening.
    mBox->ShowPopupEx({Gp(40), Card(20010010, 2, 5), Card(20010020), Card(20010030), {Kind::e_GEM, 0, 5, 0}}, {});
    StepSeconds(0.55);
    Shot("box_closed");
    StepSeconds(1.2);
    Shot("box_bursting");
    AwaitCards();
    Shot("box_dealt");
    ASSERT_EQ(Cards().size(), 5);

    for (int i = 0; i < 4; ++i) Tap(Format("Place{0}/prTakenCard", i));
    StepSeconds(2);
    EXPECT_FALSE(mBox->isReadyToClose());
    Tap("Place4/prTakenCard");
    StepSeconds(2);
    Shot("box_turned");
    EXPECT_TRUE(mBox->isReadyToClose());
    EXPECT_TRUE(IsTextShown("40"));
    EXPECT_FALSE(IsShown("Share"));
}

// The two deals differ in the last number alone: 2 against 2 marks the card, 5 against 2 does not.
// The second deal must also clear the mark left by the first.
TEST_F(BoxOpen, MarksOnlyAFirstCopyAsNew) {
    Deal({Card(20010010, 2, 2)});
    EXPECT_TRUE(IsShown("Marks/New"));
    Deal({Card(20010010, 2, 5)});
    EXPECT_FALSE(IsShown("Marks/New"));
}

TEST_F(BoxOpen, EndsWithMoreResultsThanPlacesOrAnUnknownCardOrLook) {
    // The unknown 404 and the cards 20010010 to 20010190 make twenty results. Those without a
    // place must not count among the cards that the box waits for.
    std::vector<ProductContent> contents = {Card(404)};
    for (int i = 1; i < 20; ++i) contents.push_back(Card(20010000 + i * 10));
    mBox->SetBoxGradeIdx(99);
    Deal(contents);
    EXPECT_TRUE(IsShown("Look0"));
    EXPECT_EQ(Cards().size(), Cards(Search::WithInactive).size());
    Finish();
    StepSeconds(1.5);
    Shot("box_full");
}

TEST_F(BoxOpen, AQueuedBoxStartsFaceDownAndOpensOnlyItsOwnCards) {
    int closed = 0;
    mBox->SetBoxGradeIdx(E_BOX_DIRECTION_TYPE::e_CARD_PACK);
    // The first box's closing callback opens the second in the same popup, so ShowPopupEx has to
    // work while a close is still being handled.
    Deal({Card(kLegend), Card(kLegend), Card(kLegend)}, [&] { mBox->ShowPopupEx({Gp(10)}, [&] { ++closed; }, true); });
    mBox->SetRemainCnt(1);
    Finish();
    EXPECT_EQ(TextOf("Close/Label"), LocalText("boxopen_remain", 1));

    Tap("Buttons/Close");
    StepSeconds(0.25);
    Shot("box_fast");
    AwaitCards();
    ASSERT_EQ(Cards().size(), 1);
    EXPECT_FALSE(Cards()[0]->isOpen());
    Finish();
    // With inactive cards included, index 1 is a card of the first box. It was turned there, so it
    // must have been reset, and the second OpenAll must pass it by.
    EXPECT_FALSE(Cards(Search::WithInactive)[1]->isOpen());
    EXPECT_FALSE(IsShown("Share"));
    EXPECT_EQ(TextOf("Close/Label"), LocalText("boxopen_close"));
    Tap("Buttons/Close");
    EXPECT_EQ(closed, 1);

    // With nothing to deal, the callback runs at once, taking the count from 1 to 2, and the popup
    // stays hidden.
    mBox->ShowPopupEx({}, [&] { ++closed; });
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(IsShown("prPopup_BoxOpen2"));
}

TEST_F(BoxOpen, AHeldTouchFocusesTheCardUnderIt) {
    Deal({Gp(1), Gp(2)});
    const auto moveTo = [&](int card) {
        const auto camera = mBox->Object()->Find("Camera")->GetComponent<Camera>();
        Input::FeedPointerMove(camera->WorldToScreenPoint(Cards()[card]->Object()->Position()));
    };
    moveTo(0);
    Input::FeedPointerButton(true);
    Step(3);
    EXPECT_EQ(StateOf(Cards()[0]), "aniNcHover");
    moveTo(1);
    StepSeconds(1);
    EXPECT_EQ(StateOf(Cards()[0]), "aniNcIdle");
    EXPECT_EQ(StateOf(Cards()[1]), "aniNcHover");
    Input::FeedPointerButton(false);
    StepSeconds(1);
    EXPECT_EQ(StateOf(Cards()[1]), "aniNcIdle");
}

TEST_F(BoxOpen, ALegendCanBeSharedForAReward) {
    Player().SetEnableShareReward(true);
    Settings::Set("InstalledApps", "");
    Deal({Card(kLegend)});
    Tap("Place0/prTakenCard");
    EXPECT_EQ(StateOf(Cards()[0]), "aniNcOpenLegend");
    StepSeconds(1.05);
    Shot("box_legend");
    StepSeconds(1);
    EXPECT_TRUE(IsShown("Share/ShareReward"));
    Tap("Share");
    EXPECT_TRUE(StepUntil([] { return IsTextShown(LocalText("facebook_feed_notice")); }));
    EXPECT_FALSE(IsShown("Share"));

    Settings::Set("InstalledApps", "com.facebook.katana");
    // The first share has hidden the button, so the second attempt calls its handler directly. The
    // reward flag must be used up afterwards.
    mBox->btShare();
    EXPECT_TRUE(StepUntil([] { return IsTextShown(LocalText("Info_reward_message_02", LocalText("box_share"))); }));
    EXPECT_FALSE(Player().EnableShareReward());
}

using EarlierBoxOpen = RewardsTest;

TEST_F(EarlierBoxOpen, HandsOutOneResultAtATimeAndThenListsTheFirstEight) {
    Scenes::Load("box_gallery");
    Step(3);
    const auto contents = std::make_shared<std::vector<ProductContent>>(9, Gp(7));
    contents->front() = Card(kLegend);
    bool closed = false;
    sMGRBoxOpen_old::Instance()->ShowPopupEx(sMGRBoxOpen_old::RewardPopupType::Box, 1, contents,
                                             [&] { closed = true; });

    Tap("Buttons/Open");
    // The size is read once, before the popup removes anything. Nine results make left run from 8
    // to 0, and at each stop the shared list must already lack the result on display.
    for (size_t left = contents->size(); left-- > 0;) {
        ASSERT_TRUE(StepUntil([] { return IsShown("Buttons/Next"); }));
        EXPECT_EQ(contents->size(), left);
        EXPECT_TRUE(IsShown("Opening/Face"));
        StepSeconds(0.3);
        if (left == 0) Shot("old_box_card");
        Tap("Buttons/Next");
    }
    StepSeconds(1);
    Shot("old_box_results");
    EXPECT_EQ(Scenes::FindComponent<uResultWnd>()->Object()->ChildCount(), 8);
    Tap("Buttons/Close");
    EXPECT_TRUE(closed);
}

}  // namespace
