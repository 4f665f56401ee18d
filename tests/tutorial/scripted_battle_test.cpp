/*
 * Drives the scripted tutorial battles with small scripts written as resources, and judges most
 * outcomes by the step number that the script ends up at. A script has to be written before
 * Initialize, which reads it, and only then can a battle be loaded or a step be run. Inside a
 * battle, Feed supplies numbered packets, and time must be stepped before their effects can be
 * checked. Requests go the other way, through the event processor or the touch handler, and may
 * move the script to another step.
 */
#include "account/player_manager.h"
#include "battle/model/game_manager.h"
#include "battleview/hud/game_ui_manager.h"
#include "platform/core/json.h"
#include "tests/support/battle_test.h"
#include "tutorial/battle/game_touch_tutorial.h"
#include "tutorial/battle/hud_tutorial.h"
#include "tutorial/battle/result_popup_tutorial.h"
#include "tutorial/game_event_processor_sfg_pilot.h"
#include "tutorial/tutorial_in_game.h"
#include "tutorial/tutorial_manager.h"

using enum E_MATCHING_TYPE;

namespace {

// Step 1 of each script that WriteScript produces. It makes user 0 the player's own side, which is
// why Player() asks for champion 0.
constexpr const char* kLoadStep = R"(<s number="1">{"my_user_guid":0, "my_char_class":1, "my_champ_skin":101,
    "my_card_skin":3001, "my_dice_skin":2001, "enemy_user_guid":1, "enemy_char_class":2, "enemy_champ_skin":201,
    "enemy_card_skin":3001, "enemy_dice_skin":2001}</s>)";

class ScriptedBattleTest : public BattleTest {
protected:
    static Ref<sMGRTutorial_InGame> Script() { return sMGRTutorial_InGame::Instance(); }
    static Ref<uGameEventProcessor> Processor() { return sMGR_aEventHub::GameProcessor(); }
    static Ref<uChampion> Player() { return sMGRGame::Instance()->GetChampion(0); }

    static void WriteScript(const std::string& name, std::string_view steps) {
        AddResources({{std::string(sMGRTutorial::kFolder) + name + ".xml",
                       Format("<script><deck>[20090010]</deck>{0}{1}</script>", kLoadStep, steps)}});
    }

    /// With a script that does nothing by itself.
    void Enter(E_MATCHING_TYPE type) {
        // Any type but eMT_TUTORIAL_1 gets the script of the second battle. The empty step list
        // leaves only step 1, so whatever happens after loading comes from the test.
        WriteScript(type == eMT_TUTORIAL_1 ? "TutorialBattle_1" : "TutorialBattle_2", "");
        Script()->Initialize(type);
        Script()->Execute_LoadBattle(0, "TutorialData_Ingame_1stHalf.txt");
        // ASSERT_TRUE leaves the function by a plain return, so Enter has to stay void.
        ASSERT_TRUE(StepUntil([&] { return mLog.Has("WorldScene.openAction"); }, 600));
    }

    // Asking for the JSON of a step also makes it the current one. The result is the step after
    // the request, so getting the same number back means that the request did not move the script.
    static int AnswerAt(int step, const std::function<void()>& request) {
        Script()->GetTutorialJson(step);
        request();
        return Script()->GetTutorialStep();
    }
    static int SkillAt(int step, int skill) {
        return AnswerAt(step, [&] { Processor()->send_LNP_SKILL(1, skill, 0, 0); });
    }

    LogCapture mLog;
};

TEST_F(ScriptedBattleTest, WhatIsMalformedInAScriptIsLeftOut) {
    // Step 5 appears twice, and neither text is JSON. Numbering is checked right after Initialize,
    // the content of a step once it is executed.
    WriteScript("TutorialBattle_2", R"(<s number="x">a</s><!-- no step --><s number="5">{oops</s><s number="5">b</s>)");
    Script()->Initialize(eMT_TUTORIAL_2);
    EXPECT_EQ(mLog.Count("without a number of its own"), 2);
    Script()->Execute_JsonPacket(5);
    EXPECT_TRUE(mLog.Has("unreadable step 5"));
    // The script has no step 100902. Asking for it must not carry the counter there: the call
    // without a number then leaves it at 6, one past step 5.
    Script()->Execute_JsonPacket(100902);
    Script()->Execute_JsonPacket();
    EXPECT_EQ(Script()->GetTutorialStep(), 6);

    WriteScript("TutorialBattle_2", "<unclosed>");
    // Without a usable script, loading must give up before it begins a scene change.
    for (const auto type : {eMT_TUTORIAL_2, eMT_MATCHING_TRAINING}) {
        Script()->Initialize(type);
        Script()->Execute_LoadBattle(0, "");
        EXPECT_FALSE(sMGRSystem::Instance()->IsChangingScene());
    }
}

