/*
 * Plays effects on the loaded board and checks where they are, when they end and when their
 * objects are used again. The fixture defines three small resources with known times, and the step
 * lengths in the tests follow from those times. A live effect is a child of the world's Effects
 * object, so the count drops when one is spent or removed. A spent object can be handed out again,
 * so an earlier user must not disturb its next use.
 */
#include "battleview/board/effects/effect_control.h"
#include "battleview/board/effects/effect_flying.h"
#include "battleview/board/effects/effect_spline_move.h"
#include "data/static_table.h"
#include "platform/render/particle_system.h"
#include "tests/battleview/board_test.h"

namespace {

class BoardEffectsTest : public BoardTest {
protected:
    BoardEffectsTest() {
        // puff emits for 0.1 s and its particle lives 1.2 s, about 1.3 s in all; the tests need it
        // still counted at 1.4 s and gone at 1.6 s. The visual of wave loops, so the end of its
        // movement has to end that effect.
        AddResources({{"puff.xml", R"(<effect><particles burst="1" duration="0.1" lifetime="1.2"/></effect>)"},
                      {"bolt.xml", R"(<object>
                          <uEffectFlying _pObjFlyEffect="Fly" _pObjHitEffect="Hit" _StartPosType="eEO_CENTER"
                                         _EndPosType="eEO_DEF" _YAxisCurve="0 0, 0.5 2, 1 0" _XAxisCurve="0 1, 1 1"/>
                          <object name="Fly"/><particles name="Hit" burst="1" duration="0.1" lifetime="0.2"/></object>)"},
                      {"wave.xml", R"(<object>
                          <uEffectSplineMove _pObjEffect="Visual" _iStartCellOffset="2" _iMoveCellCount="3"
                                             _eSplineDirType="eSD_CCW"/>
                          <particles name="Visual" looping="true" rate="10" lifetime="0.2"/></object>)"}});
        LoadStage();
    }
};

TEST_F(BoardEffectsTest, EveryAliasNamesAnEffect) {
    for (int tid = 1; tid <= 25; ++tid) {
        const std::string& path = StaticTable::Instance()->GetResPathTemplateByInt(tid)->mstrResource;
        EXPECT_TRUE(mWorld->CreateEffect<uEffectParent>(path)) << path;
    }
}

TEST_F(BoardEffectsTest, ASpentEffectIsUsedAgainUnderANewId) {
    mWorld->PreLoadingEffect("puff");
    const auto effect = mWorld->CreateEffect<uEffectControl>("puff");
    EXPECT_EQ(effect->GetEffecID(), 1);
    effect->PlayEffect(mWorld->GetCell(3), true);
    EXPECT_THAT(effect->Object()->FindBelow("Visual")->Position(), IsAt(CellPos(3)));
    StepSeconds(1.4);
    EXPECT_EQ(LiveEffects(), 1);
    StepSeconds(0.2);
    EXPECT_EQ(LiveEffects(), 0);

    EXPECT_EQ(mWorld->CreateEffect<uEffectControl>("puff"), effect);
    EXPECT_EQ(effect->GetEffecID(), 2);
    // The first use played on cell 3. Clearing that cell must leave the second use alone, as the
    // final count of 1 confirms.
    mWorld->GetCell(3)->ClearEffectControl();
    EXPECT_FALSE(mWorld->CreateEffect<uEffectFlying>("puff"));
    EXPECT_FALSE(mWorld->CreateEffect<uEffectControl>(""));
    EXPECT_EQ(LiveEffects(), 1);
}

TEST_F(BoardEffectsTest, AHitStopHoldsAnEffectAndDoesNotRestartIt) {
    const auto effect = mWorld->CreateEffect<uEffectControl>("puff");
    effect->PlayEffect(mWorld->GetCell(3), true);
    StepSeconds(1);
    // Unpaused, the next 2.1 s would end the effect. Restarted by Resume, it would outlast the
    // last 0.6 s. Held properly, it has played 1 + 0.6 = 1.6 s and is gone.
    effect->Pause();
    StepSeconds(2.1);
    effect->Resume();
    EXPECT_EQ(LiveEffects(), 1);
    StepSeconds(0.6);
    EXPECT_EQ(LiveEffects(), 0);
}

TEST_F(BoardEffectsTest, AProjectileFollowsItsCurvesAndOutlivesItsTarget) {
    const auto from = Build("<object/>"), to = Build(R"(<object at="8 0 0"/>)");
    const auto bolt = mWorld->CreateEffect<uEffectFlying>("bolt");
    bolt->PlayFlying(nullptr, to, from, true);
    // The target goes before the first step, so the flight has to keep the position it was given.
    to->Destroy();
    Step(29);
    // Halfway from x 0 to x 8 is 4. The Y curve gives 2 at 0.5, and the constant 1 of the X curve
    // becomes -1 along z, sideways to the flight.
    EXPECT_THAT(bolt->Object()->Find("Fly")->Position(), IsAt(Vector3(4, 2, -1)));
    Step(32);
    EXPECT_TRUE(bolt->Object()->Find("Hit")->IsActiveInHierarchy());
    EXPECT_THAT(bolt->Object()->Find("Hit")->Position(), IsAt(Vector3(8, 0, 0)));
    StepSeconds(0.6);
    EXPECT_EQ(LiveEffects(), 0);

    mWorld->CreateEffect<uEffectFlying>("bolt")->PlayFlying(nullptr, to, from, true);
    EXPECT_EQ(LiveEffects(), 0) << "it has nowhere to go";
}

TEST_F(BoardEffectsTest, ARingEffectRunsFromItsOffsetCellEveryTime) {
    for (int run = 0; run < 2; ++run) {
        const auto wave = mWorld->CreateEffect<uEffectSplineMove>("wave");
        // Cell 9 plus the offset 2 is 11, which wraps to cell 1 on the ring of ten. Three cells
        // from there, through 0 and 9, end on 8.
        wave->PlayEffect(9, true);
        const auto visual = wave->Object()->Find("Visual");
        EXPECT_LT(glm::distance(visual->Position(), CellPos(1)), 0.5f);
        StepSeconds(1.1);
        EXPECT_THAT(visual->Position(), IsAt(CellPos(8) + kUp * 0.3f));
        StepSeconds(0.5);
        EXPECT_EQ(LiveEffects(), 0);
    }
}

TEST_F(BoardEffectsTest, ThereIsOneMarkerAndOneSetOfArrows) {
    mWorld->SetMoveTarget(2);
    mWorld->SetMoveTarget(5);
    EXPECT_EQ(LiveEffects(), 1);
    mWorld->DisableMoveTarget();
    EXPECT_EQ(LiveEffects(), 0);

    const auto arrow = [&](int i) { return mWorld->Object()->Find("Guide")->Child(i); };
    const auto pulses = [&](int i) { return arrow(i)->GetComponent<ParticleSystem>()->IsAlive(); };
    mWorld->SetDirArrow(5, E_ROTATION_DIR::eRD_CW);
    // This replaces the arrows set just before. 1000 wraps to cell 0, and arrow 2 lies two cells
    // back from it, on 8.
    mWorld->SetDirArrow(1000, E_ROTATION_DIR::eRD_CCW);
    EXPECT_THAT(arrow(0)->Position(), IsAt(CellPos(0)));
    EXPECT_THAT(arrow(2)->Position(), IsAt(CellPos(8)));
    StepSeconds(0.6);
    EXPECT_TRUE(pulses(1));
    EXPECT_FALSE(pulses(2));
    mWorld->DisableDirArrow();
    StepSeconds(2);
    EXPECT_FALSE(arrow(0)->IsActiveSelf());
}

TEST_F(BoardEffectsTest, AGimmickStaysAndRemovesOnlyItsOwnEffect) {
    mWorld->SummonGimmick(0, 0, 4, 70);
    mWorld->SummonGimmick(0, 1, 5, 70);
    mWorld->CreateGold(4);
    StepSeconds(3);
    ASSERT_EQ(LiveEffects(), 1) << "the coin has gone, and a uid that is taken makes nothing";

    const auto effect = mWorld->Object()->Find("Effects")->GetComponentInChildren<uEffectControl>();
    // Gimmick 70 is still summoned when its effect is stopped and the object becomes free. Gimmick
    // 71 then takes that object, so removing 70 must not touch it.
    effect->Stop();
    StepSeconds(2);
    mWorld->SummonGimmick(0, 0, 6, 71);
    mWorld->UnsummonGimmick(4, 70);
    EXPECT_TRUE(effect->Object()->IsActiveSelf()) << "it is the other gimmick's by now";
    mWorld->UnsummonGimmick(6, 71);
    EXPECT_EQ(LiveEffects(), 0);
}

}  // namespace
