/*
 * Checks the board scene by calling its world, cells, paths and camera directly and then stepping
 * frames. LoadStage builds the ring of ten cells, 0 to 9, before a test touches any of them. Some
 * results hold at once, such as neighbours and path nodes, while others need time to pass, such as
 * shakes, zooms and the shop's clips. Several tests of motion therefore sample once on the way,
 * with a tolerance, and again when the movement has to be over.
 */
#include "battleview/board/cam_controller.h"
#include "battleview/board/spline_root.h"
#include "platform/anim/clip_player.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/ui/collider.h"
#include "tests/battleview/board_test.h"

namespace {

using enum E_ROTATION_DIR;

class StageTest : public BoardTest {
protected:
    Ref<SceneObject> PartOf(int cell, std::string_view name) const {
        return mWorld->GetCell(cell)->Trans()->Find(name);
    }
    float BrightnessOf(int cell) const {
        return PartOf(cell, "Ground")->GetComponent<Renderer>()->SharedMaterial()->GetFloat("_BrightnessAmount");
    }
    // Finds a cell the way a touch does: the pointer moves to the point's place on the screen, one
    // frame takes that in, and a ray from the game camera looks for a collider. The result is null
    // when the ray hits nothing or hits something that is no cell.
    Ref<uCell> CellUnder(Vector3 point) const {
        Input::FeedPointerMove(mWorld->WorldToScreenPos(point));
        Step();
        const RaycastHit hit = Collider::Raycast(mWorld->GetGameCameraRay());
        return hit ? hit.collider->GetComponent<uCell>() : nullptr;
    }
};

TEST_F(StageTest, UserZeroNumbersTheRingClockwise) {
    LoadStage(0);
    EXPECT_GT(CellPos(1).z, CellPos(0).z);
    EXPECT_EQ(mWorld->GetCell(9)->GetNextCell(eRD_CW), mWorld->GetCell(0));
    EXPECT_EQ(mWorld->GetCell(0)->GetNextCell(eRD_CCW), mWorld->GetCell(9));
    // Cell 1000 lies outside the ring, and both directions lead from it to cell 0.
    for (const auto way : {eRD_CW, eRD_CCW}) EXPECT_EQ(mWorld->GetCell(1000)->GetNextCell(way), mWorld->GetCell(0));
    for (int id = 0; id < 10; ++id) EXPECT_EQ(PartOf(id, "Bush")->IsActiveSelf(), id == 2 || id == 7) << id;
    // The distance takes the shorter way round: 1, 0, 9 is two steps, not eight. Five is therefore
    // the largest distance on ten cells.
    EXPECT_EQ(mWorld->GetCellDistCount(1, 9), 2);
    EXPECT_EQ(mWorld->GetCellDistCount(0, 5), 5);

    EXPECT_FALSE(mWorld->GetCell(-1));
    EXPECT_FALSE(mWorld->GetCell(10));
    // The two failed lookups above leave one error line between them.
    EXPECT_EQ(mLog.Count("Error Cell ID"), 1);
    EXPECT_EQ(mWorld->GetCell(1009)->CellID(), 1009);
}

TEST_F(StageTest, UserOneNumbersItTheOtherWayAndAShortListStillBuildsIt) {
    // Two types are given for ten cells. The gap is logged, and cells beyond the list, such as 8
    // and 9, still exist and are linked.
    LoadStage(1, {1, 2});
    EXPECT_EQ(mLog.Count("2 cell types for 10 cells"), 1);
    EXPECT_LT(CellPos(1).z, CellPos(0).z);
    EXPECT_TRUE(PartOf(1, "Bush")->IsActiveSelf());
    EXPECT_EQ(mWorld->GetCell(8)->GetNextCell(eRD_CW)->CellID(), 9);
    // Changing direction mirrors the number about cell 0: three steps one way are 10 - 3 = 7 the
    // other way. The same direction keeps the number, and so does cell 1000, which is off the
    // ring.
    EXPECT_EQ(mWorld->GetChangeCellID(3, eRD_CCW, eRD_CW), 7);
    EXPECT_EQ(mWorld->GetChangeCellID(3, eRD_CW, eRD_CW), 3);
    EXPECT_EQ(mWorld->GetChangeCellID(1000, eRD_CCW, eRD_CW), 1000);
}

TEST_F(StageTest, TheDarkerBrightnessHoldsAndOfferedCellsStayBrightAndTouchable) {
    LoadStage();
    const TouchObjectList offered{mWorld->GetCell(4)};
    // Impact and system each keep a brightness of their own, and the lower one wins: 0.3 against
    // 0.5 gives 0.3, although 0.5 was set last.
    mWorld->SetWorldBright_Impact(nullptr, nullptr, nullptr, 0.3f);
    mWorld->SetWorldBright_System(nullptr, nullptr, &offered, 0.5f);
    mWorld->SetCellTouchSelect(offered);
    EXPECT_EQ(Shader::GlobalFloat("_GlobalBrightness"), 0.3f);
    EXPECT_EQ(BrightnessOf(4), 1);
    EXPECT_EQ(BrightnessOf(5), 0.3f);
    EXPECT_TRUE(PartOf(4, "prCellSelEff")->IsActiveSelf());
    EXPECT_EQ(CellUnder(CellPos(4)), mWorld->GetCell(4));
    // A cell that was not offered no longer catches the ray.
    EXPECT_FALSE(CellUnder(CellPos(5)));

    mWorld->GetCell(5)->SetGround(1);
    EXPECT_EQ(BrightnessOf(5), 0.3f) << "a new ground keeps the brightness";

    // Impact now asks for 0.5 as well, so the lower of the two rises to 0.5.
    mWorld->SetWorldBright_Impact(nullptr, 0.f, 1.f, 0.5f);
    Step(15);
    EXPECT_NEAR(Shader::GlobalFloat("_GlobalBrightness"), 0.5f, 0.04f);
    StepSeconds(0.5);
    EXPECT_EQ(Shader::GlobalFloat("_GlobalBrightness"), 0.5f);
}

TEST_F(StageTest, ABushShakesOnceAndTheShopOpensOnce) {
    LoadStage();
    const auto bush = PartOf(2, "Bush")->GetComponent<ClipPlayer>();
    mWorld->GetCell(2)->PlayBushAni(uCell::E_BUSH_ANI::eBA_MOVE);
    Step(20);
    // This call comes during the first shake and must not start it anew, or the bush would not be
    // back at rest 20 frames later.
    mWorld->GetCell(2)->PlayBushAni(uCell::E_BUSH_ANI::eBA_MOVE);
    EXPECT_TRUE(bush->IsPlaying("move"));
    Step(20);
    EXPECT_TRUE(bush->IsPlaying("stand"));

    using enum uShopControl::E_SHOP_ANI;
    const auto shop = Scenes::FindComponent<uShopControl>()->GetComponent<ClipPlayer>();
    // Closing a shop that has not been opened plays nothing, and the second opening below adds no
    // second effect.
    mWorld->SetShopControl(eSA_CLOSE);
    EXPECT_FALSE(shop->IsPlaying("close"));
    mWorld->SetShopControl(eSA_OPEN);
    mWorld->SetShopControl(eSA_OPEN);
    EXPECT_EQ(LiveEffects(), 1);
    StepSeconds(0.7);
    EXPECT_TRUE(shop->IsPlaying("opened"));
    mWorld->SetShopControl(eSA_CLOSE);
    EXPECT_TRUE(shop->IsPlaying("close"));
}

TEST_F(StageTest, PathsWrapRoundTheRingInBothDirections) {
    LoadStage();
    const auto spline = mWorld->GetSplineRoot();
    const auto pointOf = [&](int cell) { return CellPos(cell) + kUp * 0.3f; };
    uSplineRoot::NodeList clockwise, counter, ring;
    // Three steps from cell 8 lead to cell 1. The path also holds one node before the start and
    // one after the end, 7 and 2, because the curve needs a neighbour on both sides of each
    // segment.
    spline->CreateSplineNode_CW(clockwise, 0.9f, 8, 3);
    spline->CreateSplineNode_CCW(counter, 0.9f, 1, 3);
    for (const auto& [path, cells] :
         {std::pair{clockwise, std::array{7, 8, 9, 0, 1, 2}}, {counter, {2, 1, 0, 9, 8, 7}}}) {
        ASSERT_EQ(path.size(), cells.size());
        for (size_t i = 0; i < cells.size(); ++i) EXPECT_THAT(path[i]->Point, IsAt(pointOf(cells[i]))) << i;
        // The time runs from node 1 to node 4, so 0.9 seconds over three segments put node 3 at
        // 0.6.
        EXPECT_FLOAT_EQ(path[3]->Time, 0.6f);
        // The midpoint of a Catmull-Rom segment: the inner points weigh 9/16 each, the outer ones
        // -1/16 each.
        const Vector3 halfway = (9.f * (path[1]->Point + path[2]->Point) - path[0]->Point - path[3]->Point) / 16.f;
        EXPECT_THAT(uSplineRoot::GetHermiteInternal(path, 1, 0.5f), IsAt(halfway));
        EXPECT_THAT(uSplineRoot::GetSquad(path, 1, 1) * kForward, IsAt(Normalized(path[3]->Point - path[2]->Point)));
    }

    // A whole round of ten cells in 2 seconds takes 0.2 seconds a cell: 0.4 seconds after cell 3
    // comes cell 5, and after 2 seconds cell 3 again.
    spline->CreateSplineNode(ring, 2, 3);
    EXPECT_THAT(uSplineRoot::GetHermiteAtTime(ring, 0.4f), IsAt(pointOf(5)));
    EXPECT_THAT(uSplineRoot::GetHermiteAtTime(ring, 2), IsAt(pointOf(3)));
}

TEST_F(StageTest, AFastFrameMovesOneSegmentOnAndThePathEndsOnItsLastPoint) {
    LoadStage();
    uSplineRoot::NodeList path;
    mWorld->GetSplineRoot()->CreateSplineNode_CW(path, 0.9f, 0, 3);
    ASSERT_EQ(path.size(), 6u);
    const auto turning = Build("<object/>"), still = Build("<object/>");
    const Quaternion kept = AngleAxis(30, kUp);
    still->SetRotation(kept);

    // Half a second a frame passes two node times in the first frame.
    Time::SetScale(30);
    Step();
    // The scale is reset without another frame, so Delta stays at 0.5 for the updates below.
    Time::SetScale(1);
    ASSERT_FLOAT_EQ(Time::Delta(), 0.5f);
    // Travel begins at node 1, as node 0 merely shapes the curve.
    int index = 1, stillIndex = 1;
    float clock = 0, stillClock = 0;
    EXPECT_TRUE(uSplineRoot::UpdateSpline(turning, true, path, index, clock));
    EXPECT_EQ(index, 2);
    // At 0.5 seconds the object is 0.2 into the segment from 0.3 to 0.6, which is two thirds.
    EXPECT_THAT(turning->Position(), IsAt(uSplineRoot::GetHermiteInternal(path, 2, 2 / 3.f)));
    EXPECT_TRUE(uSplineRoot::UpdateSpline(turning, true, path, index, clock));
    // The clock is now at 1.0, past the end at 0.9, yet the index moves on by one segment. The
    // next call ends the path.
    EXPECT_EQ(index, 3);
    EXPECT_FALSE(uSplineRoot::UpdateSpline(turning, true, path, index, clock));
    EXPECT_THAT(turning->Position(), IsAt(path[4]->Point));
    // A quaternion and its negative are the same rotation, so the sign of the dot product does not
    // count.
    const auto same = [](Quaternion a, Quaternion b) { return std::abs(std::abs(glm::dot(a, b)) - 1) < 1e-5f; };
    EXPECT_TRUE(same(turning->Rotation(), path[4]->Rot));

    while (uSplineRoot::UpdateSpline(still, false, path, stillIndex, stillClock)) {
    }
    EXPECT_THAT(still->Position(), IsAt(path[4]->Point));
    EXPECT_TRUE(same(still->Rotation(), kept));
    for (const auto& node : path) node->ClearReturn();
}

TEST_F(StageTest, TheCameraShakesAndZoomsAndComesBack) {
    LoadStage();
    const auto rig = uCamController::Instance();
    const auto camera = rig->Get3DCamera();
    rig->SetCamShake(E_IMPACT_SHAKE::eCS_HORIZONTAL, 1, 1, 1, 0.5f, 0);
    StepSeconds(0.5);
    EXPECT_NEAR(rig->Object()->Position().x, -0.25f, 0.02f);
    StepSeconds(0.6);
    EXPECT_EQ(rig->Object()->Position(), kZero);

    rig->SetZoomOut(true, 0.3f, 1.2f);
    StepSeconds(0.4);
    // 1.2 times the usual size of 7.6.
    EXPECT_FLOAT_EQ(camera->orthographicSize, 9.12f);

    rig->SetZoomIn_Side(true, 0.25f, 0.75f, CellPos(4), mWorld->WorldToScreenPos(CellPos(4)));
    StepSeconds(0.3);
    EXPECT_NEAR(camera->WorldToViewportPoint(CellPos(4)).x, 0.75f, 0.001f);
    EXPECT_NEAR(camera->WorldToViewportPoint(CellPos(4)).y, 0.5f, 0.001f);

    rig->Proto_ZoomReset(0);
    StepSeconds(1.3);
    EXPECT_THAT(rig->Object()->Position(), IsAt(kZero));
    EXPECT_FLOAT_EQ(camera->orthographicSize, 7.6f);

    rig->SetDestMove({2, 0, 0}, 0.5f, 0);
    rig->Set_Zoom(9);
    StepSeconds(0.6);
    EXPECT_THAT(rig->Object()->Position(), IsAt(Vector3(2, 0, 0)));
    EXPECT_FLOAT_EQ(camera->orthographicSize, 7.6f) << "an aim without a zoom ends at the size that it began with";
}

TEST_F(StageTest, APressStopsAnAimAndANarrowScreenSeesMoreHeight) {
    Screen::SetSize({1024, 768});
    LoadStage();
    const auto rig = uCamController::Instance();
    // A 4:3 screen is narrower than 16:9 by a factor of 4/3, and 7.6 * 4/3 = 10.1333 keeps the
    // same width in view.
    EXPECT_NEAR(rig->Get3DCamera()->orthographicSize, 10.1333f, 0.001f);

    rig->SetDestMove({4, 0, 0}, 1, 0);
    Step(20);
    Input::FeedPointerButton(true);
    StepSeconds(1);
    // The rig stays about halfway for the whole second after the press instead of going on to 4.
    EXPECT_NEAR(rig->Object()->Position().x, 2, 0.15f);
}

}  // namespace