TEST_F(ScriptedBattleTest, AChallengeGetsTheBushesOfItsMode) {
    WriteScript("SfgSetting", "");
    Script()->Initialize(eMT_SFG_PILOT);
    Script()->Execute_LoadBattle(22, "");
    // The list has ten cells, with a 2 at indexes 2, 4 and 6, counted from 0, and a 1 elsewhere.
    EXPECT_THAT(sMGRPlayer::Instance()->GetInGameSceneValue().mCellTypeList,
                testing::ElementsAre(1, 1, 2, 1, 2, 1, 2, 1, 1, 1));
    EXPECT_EQ(Processor().As<uGameEventProcessor_SFG_Pilot>()->mModeID, eSFGModeType::eMT_BUSHSUMMON_V2);
}

TEST_F(ScriptedBattleTest, RequestsChooseTheirBranches) {
    // No battle is entered here. The answers depend on the kind of processor, the current step and
    // the request alone.
    sMGR_aEventHub::SetSocketProcessorType(E_PROCESSOR_TYPE::ePT_TUTORIAL_1, false);
    // At step 17 two skills open separate branches, at 18 and at 21, and a third is ignored. That
    // third skill is accepted one step later, so the same request can be right or wrong depending
    // on the step.
    EXPECT_EQ(SkillAt(17, 10901020), 18);
    EXPECT_EQ(SkillAt(17, 10901030), 21);
    EXPECT_EQ(SkillAt(17, 10901010), 17);
    EXPECT_EQ(SkillAt(18, 10901010), 19);
    // Ending the turn joins the two branches again: 20 and 24 both lead to 25. At 25 itself the
    // request changes nothing.
    for (const auto& [step, answer] : {std::pair{20, 25}, {24, 25}, {25, 25}, {26, 27}})
        EXPECT_EQ(AnswerAt(step, [] { Processor()->send_LNP_END_OF_TURN(); }), answer);
    EXPECT_EQ(AnswerAt(7, [] { Processor()->send_LNP_CLOSE_SHOP(); }), 7);

    sMGR_aEventHub::SetSocketProcessorType(E_PROCESSOR_TYPE::ePT_TUTORIAL_2, false);
    EXPECT_EQ(SkillAt(32, 10902030), 40);
    EXPECT_EQ(SkillAt(33, 10902010), 33);
    EXPECT_EQ(SkillAt(34, 10902010), 35);
    // The same request at the same step was ignored by the first tutorial's processor.
    EXPECT_EQ(AnswerAt(7, [] { Processor()->send_LNP_CLOSE_SHOP(); }), 8);
}

TEST_F(ScriptedBattleTest, EventsWaitAndJumpAndMissingGuidanceHoldsNothingUp) {
    Enter(eMT_TUTORIAL_1);
    // The events run in order. Group 404 has no guidance, so step 40 is reached at once, and then
    // the delay of 2 seconds holds back the rest. The third event does not wait for the player,
    // but step 60 is reached only after the tap.
    Feed(R"(1005 {"ui_group":404, "step":40}
            1000 {"delay":2}
            1005 {"ui_group":34, "no_wait":1, "step":50}
            1005 {"ui_group":30, "step":60})");
    // Still within the delay of 2 seconds. The next stretch brings the total to 3.8 seconds, well
    // past it.
    StepSeconds(1.8);
    EXPECT_EQ(Script()->GetTutorialStep(), 40);
    StepSeconds(2);
    EXPECT_TRUE(mLog.Has("Execute_JsonPacket Auto : 41"));
    EXPECT_EQ(Script()->GetTutorialStep(), 50);
    Tap("Continue/Tap");
    StepSeconds(0.5);
    EXPECT_EQ(Script()->GetTutorialStep(), 60);
}

