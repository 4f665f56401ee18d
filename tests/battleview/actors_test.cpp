/*
 * Drives champions, minions and pets on a real board and checks them from outside, by position,
 * animator state, shader name and material values. Each test puts actors in cells, gives them an
 * order and steps the simulated time, often stopping just before and just after the moment when
 * something should happen. One counter in the fixture is shared by the callbacks of a test, so the
 * expected numbers add up from one action to the next. Several tests interrupt or overlap actions,
 * because leftover state shows there.
 */
#include "battle/model/actor_status.h"
#include "battleview/actors/dummy_control.h"
#include "battleview/board/effects/effect_control.h"
#include "frame/constants_battle.h"
#include "frame/custom_color.h"
#include "platform/anim/animator.h"
#include "platform/ui/label.h"
#include "tests/battleview/actor_test.h"

namespace {

using enum E_ANI_TYPE;
using enum E_MATERIAL_TYPE;
using Flag = E_EFFECT_FLAG;

class ActorsTest : public ActorTest {
protected:
    // During a blend the state being entered counts, so a test need not wait for the transition to
    // finish.
    static std::string_view StateOf(const Ref<uActorControl>& actor) {
        const auto animator = actor->GetModelControl()->GetComponent<Animator>();
        return (animator->IsInTransition() ? animator->NextState() : animator->CurrentState()).name;
    }
    // The shader's name tells which look the actor wears, such as Lit, Hit or Hide.
    static std::string_view LookOf(const Ref<uActorControl>& actor) {
        return FirstMesh(actor)->SharedMaterial()->GetShader().name;
    }
    // The -1 is handed to GetFloat as its fallback. It lies outside the amounts these tests
    // expect, so a value that the look lacks cannot pass for one of them.
    static float ValueOf(const Ref<uActorControl>& actor, std::string_view name) {
        return FirstMesh(actor)->SharedMaterial()->GetFloat(name, -1);
    }
    static uActorStatus Status(int attack, int health, int flags = 0) {
        uActorStatus status;
        status.a_power = attack;
        status.hp = health;
        status.eff = flags;
        return status;
    }
    // Searches by name below all the actors' boxes, so the tests that use it keep a single minion
    // on the board.
    Ref<Label> BoxLabel(std::string_view name) const {
        return mWorld->Object()->Find("BoardUI/Actors")->FindBelow(name)->GetComponentInChildren<Label>();
    }
    // The action holds this fixture's address and must not be called after the test is over.
    Action Counting() {
        return [this] { ++mCalls; };
    }

