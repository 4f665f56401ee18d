// The battle screen with two champions, over an empty board and with no server.
#include "account/player_manager.h"
#include "battle/event_manager.h"
#include "battle/model/card_world.h"
#include "battle/model/game_manager.h"
#include "battleview/board/world_manager.h"
#include "battleview/hud/champ_ui.h"
#include "battleview/hud/dice_roll_ui.h"
#include "battleview/hud/game_ui_manager.h"
#include "battleview/hud/head_number.h"
#include "battleview/hud/pendant_control.h"
#include "battleview/hud/pop_number.h"
#include "battleview/log/target_log.h"
#include "frame/strings/local_text.h"
#include "net/socket/event_hub.h"
#include "platform/render/camera.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/sprite.h"
#include "tests/support/game_test.h"

namespace {

using enum uIngameButtonUI::E_TURN_END;
using enum E_ERROR_MSG;
using Flag = E_UI_FLAG;

// User ids, given to the managers as well as to the helpers below. Whoever has kMe is the local
// player, which AddChampion tells the game manager through its last argument.
constexpr int kMe = 0, kThem = 1;

// Builds one battle scene from markup, starts the managers on it and adds both champions, but
// leaves the turn unstarted. Tests that need the player's phase call StartMyTurn first. They then
// drive the screen through mUI or by taps, let time pass with Step or StepSeconds, and read the
// outcome back from scene objects found by path.
class Hud : public GameTest {
protected:
    // The order matters: the managers are components of the built tree, so Instance() is asked for
    // only after Build, the player's id is set before the game manager initializes, and the
    // champions come after both managers have. The closing Step gives the new screen one frame
    // before a test looks at it.
    Hud() {
        Boot();
        OpenBundle("ui/cardillust");
        sMGR_aEventHub::SetSocketProcessorType(E_PROCESSOR_TYPE::ePT_RECONN_WAIT, false);
        mRoot = Build(R"(
            <object name="Battle">
              <sMGRGame _sMGRGameTouch="." _sMGRGameUI="Screen"/>
              <sMGRGameTouch/>
              <sMGRCardWorld/>
              <sMGRWorld _UICamera="Screen/Down/Camera" _PendantControl="#Pendant" _DiceControl_Player="Die" _DiceControl_Enemy="Die"
                         _TransPopUIParent="Screen/Down" _TransUIPool="Pool" _TransResourceLoad="Pool"
                         _TransChampParent="Pool" _TransMinionParent="Pool" _TransEffectParent="Pool" _TransActorUIParent="Pool"/>
              <object name="Pool"/>
              <object name="Die" active="false"><uDiceControl/></object>
              <object name="Screen" template="battle/prGameUI"/>
            </object>)");
        mRoot->AddComponent<sMGREvent>();
        mGame = sMGRGame::Instance();
        mUI = mGame->UI();
        mButtons = mUI->GetIngameButtonUI();
        mGame->SetPlayerUserID(kMe);
        mGame->Initialize();
        sMGRWorld::Instance()->Initialize();
        AddChampion("Marigold", kMe, 1, 101);
        AddChampion("Thornwick", kThem, 2, 201);
        Step();
    }

    // Works the status out fully, with InitChamp and then Calculate, before handing it to the game
    // manager. The name goes to the champion's panel separately, through the UI.
    void AddChampion(const std::string& name, int user, int champion, int skin) {
        const auto status = uJsonParser::GetJsonClass<uActorStatus>();
        status->InitChamp(user, champion, _DEFINE::siStartCellID);
        status->Calculate();
        mGame->AddChampion(name, user, champion, status, skin, 2001, 3001, user == kMe);
        mUI->GetChampUI(user)->SetName(name);
    }

    // SetTurnEndType does not change the button at once, so this waits until the button itself
    // reports the player's type. A failed ASSERT_TRUE leaves only this helper: the calling test is
    // marked failed but runs on.
    void StartMyTurn() {
        mGame->SetTurnUserID(kMe);
        mUI->SetStartTurnUI();
        mUI->SetTurnEndType(eTE_PLAYER);
        ASSERT_TRUE(WaitForButton(eTE_PLAYER));
        StepSeconds(0.6);
    }

