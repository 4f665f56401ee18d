#include "battle/scene/in_game_scene.h"

#include "account/player_manager.h"
#include "account/ui_controller.h"
#include "battle/event_manager.h"
#include "battle/events/turn_events.h"
#include "battle/model/card_world.h"
#include "battle/model/game_manager.h"
#include "battle/processor/game_event_processor.h"
#include "battleview/hud/game_ui_manager.h"
#include "frame/scene/scene_names.h"
#include "frame/strings/local_text.h"
#include "net/socket/socket_manager.h"
#include "platform/app/device.h"
#include "platform/scene/game_time.h"
#include "tests/support/battle_test.h"
#include "tests/support/log_capture.h"

namespace {

using Flag = E_UI_FLAG;

class InGameScene : public BattleTest {
protected:
    static Ref<uChampion> Me() { return sMGRGame::Instance()->GetChampion(sMGRGame::Instance()->PlayerUserID()); }
    static bool AwaitBox(const char* key, double seconds = 30) {
        return StepUntil([key] { return BoxText() == LocalText(key); }, seconds);
    }
    // A failed ASSERT leaves only this helper, and the calling test runs on with its next step.
    void Cut() {
        mStandIn.Match({.cut = true});
        ASSERT_TRUE(AwaitBox("guide_client_error_08"));
        Shot("link_lost");
    }
};

TEST_F(InGameScene, ADroppedLinkIsNoticedAndTheMatchGoesOnFromTheSnapshot) {
    StartMatch();
    ASSERT_TRUE(AwaitFlag(Flag::eUF_DICE));
    Shot("battle_dice");
    RollDice();
    Shot("battle_cards");
    const Ref<uChampion> before = Me();
    const int cell = before->CellID(), cards = before->CardCount();

    Cut();
    // Two sends over the dead link must not raise a box each; the 300 frames give a second one
    // time to show.
    for (int i = 0; i < 2; ++i) sMGR_aEventHub::GameProcessor()->send_LNP_READY_TURN();
    Step(300);
    EXPECT_EQ(sMGRSystem::Instance()->GetPopupCount(), 1) << "one box for one drop";
    PressOk();
    // Until the old champion is gone, Me() could still answer from the match before the drop, and
    // the checks below would pass without a rebuild.
    ASSERT_TRUE(StepUntil([&] { return !before; }));
    // The dice were rolled before the drop, so the rebuilt turn goes on with the cards.
    ASSERT_TRUE(AwaitFlag(Flag::eUF_CARD_ENABLE));
    StepSeconds(2);
    EXPECT_EQ(Me()->CellID(), cell);
    EXPECT_EQ(Me()->CardCount(), cards);
    // Reaching the dice again takes a full exchange with the server, which proves that the new
    // link carries the match.
    sMGRUIController::Instance()->PushEndTurnButton();
    EXPECT_TRUE(AwaitFlag(Flag::eUF_DICE));
}

TEST_F(InGameScene, ARebuiltTurnKeepsTheTimeThatTheServerLeft) {
    constexpr int kTurnSeconds = 30;
    BattleSettings settings = Calm();
    settings.turnMs = settings.hurryMs = kTurnSeconds * 1000;
    StartMatch(settings);
    ASSERT_TRUE(AwaitFlag(Flag::eUF_DICE));
    // As under a sign-in dialog: the play stands still while the frames go on.
    Time::SetScale(0);
    StepSeconds(10);
    Time::SetScale(1);
    const Ref<uChampion> before = Me();
    Cut();
    PressOk();
    ASSERT_TRUE(StepUntil([&] { return !before; }));
    ASSERT_TRUE(AwaitFlag(Flag::eUF_DICE));
    // Either of the two countdowns may be the one on show, so the test reads whichever it finds
    // first.
    constexpr const char* kCountdowns[] = {"EndTurn/Player/Countdown/Seconds", "EndTurn/Ready/Countdown/Seconds"};
    const auto shown = [&] { return std::ranges::find_if(kCountdowns, &IsShown); };
    ASSERT_TRUE(StepUntil([&] { return shown() != std::end(kCountdowns); }, 10));
    const char* countdown = *shown();
    // More than 30 - 8 = 22 seconds must be left. Had the ten seconds of standstill been taken
    // off, at most 20 would show. A text that is no number counts as 0 and fails.
    EXPECT_GT(ParseInt(TextOf(countdown)).value_or(0), kTurnSeconds - 8) << TextOf(countdown);
}

TEST_F(InGameScene, AReconnectThatLeadsNowhereEndsInAMessage) {
    StartMatch();
    ASSERT_TRUE(AwaitFlag(Flag::eUF_DICE));
    Cut();
    // The reply reports success, but its port is a word instead of a number, so there is nowhere
    // to connect to.
    mStandIn.Order({.on = "MyStatusReq", .body = R"({"retCode":0,"data":{"myStatus":1,"dcServerPort":"soon"}})"});
    PressOk();
    ASSERT_TRUE(AwaitBox("guide_client_error_09"));
    PressOk();
    EXPECT_TRUE(StepUntil([] { return Scenes::CurrentName() != "sc_ingame"; }));
}

TEST_F(InGameScene, AStatusRequestThatFailsEndsInAMessageOnceItsBoxIsClosed) {
    constexpr int kPlainBox = 11008;
    StartMatch();
    ASSERT_TRUE(AwaitFlag(Flag::eUF_DICE));
    Cut();
    mStandIn.Order({.on = "MyStatusReq", .retCode = kPlainBox});
    PressOk();
    // The failed request shows its own box first, and the message about the reconnect waits until
    // that one is closed. The text of the lost link is ruled out because its box may still be up
    // for some frames.
    ASSERT_TRUE(StepUntil([] { return Box() && BoxText() != LocalText("guide_client_error_08"); }, 30));
    EXPECT_NE(BoxText(), LocalText("guide_client_error_09"));
    PressOk();
    ASSERT_TRUE(AwaitBox("guide_client_error_09"));
    Shot("reconnect_failed");
    PressOk();
    EXPECT_TRUE(StepUntil([] { return Scenes::CurrentName() != "sc_ingame"; }));
}

TEST_F(InGameScene, ALinkThatDropsAfterTheResultIsNotMadeGoodAgain) {
    StartMatch();
    ASSERT_TRUE(AwaitFlag(Flag::eUF_DICE));
    // The result comes before the cut, and the send after it gives the game cause to notice the
    // dead link. The test then waits the full five seconds for a box that must not come.
    Feed("33 {}");
    mStandIn.Match({.cut = true});
    sMGR_aEventHub::GameProcessor()->send_LNP_READY_TURN();
    EXPECT_FALSE(StepUntil([] { return BoxText() == LocalText("guide_client_error_08"); }, 5));
}

TEST_F(InGameScene, OnlyAPauseOfMoreThanTwentySecondsDropsTheLink) {
    StartMatch();
    ASSERT_TRUE(AwaitFlag(Flag::eUF_DICE));
    for (const double seconds : {20.0, 20.01}) {
        // In the second round this checks that a pause of exactly 20 seconds raised no box. The
        // effect of 20.01 is seen after the loop.
        EXPECT_FALSE(Box());
        App::SetPaused(true);
        // Moving the clock stands in for the pause, so no frames have to run meanwhile.
        Clock::SetUtcNow(Clock::UtcNow().AddSeconds(seconds));
        App::SetPaused(false);
    }
    EXPECT_EQ(BoxText(), LocalText("guide_client_error_08"));
}

TEST_F(InGameScene, AMatchThatCannotBeSetUpSaysSoAndNeverUsesTheServersPath) {
    uInGameSceneValue& match = sMGRPlayer::Instance()->GetInGameSceneValue();
    match.meMatchingType = E_MATCHING_TYPE::eMT_MATCHING_RANK;
    match.mstrStageSceneName = "../files/x";
    match.mCellTypeList.resize(10);
    EnterScene("sc_ingame");
    ASSERT_TRUE(AwaitBox("battle_load_failed"));
    // The name with a path in it is not followed; sc_stage_001 is loaded in its place, and the
    // failure is told on top of it.
    EXPECT_TRUE(Scenes::IsLoaded("sc_stage_001"));
    PressOk();
    EXPECT_TRUE(StepUntil([] { return Scenes::CurrentName() != "sc_ingame"; }));
}

/// As many notices of that type as asked, in one batch.
std::string Notices(int count, int type) {
    std::string lines;
    for (int i = 0; i < count; ++i) lines += fmt::format("37 {{\"type\":{}}}\n", type);
    return lines;
}

/// Events that the queue takes each on its own: a run of one notice shows once, and fills nothing.
std::string FeverStarts(int count) {
    std::string lines;
    for (int i = 0; i < count; ++i) lines += "36 {\"end_game_left_count\":10}\n";
    return lines;
}

TEST_F(InGameScene, AServerThatFloodsTheQueueLosesTheLinkAndTheMatchGoesOnFromTheSnapshot) {
    StartMatch();
    ASSERT_TRUE(AwaitFlag(Flag::eUF_DICE));
    const Ref<uChampion> before = Me();
    for (int batch = 0; batch < 3; ++batch) {
        Feed(FeverStarts(5000));
        // Checked after each batch, because more keeps coming in when the link may already have
        // been given up.
        EXPECT_LE(sMGREvent::Instance()->GetEventCount(), sMGREvent::kMostWaiting);
    }
    ASSERT_TRUE(AwaitBox("guide_client_error_08"));
    Step(30);
    EXPECT_EQ(sMGRSystem::Instance()->GetPopupCount(), 1) << "one box for one flood";
    PressOk();
    ASSERT_TRUE(StepUntil([&] { return !before; }));
    EXPECT_TRUE(AwaitFlag(Flag::eUF_DICE));
}

TEST_F(InGameScene, EachFloodPastTheBoundCostsOneBoxAndTheMatchGoesOnEachTime) {
    StartMatch();
    ASSERT_TRUE(AwaitFlag(Flag::eUF_DICE));
    for (int flood = 0; flood < 2; ++flood) {
        const Ref<uChampion> before = Me();
        // Ten more than the bound overfill the queue in one batch, even if it was empty.
        Feed(FeverStarts(sMGREvent::kMostWaiting + 10));
        ASSERT_TRUE(AwaitBox("guide_client_error_08")) << flood;
        PressOk();
        ASSERT_TRUE(StepUntil([&] { return !before; })) << flood;
        ASSERT_TRUE(AwaitFlag(Flag::eUF_DICE)) << flood;
        // A box left over here would satisfy AwaitBox in the next round before that flood had done
        // anything.
        EXPECT_EQ(sMGRSystem::Instance()->GetPopupCount(), 0) << flood;
    }
}

TEST_F(InGameScene, WhatFollowsAFloodInItsBatchIsDroppedWithIt) {
    StartMatch();
    ASSERT_TRUE(AwaitFlag(Flag::eUF_DICE));
    // A result after the flood would close the box of the lost link and end a match that nothing plays any more.
    Feed(FeverStarts(sMGREvent::kMostWaiting + 1) + "37 {\"type\":1}\n33 {\"win_guid\":1,\"win_type\":1}\n");
    ASSERT_TRUE(AwaitBox("guide_client_error_08"));
    EXPECT_FALSE(sMGRGame::Instance()->IsGameEnd());
    // The flood is not cut down to the bound but thrown away whole, together with the notice and
    // the result behind it.
    EXPECT_EQ(sMGREvent::Instance()->GetEventCount(), 0);
    Step(30);
    EXPECT_EQ(BoxText(), LocalText("guide_client_error_08"));
    const Ref<uChampion> before = Me();
    PressOk();
    ASSERT_TRUE(StepUntil([&] { return !before; }));
    EXPECT_TRUE(AwaitFlag(Flag::eUF_DICE));
}

TEST_F(InGameScene, ARunOfNoticesGivesWayToTheLastWhichShowsForItsTime) {
    StartMatch();
    ASSERT_TRUE(AwaitFlag(Flag::eUF_DICE));
    Feed(Notices(300, uEvent_Notice::kLastTurn));
    // The count leaves out the event being played, so 0 means that the last notice is already up.
    ASSERT_TRUE(StepUntil([] { return sMGREvent::Instance()->GetEventCount() == 0; }, 15))
        << "2 s each would be 10 min";
    EXPECT_TRUE(sMGRGame::Instance()->UI()->CheckUIFlag(Flag::eUF_LAST_TURN));
    // A notice lasts 2 s, so after 1.5 s it must still be there, and PlayOut then sees it go.
    StepSeconds(1.5);
    EXPECT_TRUE(sMGRGame::Instance()->UI()->CheckUIFlag(Flag::eUF_LAST_TURN)) << "the last one stays up";
    EXPECT_TRUE(PlayOut(3));
    EXPECT_FALSE(sMGRGame::Instance()->UI()->CheckUIFlag(Flag::eUF_LAST_TURN));
}

TEST_F(InGameScene, NoticesOfTwoKindsSentTogetherEachShowForTheirTime) {
    StartMatch();
    ASSERT_TRUE(AwaitFlag(Flag::eUF_DICE));
    const Ref<sMGRGameUI> ui = sMGRGame::Instance()->UI();
    // The types differ, so the second notice must not replace the first, as it would in a run of
    // one type.
    Feed(Notices(1, uEvent_Notice::kNearGameEnd) + Notices(1, uEvent_Notice::kLastTurn));
    ASSERT_TRUE(StepUntil([&] { return ui->CheckUIFlag(Flag::eUF_NEAR_GAME_END); }));
    StepSeconds(1.5);
    EXPECT_TRUE(ui->CheckUIFlag(Flag::eUF_NEAR_GAME_END)) << "the near end is not cut short by the last turn";
    EXPECT_FALSE(ui->CheckUIFlag(Flag::eUF_LAST_TURN));
    // About half a second of the first notice is left, so one second is enough for the change.
    ASSERT_TRUE(StepUntil([&] { return ui->CheckUIFlag(Flag::eUF_LAST_TURN); }, 1));
    EXPECT_FALSE(ui->CheckUIFlag(Flag::eUF_NEAR_GAME_END));
}

TEST_F(InGameScene, ALinkLostBeforeTheMatchHasBegunLeadsToTheLobby) {
    EnterMatch();
    // The server hears nothing more, the game's ready neither, so the match never begins.
    mStandIn.Match({.silence = true});
    // The wait has to outlast the game's own limit for loading, with five seconds to spare.
    ASSERT_TRUE(AwaitBox("guide_client_error_09", sMGR_SocketNet::sdLoadSeconds + 5));
    // In the mulligan of a match that has begun, online_events_test.cpp expects true instead.
    EXPECT_FALSE(sMGRGame::Instance()->IsSurrender());
    Shot("link_lost_before_start");
    // The back key closes the box as its OK would.
    PressKey(Key::Escape);
    EXPECT_TRUE(StepUntil([] { return Scenes::CurrentName() == DF_SCENE_NAME::LOBBY; }, 60));
}

TEST_F(InGameScene, AGiveUpBehindALongShowEndsInTheResultWithinTheReplysTime) {
    StartMatch();
    ASSERT_TRUE(AwaitFlag(Flag::eUF_DICE));
    // Twenty seconds of notices still to show, as a long turn of the opponent would be.
    std::string show;
    // The two types alternate because a run of one type would shrink to its last notice. Ten
    // notices of 2 s each fill the twenty seconds.
    for (int i = 0; i < 5; ++i) show += Notices(1, uEvent_Notice::kNearGameEnd) + Notices(1, uEvent_Notice::kLastTurn);
    Feed(show);
    Step(5);
    Tap("Left/Top/Options");
    Step(2);
    Tap("Body/GiveUp");
    // Ten seconds are about half of the show, so the result can only pass by cutting it short.
    ASSERT_TRUE(StepUntil([] { return IsShown("prIngameResult_0731"); }, 10));
    // Seats are 0 and 1, so 1 - mySeat is the opponent's.
    EXPECT_EQ(mStandIn.Match().winner, 1 - mStandIn.Match().mySeat);
    // The button may come later than the panel it sits on, so it is awaited on its own before the
    // tap.
    ASSERT_TRUE(StepUntil([] { return IsShown("prIngameResult_0731/Continue"); }, 30));
    Tap("prIngameResult_0731/Continue");
    EXPECT_TRUE(StepUntil([] { return Scenes::CurrentName() == DF_SCENE_NAME::LOBBY; }, 60));
}

}  // namespace