    int mCalls = 0;
};

TEST_F(ActorsTest, AOneShotCallsBackOnceAndStandsAgainButTheDeadStayDown) {
    const auto champ = AddChampion(0, 0);
    // In battle motion the actor rests in ready; without it, in stand, as the runner does in a
    // later test.
    champ->SetBattleMotion(true);
    EXPECT_EQ(StateOf(champ), "ready");
    // Given 2 as its speed, the action ends between 0.45 and 0.6 seconds.
    champ->PlayAnimation(eAT_SKILL01, Counting(), 2, false);
    StepSeconds(0.45);
    EXPECT_EQ(mCalls, 0);
    StepSeconds(0.15);
    EXPECT_EQ(mCalls, 1);
    EXPECT_EQ(StateOf(champ), "ready");

    // No time is stepped before the check: with nothing to play, the callback comes within the
    // call itself.
    champ->PlayAnimation(eAT_SKILL20, Counting(), 1, false);
    EXPECT_EQ(mCalls, 2) << "an action that the model lacks ends at once";
    EXPECT_EQ(champ->GetAniType(), eAT_STAND);

    champ->PlayAnimation(eAT_DEATH, Counting(), 1, false);
    // The hit reaches the look but must not replace the death, whose callback is still owed and
    // brings the count to 3.
    champ->PlayAnimation(eAT_STAND_HIT, 1);
    EXPECT_TRUE(champ->IsDeathPending());
    EXPECT_EQ(LookOf(champ), "Hit");
    StepSeconds(3);
    EXPECT_EQ(mCalls, 3);
    EXPECT_FALSE(champ->IsDeathPending());
    EXPECT_EQ(StateOf(champ), "death");
}

TEST_F(ActorsTest, NothingWaitsForAMissingModelStateOrCell) {
    // No model exists for 999, and cell 77 is not on the board. Both orders must still call back,
    // or whatever waits for them would hang.
    const auto bare = AddChampion(0, 0, 999);
    bare->PlayAnimation(eAT_DEATH, Counting(), 1, false);
    bare->ActionMove(77, 2, E_ROTATION_DIR::eRD_CW, Counting());

    const auto champ = AddChampion(1, 5);
    auto& actions = champ->GetModelControl()->ActionEventXml().actionEventClassList;
    // Leaves the action in the list but points it at a state that the animator does not have. The
    // entry must exist, since the result of the search is used unchecked. This is the third
    // callback, after the two from the bare champion.
    std::ranges::find(actions, eAT_CHEER, &uActionEventClass::_AniType)->_strAniName = "no such state";
    champ->PlayAnimation(eAT_CHEER, Counting(), 1, false);
    StepSeconds(0.7);
    EXPECT_EQ(mCalls, 3);
    EXPECT_THAT(bare->Position(), IsAt(StandPos(0)));
}

TEST_F(ActorsTest, AChampionHopsRoundTheRingAndStepsAsideForAnother) {
    const auto runner = AddChampion(0, 1), waiting = AddChampion(1, 8);
    // Three steps from cell 1 lead through 0 and 9 to 8, where the other champion waits. The cell
    // id changes to 0 at once, before any time has passed.
    runner->ActionMove(1, 3, E_ROTATION_DIR::eRD_CCW, Counting());
    EXPECT_EQ(runner->CellID(), 0);
    StepSeconds(0.4);
    EXPECT_EQ(runner->CellID(), 9);
    EXPECT_EQ(StateOf(runner), "run");

    // The stop holds the hop for half a second and delays the callback. After 0.4, 0.45 and 0.35
    // seconds only 0.7 have counted as movement, too few for three hops; another 0.5 is enough.
    runner->SetFrameFreeze(true, 0.5f);
    const Vector3 frozenAt = runner->Position();
    StepSeconds(0.45);
    EXPECT_THAT(runner->Position(), IsAt(frozenAt));
    EXPECT_TRUE(runner->GetModelControl()->IsPause());

    StepSeconds(0.35);
    EXPECT_EQ(mCalls, 0);
    StepSeconds(0.5);
    EXPECT_EQ(mCalls, 1);
    EXPECT_EQ(StateOf(runner), "stand");
    // Neither champion keeps the centre: the middle between them is the cell's, and they stand 2
    // apart, so each has moved by 1.
    EXPECT_THAT((runner->Position() + waiting->Position()) / 2.f, IsAt(StandPos(8)));
    EXPECT_NEAR(glm::distance(runner->Position(), waiting->Position()), 2, 0.01);
}

TEST_F(ActorsTest, ALungeStopsShortOfItsTargetAndComesBack) {
    const auto champ = AddChampion(0, 0), target = AddChampion(1, 3);
    for (const auto& [direction, yaw] : {std::pair(kRight, 90), {-kRight, -90}, {-kForward, 180}}) {
        champ->SetTargetAngle(direction, false);
        EXPECT_NEAR(champ->GetTargetAngle(), yaw, 0.01);
    }
    // True sets the angle at once and false turns towards it. From 10 to -50 the shorter way is 60
    // degrees, and a sixth of it is 10, so one step ends at 0.
    champ->SetTargetAngle(10, true);
    champ->SetTargetAngle(-50, false);
    Step();
    // The remainder maps an angle such as 359.95 to -0.05, so that it still counts as close to 0.
    EXPECT_NEAR(std::remainder(champ->Trans()->Euler().y, 360), 0, 0.1) << "a sixth of the shorter way";

    champ->SetMoveAttach(target->Trans(), 0.2f, 1.5f);
    StepSeconds(0.3);
    // 0.2 seconds are enough to arrive, 1.5 short of the target on the line back to the champion's
    // own cell.
    EXPECT_THAT(champ->Position(), IsAt(MoveTowards(StandPos(3), StandPos(0), 1.5f)));
    // Without a target the champion is back in its cell at once; no step lies between this call
    // and the check.
    champ->SetMoveAttach(nullptr, 0, 0);
    EXPECT_THAT(champ->Position(), IsAt(StandPos(0)));
}

TEST_F(ActorsTest, StatusFlagsBringTheirEffectsAndLooks) {
    const auto minion = mWorld->SummonMinion(kGuard, 1, 4, 7);
    // True means that the flag differs from the state the minion is in, so the answer turns to
    // false once the status has been taken.
    EXPECT_TRUE(minion->CheckChangekHide(Flag::eEF_HIDE));
    minion->RefreshStatus(Status(1, 1, Flag::eEF_SHIELD | Flag::eEF_HIDE | Flag::eEF_PASS));
    EXPECT_FALSE(minion->CheckChangekHide(Flag::eEF_HIDE));
    // Three flags are set, but only two effects live.
    EXPECT_EQ(LiveEffects(), 2);
    EXPECT_TRUE(IsShown("Effects/flag_hide_enemy"));

    minion->SetBrightSystem(0.3f);
    minion->SetBrightImpact(0.5f);
    // The hit look covers the hidden one for a moment. When it ends, the look must return to Hide
    // and not to the normal one, with brightness 0.3 rather than 0.5.
    minion->PlayAnimation(eAT_STAND_HIT, 1);
    EXPECT_EQ(LookOf(minion), "Hit");
    StepSeconds(0.2);
    EXPECT_EQ(LookOf(minion), "Hide");
    EXPECT_FLOAT_EQ(ValueOf(minion, "_BrightnessAmount"), 0.3f);

    // With the flags gone the look changes at once, while the broken shield plays a closing effect
    // that must also end by itself.
    minion->RefreshStatus(Status(1, 1));
    EXPECT_EQ(LookOf(minion), "Lit");
    EXPECT_TRUE(IsShown("Effects/flag_shield_break"));
    StepSeconds(3);
    EXPECT_EQ(LiveEffects(), 0);
}

TEST_F(ActorsTest, ADissolveRunsBackwardsAndWaitsOutAHitStop) {
    const auto champ = AddChampion(0, 0);
    // With -1 the amount falls from 1 to 0. The stop uses up one of the first 1.25 seconds, so
    // 0.25 count and 0.75 is left. At 1.25 counted seconds the amount is 0 but the dissolve look
    // is still on; at 2.25, past the 2 given, the normal look is back.
    champ->SetMaterial(eMT_DISSOLVE, 2, -1);
    EXPECT_EQ(ValueOf(champ, "_DissolveAmount"), 1);
    champ->SetFrameFreeze(true, 1);
    StepSeconds(1.25);
    EXPECT_NEAR(ValueOf(champ, "_DissolveAmount"), 0.75, 0.03);
    StepSeconds(1);
    EXPECT_EQ(ValueOf(champ, "_DissolveAmount"), 0);
    StepSeconds(1);
    EXPECT_EQ(LookOf(champ), "Lit");
}

TEST_F(ActorsTest, AFadingLoopLeavesTheNameOfANewerOne) {
    AddResources({{"loop.xml", R"(<effect><particles looping="true" rate="20" lifetime="0.2"/></effect>)"}});
    const Ref<uActorControl> minion = mWorld->SummonMinion(kGuard, 0, 4, 7);
    mWorld->CreateEffect<uEffectControl>("loop")->PlayEffect(minion, true, true);
    // Stopping lets the particles die out, so the first effect is still alive when the second
    // takes the same name. When the first one ends, it must not remove the name that now belongs
    // to the second.
    minion->StopEffectLoop();
    mWorld->CreateEffect<uEffectControl>("loop")->PlayEffect(minion, true, true);
    StepSeconds(2);
    EXPECT_TRUE(minion->CheckEffectLoop("loop"));
    minion->StopEffectLoop();
    StepSeconds(2);
    EXPECT_EQ(LiveEffects(), 0);
}

TEST_F(ActorsTest, TheStatusBoxShowsChangesAndDims) {
    const auto minion = mWorld->SummonMinion(kGuard, 0, 4, 7);
    const auto attack = BoxLabel("Attack"), health = BoxLabel("Health");
    minion->RefreshStatus(Status(2, 5, Flag::eEF_DEAD));
    EXPECT_TRUE(IsShown("Status/Dead"));
    EXPECT_FALSE(IsShown("Status/Trigger"));

    // Attack goes from 2 to -1 and is shown as 0, and its label is still enlarged after three
    // steps. Health stays at 5, so its label keeps its size.
    uActorStatus weakened = Status(-1, 5);
    weakened.hp_color = CustomColor::GreenType;
    minion->RefreshStatus(weakened);
    Step(3);
    EXPECT_EQ(attack->text, "0");
    EXPECT_GT(attack->Object()->LocalScale().x, 1);
    EXPECT_EQ(health->Object()->LocalScale().x, 1);
    minion->SetBrightSystem(0.3f);
    // Dimming keeps the meaning of the colour: health, marked green, turns to the dark shade of a
    // raised value, while the unmarked attack turns grey.
    EXPECT_EQ(health->GetColor(), CustomColor::UpStatusDark);
    EXPECT_EQ(attack->GetColor(), CustomColor::Gray);
}

TEST_F(ActorsTest, AMinionUsedAgainKeepsNothingOfItsLastLife) {
    const auto first = mWorld->SummonMinion(kGuard, 0, 4, 7);
    const auto model = first->GetModelControl();
    // Leaves as much behind as possible: a hidden look, dimming, a fallen body, a pull towards
    // another cell, a freeze and a half-finished shrink. The minion is then taken away in the
    // middle of it.
    first->RefreshStatus(Status(2, 5, Flag::eEF_HIDE));
    first->SetBrightImpact(0.3f);
    first->PlayAnimation(eAT_DEATH, 1);
    StepSeconds(1);
    first->SetMoveAttach(mWorld->GetCell(0)->Trans(), 5, 0);
    first->SetFrameFreeze(true, 5);
    first->ActionDie(0.25f);
    Step(5);
    mWorld->UnsummonMinion(4, 7);

    const auto second = mWorld->SummonMinion(kGuard, 1, 6, 8);
    // The checks below mean something only if the same minion and the same model come back, so the
    // test stops here otherwise.
    ASSERT_EQ(second, first);
    ASSERT_EQ(second->GetModelControl(), model);
    second->RefreshStatus(Status(3, 3));
    Step(3);
    // The first status of a new life is not a change, although attack differs from the last one's
    // 2.
    EXPECT_EQ(BoxLabel("Attack")->Object()->LocalScale().x, 1);
    second->PlayAnimation(eAT_CHEER, Counting(), 1, false);
    // A freeze left over from the first life would hold the cheer back and the callback would be
    // missing.
    StepSeconds(1.2);
    EXPECT_EQ(mCalls, 1);
    EXPECT_EQ(second->Trans()->LocalScale(), kOne);
    EXPECT_THAT(second->Position(), IsAt(StandPos(6)));
    EXPECT_THAT(model->Object()->FindBelow("Body")->LocalEuler(), IsAt(kZero));
    EXPECT_EQ(LookOf(second), "Lit");
    EXPECT_EQ(ValueOf(second, "_BrightnessAmount"), 1);
}

TEST_F(ActorsTest, APetShowsWithItsOwnerAndSlidesAndTurns) {
    const auto champ = AddChampion(0, 0, kLionAldric);
    const auto pet = champ->GetPetControl();
    // The pet stays invisible at first and appears, in its owner's cell, within half a second.
    EXPECT_FALSE(FirstMesh(pet)->IsEnabled());
    StepSeconds(0.5);
    EXPECT_TRUE(FirstMesh(pet)->IsEnabled());
    EXPECT_THAT(pet->Position(), IsAt(StandPos(0)));

    champ->PlayAnimation(eAT_SKILL01_LOOP, nullptr, 1, true);
    const auto target = Build(R"(<object at="4 0 0" rotate="0 350 0"/>)");
    // Copying gives the pet the target's 350 degrees. The target then turns to 10, and half of the
    // one-second follow brings the pet to 180, the plain mean of 350 and 10: it goes by the
    // numbers and not by the shorter way.
    pet->SetRotMove(E_IMPACT_ROTATE_PET::eIRP_COPY, target, 0, 0);
    target->SetLocalEuler({0, 10, 0});
    pet->SetRotMove(E_IMPACT_ROTATE_PET::eIRP_FOLLOW, target, 1, 0);
    pet->SetPosMove(target, 1, 0, 2, 0);
    Step(30);
    EXPECT_NEAR(pet->Trans()->Euler().y, 180, 0.1);
    // The target moves while the pet is on its way, and the pet must arrive at the new place. The
    // height of 2 is given to the model below the pet, so the pet's own position stays on the
    // ground.
    target->SetPosition({6, 0, 1});
    Step(32);
    EXPECT_THAT(pet->Position(), IsAt(Vector3(6, 0, 1)));
    EXPECT_THAT(pet->GetModelControl()->GetTrans()->LocalPosition(), IsAt(Vector3(0, 2, 0)));
}

TEST_F(ActorsTest, APetWalksOverTheEndOfTheRingAndJumpsBack) {
    const auto champ = AddChampion(0, 9, kLionAldric);
    const auto pet = champ->GetPetControl();
    champ->PlayAnimation(eAT_SKILL01_LOOP, nullptr, 1, true);
    // The way leads from cell 9 over 0 to 1. Between the first two checks 30 steps carry the pet
    // one cell on, from midway between 9 and 0 to midway between 0 and 1. By step 93 the walk is
    // over and it is back in its owner's cell.
    pet->SetCellMove(1, 0, 9, 2);
    Step(45);
    EXPECT_THAT(pet->Position(), IsAt((CellPos(9) + CellPos(0)) / 2.f));
    Step(30);
    EXPECT_THAT(pet->Position(), IsAt((CellPos(0) + CellPos(1)) / 2.f));
    Step(18);
    EXPECT_THAT(pet->Position(), IsAt(StandPos(9)));
    // With 0 as the last number there is no way to walk, and the pet stays where it is.
    pet->SetCellMove(1, 0, 3, 0);
    Step(10);
    EXPECT_THAT(pet->Position(), IsAt(StandPos(9)));
}

TEST_F(ActorsTest, AChainSettlesBehindItsParent) {
    const auto root = Build(R"(<object><uDummyControl/><object name="Tail" at="0 2 0"/></object>)");
    root->GetComponent<uDummyControl>()->SetDummyInfo(root->Find("Tail"));
    Step();
    // One step must not throw the tail to its resting place. It swings there over time and keeps
    // its distance of 2 from the root, from (0, 2, 0) to (-2, 0, 0).
    EXPECT_GT(root->Find("Tail")->Position().y, 1);
    StepSeconds(2);
    EXPECT_THAT(root->Find("Tail")->Position(), IsAt(Vector3(-2, 0, 0)));
}

}  // namespace