    // Returns false if the button has not taken the type within the limit of 5, so callers have to
    // check the result.
    bool WaitForButton(uIngameButtonUI::E_TURN_END type) {
        return StepUntil([&] { return mButtons->TurnEndType() == type; }, 5);
    }

    // Changes a copy of the champion's status and hands that to the panel. The champion's own
    // health stays as it was, so repeated calls differ only in the two numbers given.
    void ShowHealth(int health, int most) {
        uActorStatus status = *mGame->GetChampion(kMe)->ActorStatus();
        status.hp = health;
        status.max_hp = most;
        mUI->ChampUI_RefreshStatus(kMe, status);
    }

    // Looks in the player's panel first because names such as Column, Bubble and Emote also occur
    // under EnemyPanel, and a search from the root could find the wrong one.
    Ref<SceneObject> MyPanel(std::string_view part) const { return mRoot->FindBelow("PlayerPanel")->FindBelow(part); }

    /// Where a part of the dice's gauge points from the middle of the button, which stands upright.
    static Vector2 PointingOf(std::string_view path) {
        // An unrotated part gives (0, 1), which is also what GaugeAt returns for 0.5, so the two
        // functions can be compared directly.
        const Vector3 up = Scenes::Find(path)->LocalRotation() * Vector3(0, 1, 0);
        return {up.x, up.y};
    }
    /// The gauge runs over the top of the button, from its left at 0 to its right at 1.
    static Vector2 GaugeAt(float afGauge) {
        // The angle runs from 0 to pi: a gauge of 0 gives (-1, 0), 0.5 gives (0, 1), 1 gives (1,
        // 0), and 0.9 gives about (0.95, 0.31).
        const float angle = std::numbers::pi_v<float> * afGauge;
        return {-std::cos(angle), std::sin(angle)};
    }