TEST_F(ScriptedBattleTest, ACellButtonThatIsNotOnOfferChangesNothing) {
    Enter(eMT_TUTORIAL_1);
    Feed(R"(50 {"turn_guid":0, "acc_turn":1, "max_mana":4, "curr_mana":[4,4], "curr_pos":[2,5]}
            85 [{"type":2, "oid":0, "gold":3}]
            57 [{"ia":1, "cid":1, "tid":20090010, "cst":1, "cs":2}]
            51 {"actor_guid":0, "cid":1}
            52 {"actor_guid":0})");
    ASSERT_TRUE(PlayOut());
    const auto touch = sMGRGame::Instance()->Touch().As<sMGRGameTouch_Tutorial>();
    Script()->GetTutorialJson(4);
    // Nothing is on offer yet, so this click must be ignored too. The check for step 4 below
    // covers both this click and the one on cell 7.
    touch->OnClick_Cell(3);
    Player()->UseCard(Player()->GetCardToCID(1));
    touch->SetTutorialTouch(20090010);

    touch->OnClick_Cell(7);
    EXPECT_EQ(Script()->GetTutorialStep(), 4);
    EXPECT_TRUE(IsShown("CellButtons") && sMGRTutorial::Instance()->IsPlaying());
    // The cell that was ignored before the card was used is now the one on offer, so the step
    // advances and both buttons and guidance go away.
    touch->OnClick_Cell(3);
    EXPECT_EQ(Script()->GetTutorialStep(), 5);
    EXPECT_FALSE(IsShown("CellButtons") || sMGRTutorial::Instance()->IsPlaying());
}

TEST_F(ScriptedBattleTest, TheSecondBattleHasAMulliganAndRefusesCardsThatAreNotDue) {
    Enter(eMT_TUTORIAL_2);
    Feed(R"(57 [{"ia":0,"cid":1,"tid":10902040},{"ia":1,"cid":2,"tid":10902040},{"ia":0,"cid":3,"tid":20090010}]
            35 {"beginer":0, "mulligan_cards0":[1,2,3], "mulligan_cards1":[4,5,6]})");
    ASSERT_TRUE(AwaitFlag(E_UI_FLAG::eUF_MULlIGAN));
    StepSeconds(1);
    const auto touch = sMGRGame::Instance()->Touch();
    // Cards 1 and 2 share a tid and differ in "ia" only, so the refusal must depend on the card
    // and not on its tid.
    EXPECT_EQ(touch->CheckSkillTarget(0, 1, 10902040).mErrorMsgType, E_ERROR_MSG::eEM_TUTORIAL);
    EXPECT_FALSE(touch->CheckSkillTarget(0, 2, 10902040).IsError());

    Scenes::FindComponent<uMulliganUI_Tutorial>()->OnClick_Card(3);
    Tap("CardButtons/Card1");
    EXPECT_TRUE(IsShown("Marks/Mark1"));
    EXPECT_FALSE(IsShown("CardButtons"));
    Tap("Mulligan/Confirm");
    EXPECT_EQ(Script()->GetTutorialStep(), 3);
}

TEST_F(ScriptedBattleTest, AFailedChallengeShowsItsGoalAndClosesByItself) {
    auto answer = E_POPUP_RESULT::ePR_NONE;
    const auto popup = sMGRSystem::Instance()->CreatePopup<uInGameResultPopup_Tutorial>(
        "prefabUI/Tutorial/prIngameresult_Tutorial", 1);
    // The callback writes to a local variable, so the popup has to answer while this test is still
    // running.
    popup->Init_SFG(1, 0, 1, 0, 101, [&](E_POPUP_RESULT result) { answer = result; });
    popup->SetTextSFG(true);
    popup->ShowSFGSubject(true);
    // Nothing is tapped. The popup must still be open after 19 seconds and have answered OK by
    // 20.5.
    StepSeconds(19);
    EXPECT_TRUE(IsShown("Defeat/Fail") && IsShown("prIngameresult_Tutorial/Goal"));
    EXPECT_FALSE(IsShown("Defeat/Title"));
    EXPECT_EQ(answer, E_POPUP_RESULT::ePR_NONE);
    StepSeconds(1.5);
    EXPECT_EQ(answer, E_POPUP_RESULT::ePR_OK);
}

}  // namespace