    Ref<SceneObject> mRoot;
    Ref<sMGRGame> mGame;
    Ref<sMGRGameUI> mUI;
    Ref<uIngameButtonUI> mButtons;
};

TEST_F(Hud, NothingOpensOutsideThePlayersPhase) {
    mGame->SetTurnUserID(kThem);
    mUI->SetStartTurnUI();
    mUI->SetDiceUI(kMe);
    mUI->SetShopUI(kMe);
    mUI->SetCardEnable(true, true);
    // A mask of ~0 has all bits set, so this fails if any of the three calls above left a flag
    // behind.
    EXPECT_FALSE(mUI->CheckUIFlag(~0));

    StartMyTurn();
    // It is the player's own turn here, so only the ended game can be what keeps the cards
    // disabled.
    mGame->SetIsGameEnd(true);
    mUI->SetCardEnable(true, true);
    EXPECT_FALSE(mUI->IsCardEnable());
}

TEST_F(Hud, OneBitClosesItsPanelAndSeveralOnlyClear) {
    mUI->SetMulliganWaitUI(kMe);
    EXPECT_TRUE(IsShown("Mulligan/Wait"));
    EXPECT_FALSE(IsShown("Mulligan/Confirm"));
    // A mask of several bits clears the flags but leaves the panel on screen, which the next line
    // confirms.
    mUI->DisableUIFlag(sMGRGameUI::kMulliganFlags);
    EXPECT_TRUE(IsShown("Up/Mulligan"));

    // Sets the wait flag again, since the call before cleared it. This time a single bit is
    // disabled, and that closes the panel too.
    mUI->SetMulliganWaitUI(kMe);
    mUI->DisableUIFlag(Flag::eUF_MULlIGAN_WAIT);
    EXPECT_FALSE(mUI->CheckUIFlag(sMGRGameUI::kMulliganFlags));
    EXPECT_FALSE(IsShown("Up/Mulligan"));

    mUI->SetWaitUI();
    mUI->SetLastTurnUI();
    mUI->SetEmotionUI({});
    mUI->SetClearUI();
    EXPECT_FALSE(mUI->CheckUIFlag(~0));
    for (const char* part : {"Notices/Wait", "Notices/LastTurn", "Up/Emotes"}) EXPECT_FALSE(IsShown(part)) << part;
}

// The hand is empty, so enabling the cards leaves nothing to play and the button goes straight to
// Ready.
TEST_F(Hud, TheButtonLightsWithNoCardToPlayAndTimeOverEndsTheTurn) {
    StartMyTurn();
    mUI->SetCardEnable(true, true);
    EXPECT_TRUE(IsShown("EndTurn/Ready"));
    EXPECT_NEAR(Scenes::Find("Right/EndTurn")->LocalEuler().y, 0, 0.01) << "it must not turn in again";

    // Opens the dice first so that running out of time has a panel to close. TimeOverProcess must
    // clear the flags, hide dice and button, and pass the turn on.
    mUI->SetDiceUI(kMe);
    mUI->TimeOverProcess();
    EXPECT_FALSE(mUI->CheckUIFlag(~0));
    EXPECT_FALSE(IsShown("Up/Dice"));
    EXPECT_FALSE(IsShown("Right/EndTurn"));
    ASSERT_TRUE(WaitForButton(eTE_ENEMY));

    // Running out of time in the opponent's turn must leave the button on its enemy face.
    mGame->SetTurnUserID(kThem);
    mUI->TimeOverProcess();
    EXPECT_TRUE(IsShown("EndTurn/Enemy"));
}

TEST_F(Hud, ATurnIsPlayedByTaps) {
    StartMyTurn();
    mUI->SetDiceUI(kMe);
    // The dice flag is still set, so this tap must do nothing. The same tap works at the end of
    // the test, after the roll and with the cards enabled.
    Tap("Right/EndTurn");
    EXPECT_EQ(mButtons->TurnEndType(), eTE_PLAYER) << "not before the roll";
    Tap("Dice/Roll");
    EXPECT_FALSE(mUI->CheckUIFlag(Flag::eUF_DICE));

    Tap("Left/Log");
    StepSeconds(0.3);
    // An exact comparison: after 0.3 s the slide has to have ended on its target, not merely near
    // it.
    EXPECT_EQ(MyPanel("Column")->LocalPosition().x, 192);
    Tap("Left/Log");
    StepSeconds(0.3);
    EXPECT_EQ(MyPanel("Column")->LocalPosition().x, 0);

    mUI->SetCardEnable(true, true);
    Tap("Right/EndTurn");
    EXPECT_FALSE(mUI->CheckUIFlag(~0));
    EXPECT_TRUE(WaitForButton(eTE_ENEMY));
}

// A hurry-up that arrives while the button is empty is kept, and its time runs on meanwhile: 20 -
// 2.5 - 0.6 leaves 16.9, shown as 17.
TEST_F(Hud, AKeptHurryUpStartsShortenedAndRunsInRealTime) {
    mButtons->SetTurnEndType(eTE_EMPTY);
    mUI->SetHurryUpTime(20);
    StepSeconds(2.5);
    mButtons->SetTurnEndType(eTE_PLAYER);
    StepSeconds(0.6);
    EXPECT_EQ(TextOf("Player/Countdown/Seconds"), "17");

    // At triple speed the count must still lose 2 s, from 16.9 to 14.9, shown as 15. Following the
    // time scale it would have lost 6 and shown 11.
    Time::SetScale(3);
    StepSeconds(2);
    EXPECT_EQ(TextOf("Player/Countdown/Seconds"), "15");
    // Pressing the button moves the running count to another label without restarting it, hence 15
    // on both.
    mButtons->OnPress_EndTurnButton();
    EXPECT_FALSE(IsShown("Player/Countdown"));
    EXPECT_EQ(TextOf("Player/PressedCountdown/Seconds"), "15");
    // Longer than the 14.9 s left, to show that the count stops at 0 and does not go negative.
    StepSeconds(16);
    EXPECT_EQ(TextOf("Player/PressedCountdown/Seconds"), "0");
}

TEST_F(Hud, TheMulliganTakesTheHurryUp) {
    mGame->SetFirstUserID(kThem);
    mUI->SetMulliganUI(kMe);
    EXPECT_TRUE(IsShown("Mulligan/Second"));
    // The second call replaces the first. Of 9.5 s, 4 s later about 5.5 are left, shown as 5; the
    // 3 s count would have run out by then. After 6 s more the label is gone.
    mUI->SetHurryUpTime(3);
    mUI->SetHurryUpTime(9.5f);
    StepSeconds(4);
    EXPECT_EQ(TextOf("Remain/Label"), "5");
    StepSeconds(6);
    EXPECT_FALSE(IsShown("Mulligan/Remain"));
}

TEST_F(Hud, TheLatestMaintenanceCountRules) {
    mUI->SetShutDownCount(true, 2);
    // Takes over from the 2 s count, which would otherwise run out during the next wait. After 3.5
    // s, 121.5 s remain, shown rounded up as 02:02.
    mUI->SetShutDownCount(true, 125);
    EXPECT_EQ(TextOf("MaintenanceTime"), "02:05");
    StepSeconds(3.5);
    EXPECT_EQ(TextOf("MaintenanceTime"), "02:02");

    // Switching the count off has to cancel it: the 2 s wait goes past its single second, and the
    // scene must not change.
    mUI->SetShutDownCount(true, 1);
    mUI->SetShutDownCount(false, 0);
    StepSeconds(2);
    EXPECT_FALSE(sMGRSystem::Instance()->IsChangingScene());
    ASSERT_TRUE(mRoot);

    // A time already past counts as run out, and the scene change starts within the call, with no
    // frame in between.
    mUI->SetShutDownCount(true, -5);
    EXPECT_TRUE(sMGRSystem::Instance()->IsChangingScene());
}

TEST_F(Hud, TheMaintenanceAndTurnCountersExplainThemselvesWhileHeld) {
    // Both counters have to be on screen before they can be pressed, so each is given a value
    // first.
    mUI->SetShutDownCount(true, 300);
    mUI->SetLeftTurn(27, 30, false);
    const struct {
        const char *counter, *tip, *key;
    } counters[] = {{"Top/Maintenance", "MaintenanceTip", "hud_maintenance_tip"},
                    {"Turns/Counter", "TurnsTip", "hud_turns_left_tip"}};
    // The tip is checked before, during and after the press, so one that is left open or that
    // opens without a press fails as well.
    for (const auto& [counter, tip, key] : counters) {
        EXPECT_FALSE(IsShown(tip)) << counter;
        PressOn(counter);
        EXPECT_TRUE(IsShown(tip)) << counter;
        EXPECT_EQ(TextOf(Format("{0}/Text", tip)), LocalText(key));
        Shot(tip);
        LetGo();
        EXPECT_FALSE(IsShown(tip)) << counter;
    }
    mUI->SetShutDownCount(false, 0);
    EXPECT_FALSE(IsShown("Top/Maintenance"));
}

TEST_F(Hud, TurnsLeftCountRounds) {
    // Turn 27 of 30 leaves three turns, and a round is two turns, rounded up: 3 turns show 2, 2
    // show 1, and 1 still shows 1. The third step down reaches 0 and hides the counter.
    mUI->SetLeftTurn(27, 30, false);
    for (const char* rounds : {"2", "1", "1"}) {
        EXPECT_EQ(TextOf("TurnsLeft"), rounds);
        mUI->SetLeftTurn_Down();
    }
    EXPECT_FALSE(IsShown("Turns/Counter"));
}

TEST_F(Hud, TheGaugeRunsByItselfOrWhileHeld) {
    StartMyTurn();
    const auto dice = mUI->GetDiceRollUI();
    mUI->SetDiceUI(kMe);
    StepSeconds(0.6);
    EXPECT_EQ(dice->WantedStep(), 2);
    EXPECT_EQ(Scenes::Find("Gauge/Low")->GetComponent<Sprite>()->FillAmount(), 1);
    // Low is full and High about half full, which puts the gauge near 0.75, past the boundary at
    // 0.5. That is why the wanted step is 2.
    EXPECT_NEAR(Scenes::Find("Gauge/High")->GetComponent<Sprite>()->FillAmount(), 0.5, 0.06);
    // The needle stands at the gauge's front, and the mark where High begins at the top.
    EXPECT_LT(glm::distance(PointingOf("Gauge/Needle"), GaugeAt(dice->_fGauge)), 0.01f) << dice->_fGauge;
    EXPECT_LT(glm::distance(PointingOf("Gauge/Boundary"), GaugeAt(0.5f)), 0.01f);
    // Only the fill of the unlit word fades: the word and its dark back stay whole over any part of the board.
    const auto finalAlpha = [](std::string_view path) {
        return Scenes::Find(Format("Gauge/{0}", path))->GetComponent<Widget>()->FinalAlpha();
    };
    EXPECT_LT(finalAlpha("LowAdvice/Lit"), finalAlpha("HighAdvice/Lit"));
    for (const char* advice : {"LowAdvice", "HighAdvice"}) {
        for (const char* part : {"Back", "Label"}) EXPECT_EQ(finalAlpha(Format("{0}/{1}", advice, part)), 1) << advice;
    }

    // With automatic dice off, the gauge stays hidden until the button is pressed. No frame passes
    // after the press, so the gauge is still in Low and the step is 1.
    sMGRPlayer::SetInGameAutoDice(false);
    dice->ChangeDiceType();
    EXPECT_FALSE(IsShown("Dice/Gauge"));
    dice->OnPress_DiceRoll();
    EXPECT_TRUE(IsShown("Dice/Gauge"));
    EXPECT_EQ(dice->WantedStep(), 1);
}

TEST_F(Hud, WeightedDiceMoveTheHighStep) {
    // Writes the gauge directly, so the limits can be tested to a hundredth without depending on
    // elapsed time.
    const auto stepAt = [&](float gauge) {
        mUI->GetDiceRollUI()->_fGauge = gauge;
        return mUI->GetDiceRollUI()->WantedStep();
    };
    EXPECT_EQ(stepAt(0.49f), 1);
    EXPECT_EQ(stepAt(0.5f), 2);

    const auto status = uJsonParser::GetJsonClass<uGameStatus>();
    status->oid = kMe;
    // Moves the start of High from 0.5 to 0.9 for the player whose id is in oid. The boundary
    // itself belongs to High in both cases.
    status->value = E_GAME_VALUE::eGV_DICE_LOWER;
    mGame->SetGameStatus({status});
    EXPECT_EQ(stepAt(0.89f), 1);
    EXPECT_EQ(stepAt(0.9f), 2);
    // And the gauge shows where.
    StartMyTurn();
    mUI->SetDiceUI(kMe);
    StepSeconds(0.1);
    EXPECT_LT(glm::distance(PointingOf("Gauge/Boundary"), GaugeAt(0.9f)), 0.01f);
}

TEST_F(Hud, NoticesKeepTheirOwnTime) {
    mUI->SetWaitUI();
    // Steps outside the dice are clamped: 0 is shown as 1 here, and 7 as 6 further down.
    mUI->SetDiceDisplayUI(0, 0);
    mUI->SetErrorMsg(true, eEM_MORE_GOLD);
    EXPECT_EQ(TextOf("DiceNumber/Label"), "1");
    StepSeconds(1.4);
    EXPECT_FALSE(IsShown("Notices/Wait/Label"));

    // Shown again at 1.4 s, while the first notices are still running. At 2.5 s the first error's
    // fade must not have touched the second, so its alpha is still 1; at 3.5 s, 2.1 s after this
    // call, both are gone. The wait label, hidden at 1.4 s, is back at 2.5 s because it blinks.
    mUI->SetDiceDisplayUI(7, 2);
    mUI->SetErrorMsg(true, eEM_MORE_MANA);
    StepSeconds(1.1);
    EXPECT_TRUE(IsShown("Notices/Wait/Label"));
    EXPECT_EQ(TextOf("DiceNumber/Label"), "6");
    EXPECT_EQ(TextOf("Error/Label"), "Not enough mana.");
    EXPECT_EQ(Scenes::Find("Notices/Error")->GetComponent<Widget>()->Alpha(), 1);

    StepSeconds(1);
    EXPECT_FALSE(mUI->CheckUIFlag(Flag::eUF_DICE_DISPLAY));
    EXPECT_FALSE(IsShown("Notices/Error"));
}

TEST_F(Hud, EveryRefusalHasATextAndSkillsNameTheirTargets) {
    for (const auto& error : EnumTableOf<E_ERROR_MSG>().Members()) {
        const std::string text = sMGRGameUI::GetErrorMsg(static_cast<E_ERROR_MSG>(error.value));
        // Compares two truth values: the member with value 0 must have an empty text, and the
        // others must not.
        EXPECT_EQ(text.empty(), error.value == 0) << error.name;
        EXPECT_NE(text, kMissingText) << error.name;
    }

    constexpr int kAtEnemyChampion = 10001050, kAtAlliedMinion = 10003040;
    // With no selection flag set there is nothing to complain about, even for a skill that needs a
    // target.
    EXPECT_EQ(mUI->GetSkillError(kAtEnemyChampion, true), eEM_NONE);
    mUI->AddUIFlag(Flag::eUF_SELECT_CELL);
    EXPECT_EQ(mUI->GetSkillError(kAtEnemyChampion, true), eEM_TARGET_ENEMY_CHAMP);
    EXPECT_EQ(mUI->GetSkillError(kAtAlliedMinion, false), eEM_RANGE_ALLY_MINION);
    EXPECT_EQ(mUI->GetSkillError(1, true), eEM_NONE);
    // The id 1 gives no error while only a cell is being selected, but once several targets are
    // being chosen it gives the cancel text.
    mUI->AddUIFlag(Flag::eUF_MULTI_TARGET);
    EXPECT_EQ(mUI->GetSkillError(1, true), eEM_ACTOR_SELECT_CANCEL);
}

TEST_F(Hud, HealthShakesOnlyWhenItFalls) {
    const Vector3 rest = MyPanel("Health")->LocalPosition();
    ShowHealth(100, 100);
    Step(2);
    EXPECT_EQ(MyPanel("Health")->LocalPosition(), rest);

    // The values 21 and 20 of 100 stand on both sides of a limit: Spark is on at 21 and off at 20.
    // The shake moves the panel within the call, so no frame is needed to see it.
    ShowHealth(21, 100);
    EXPECT_TRUE(MyPanel("Spark")->IsActiveSelf());
    EXPECT_NE(MyPanel("Health")->LocalPosition(), rest);
    ShowHealth(20, 100);
    EXPECT_FALSE(MyPanel("Spark")->IsActiveSelf());
    StepSeconds(1);
    EXPECT_EQ(MyPanel("Health")->LocalPosition(), rest);

    // A maximum of 0 must give an empty bar, not the result of a division by zero.
    ShowHealth(5, 0);
    EXPECT_EQ(MyPanel("Bar")->GetComponent<ProgressBar>()->Value(), 0);
}

TEST_F(Hud, AnEmoteShowsOnItsEchoAndMutingIsRemembered) {
    const auto open = [] {
        Tap("PlayerPanel/Column/Emote");
        StepSeconds(0.3);
    };
    open();
    Tap("Box/Mute");
    EXPECT_TRUE(mGame->IsEmotionBan());
    open();
    EXPECT_TRUE(IsShown("Box/Unmute"));
    Tap("Box/Provoke");
    EXPECT_FALSE(IsShown("Up/Emotes"));
    // After the choice the button is gone but no bubble shows yet. The bubble waits for the echo,
    // which SetEmotion plays the part of below; once it has ended, the button returns.
    EXPECT_FALSE(MyPanel("Emote")->IsActiveSelf());
    EXPECT_FALSE(MyPanel("Bubble")->IsActiveSelf());

    mUI->GetChampUI(kMe)->SetEmotion(6, 0);
    Step(2);
    EXPECT_EQ(TextOf("Bubble/Speech"), "Was that a breeze?");
    StepSeconds(3.1);
    EXPECT_TRUE(MyPanel("Emote")->IsActiveSelf());
}

TEST_F(Hud, TheOpponentThinksAloud) {
    mGame->SetTurnUserID(kThem);
    mUI->SetAutoEmotionCheck(true);
    const auto thinks = [] { return IsShown("EnemyPanel/Column/Bubble"); };
    // Pins the delay from both sides: no bubble in the first 14.9 s, then one within the next 2.3
    // s.
    EXPECT_FALSE(StepUntil(thinks, 14.9));
    EXPECT_TRUE(StepUntil(thinks, 2.3));
    // Long enough for the bubble to end. Unlike in the player's own panel, no emote button may
    // appear afterwards.
    StepSeconds(3.1);
    EXPECT_FALSE(IsShown("EnemyPanel/Column/Emote"));
}

TEST_F(Hud, ThePendantCallsBackAndComesToRestBehindTheButton) {
    bool done = false;
    sMGRWorld::Instance()->PendantFlip(E_PENDANT_ANI::ePA_PLAYER_FIRST, [&] { done = true; });
    // The callback is due between 1.7 and 1.9 s, while the face can already be seen before it.
    StepSeconds(1.7);
    EXPECT_FALSE(done);
    EXPECT_TRUE(IsShown("Faces/YouFirst"));
    StepSeconds(0.2);
    EXPECT_TRUE(done);

    StartMyTurn();
    // Converts through the camera of the object's own layer. Pendant and button may be drawn by
    // different cameras, so their world positions could not be compared.
    const auto onScreen = [](const Ref<SceneObject>& object) {
        return Camera::ForLayer(object->Layer())->WorldToScreenPoint(object->Position()).x;
    };
    EXPECT_NEAR(onScreen(mRoot->FindBelow("Pendant")), onScreen(Scenes::Find("Right/EndTurn")), 1);
}

TEST_F(Hud, TheFirstTurnFlipsFromTheOpeningFaceWithTheButtonHidden) {
    using enum E_PENDANT_ANI;
    // One case of the test: the flip that announces who begins, the turn that follows, and the
    // faces it starts from, ends on and must not show.
    struct Opening {
        E_PENDANT_ANI announce;
        uIngameButtonUI::E_TURN_END turn;
        std::string_view from, to, never;
    };
    for (const Opening& opening : {Opening{ePA_PLAYER_FIRST, eTE_PLAYER, "YouFirst", "YourTurn", "EnemyTurn"},
                                   Opening{ePA_ENEMY_FIRST, eTE_ENEMY, "EnemyFirst", "EnemyTurn", "YourTurn"}}) {
        SCOPED_TRACE(opening.to);
        const auto face = [](std::string_view name) { return IsShown(Format("Faces/{0}", name)); };
        // Plays the announcement and the mulligan flip to their ends, so that the turn's flip
        // starts from the opening face as it does in a battle.
        for (const E_PENDANT_ANI step : {opening.announce, ePA_MULLIGAN}) {
            bool done = false;
            sMGRWorld::Instance()->PendantFlip(step, [&] { done = true; });
            ASSERT_TRUE(StepUntil([&] { return done; }, 5));
        }

        mUI->SetTurnEndType(opening.turn);
        int framesFrom = 0, framesTo = 0, framesWrong = 0, framesWithButton = 0;
        // Looks at each frame before stepping on, and stops when the button takes its type or
        // after 300 frames. The check after the loop tells these two endings apart.
        for (int frame = 0; frame < 300 && mButtons->TurnEndType() != opening.turn; ++frame, Step()) {
            framesFrom += face(opening.from);
            framesTo += face(opening.to);
            framesWrong += face(opening.never);
            framesWithButton += IsShown("Right/EndTurn");
        }
        EXPECT_EQ(mButtons->TurnEndType(), opening.turn);
        // Both faces must have been seen at least once; otherwise the zero counts below would also
        // pass if no flip had happened.
        EXPECT_GT(framesFrom, 0);
        EXPECT_GT(framesTo, 0);
        EXPECT_EQ(framesWrong, 0) << "the other side's face showed";
        EXPECT_EQ(framesWithButton, 0);
        EXPECT_TRUE(face(opening.to));
        EXPECT_FALSE(face(opening.from));
    }
}

TEST_F(Hud, NumbersFadeAndAreUsedAgain) {
    using enum E_HEAD_NUMBER;
    uMGRObjPool<uHeadNumber> pool;
    pool.Initialize(mRoot->Find("Pool"));
    const auto show = [&](E_HEAD_NUMBER second, int number) {
        const auto head = pool.GetObjectAtList("prefabUI/control/prHeadNumber_0614");
        head->Initialize({}, eHN_GOLD, false, number, second, false, 2, mRoot->Find("Screen/Up"));
        return head;
    };
    // Both entries get false as their flag, which gives a minus, as in -2 here and -0 below. The
    // maximum is the exception and reads +MAX.
    const auto first = show(eHN_MANA, uHeadNumber::kMaximum);
    EXPECT_EQ(TextOf("Entry0/Label"), "+MAX");
    EXPECT_EQ(TextOf("Entry1/Label"), "-2");
    StepSeconds(1.3);
    EXPECT_FALSE(IsShown("Body/Entry0"));

    // The faded number must be back in the pool, so the same object is handed out again. Its
    // second entry, filled the first time, has to be hidden now that the kind is eHN_NONE.
    EXPECT_EQ(show(eHN_NONE, 0), first);
    EXPECT_EQ(TextOf("Entry0/Label"), "-0");
    EXPECT_FALSE(IsShown("Body/Entry1"));
}

TEST_F(Hud, ADamageNumberHasNoSignAndLeavesByItself) {
    const auto up = mRoot->Find("Screen/Up");
    uMGRObjPool<uPopNumber> pool;
    pool.Initialize(mRoot->Find("Pool"));
    const Ref<uPopNumber> pop = pool.GetObjectAtList("prefabUI/control/prPopNumber_0614");
    pop->Initialize({}, -15, true, up);
    // Digits are numbered from the lowest: for -15, Digit0 is 5 and Digit1 is 1, and the minus is
    // dropped.
    EXPECT_EQ(Scenes::Find("Number/Pivot/Digit0")->GetComponent<Sprite>()->SpriteName(), "5");
    EXPECT_EQ(Scenes::Find("Number/Pivot/Digit1")->GetComponent<Sprite>()->SpriteName(), "1");
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(pop->Object()->LocalScale().x, 1.45f);
    StepSeconds(1);
    EXPECT_FALSE(IsShown("Number/Pivot"));
}

TEST_F(Hud, ThreeOfATribeEarnABadge) {
    for (const int knight : {20010010, 20010020, 20010030}) {
        // Runs before each summon, so it sees none, one and two knights. Only the third may bring
        // the badge, which is checked after the loop.
        EXPECT_FALSE(IsShown("Tribe/Badge0"));
        const auto status = uJsonParser::GetJsonClass<uActorStatus>();
        status->type = E_ACTOR_TYPE::eAT_MINION;
        status->oid = knight;
        status->hp = 1;
        sMGRCardWorld::Instance()->SummonMinion(knight, kMe, status);
        mUI->RefreshTribe(kMe);
    }
    EXPECT_EQ(Scenes::Find("BadgeIcon0")->GetComponent<Sprite>()->SpriteName(), "Race_icon_Knightage");
    EXPECT_EQ(Scenes::Find("TribeBack")->GetComponent<Sprite>()->Width(), 194);
}

TEST(TargetLog, AReturnedLineIgnoresALateCardStatus) {
    uMGRClassPool<uTargetLog> pool;
    const auto line = pool.GetClassAtList();
    // Bound to the line while it is in its first use, as a status request still on its way would
    // be.
    const Callback<void(std::shared_ptr<uCardStatus>)> late{line.get(), &uTargetLog::CallbackCardStatusCopy};
    line->miTableID = 3001;
    line->ClearReturn();

    // The pool has to hand out the same object again, or the late call would not reach a line in
    // new use. The call must then leave the table id at -1 and the status empty.
    ASSERT_EQ(pool.GetClassAtList(), line);
    late(std::make_shared<uCardStatus>());
    EXPECT_EQ(line->miTableID, -1);
    EXPECT_FALSE(line->mCardStatus);
}

}  // namespace
