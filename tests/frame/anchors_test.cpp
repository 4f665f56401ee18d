/*
 * Lays out small scenes on a 960 x 720 pixel screen and checks where anchors, centred rows and
 * cameras end up. Each test builds its objects from XML, steps the engine so that the components
 * do their work, then reads back positions or camera values. The expected figures follow from the
 * screen size set in the fixture, so changing that size changes nearly all of them.
 */
#include "frame/widgets/anchor_notch.h"
#include "frame/widgets/center_align.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "tests/support/engine_test.h"

namespace {

class Anchors : public EngineTest {
protected:
    /// 1920 x 1440 interface units, two to a pixel.
    Anchors() { Screen::SetSize({960, 720}); }

    static Vector2 PlaceOf(std::string_view aName) { return Scenes::Find(aName)->LocalPosition(); }
};

TEST_F(Anchors, PinToTheScreenOrToAContainer) {
    Build(R"(<ui name="Root"><Panel/>
        <group name="Box" size="200 100" at="50 0"/>
        <object name="Window" at="0 300"><Panel clipSize="400 200"/></object>
        <object name="Loose" at="-300 0"><group size="20" at="-90 0"/><group size="20" at="90 0"/></object>
        <object name="A"><UIAnchor_Notch side="TopRight" pixelOffset="-10 -20.5" iPhoneNotch="true"/></object>
        <object name="B"><UIAnchor_Notch container="Box" side="BottomLeft" relativeOffset="0.25 0"/></object>
        <object name="C"><UIAnchor_Notch container="Window" side="Top"/></object>
        <object name="D"><UIAnchor_Notch container="Loose" side="Right"/></object>
        <object name="E"><UIAnchor_Notch container=".." side="Bottom"/></object>
        <object name="F"><uLocalAnchor _mPanel=".." _mAnchorType="TopLeft" pixelOffset="10.9 -20"/></object>
        </ui>)");
    Step();
    // A starts at the corner (960, 720); its pixel offset loses the fraction and counts double, so
    // -10 and -20.5 give -20 and -40. F's offset also drops its fraction but counts once: -960 +
    // 10 = -950. B adds a quarter of the box's width of 200 to the left edge at -50. D has no size
    // of its own, so its children's outer edge counts: -300 + 90 + 10 = -200.
    const std::pair<const char*, Vector2> cases[] = {{"A", {940, 680}}, {"B", {0, -50}},  {"C", {0, 400}},
                                                     {"D", {-200, 0}},  {"E", {0, -720}}, {"F", {-950, 700}}};
    for (const auto& [name, place] : cases) EXPECT_LT(glm::distance(PlaceOf(name), place), 0.01f) << name;
}

TEST_F(Anchors, WaitForAClipAndThenPlaceOnce) {
    const auto anchor = Build(R"(<ui><object name="A"><UIAnchor_Notch side="Right"/>
        <ClipPlayer autoPlay="true"><clips><clip name="wait" length="0.5"/></clips></ClipPlayer>
        </object></ui>)")
                            ->GetComponentInChildren<UIAnchor_Notch>();
    StepSeconds(0.4);
    EXPECT_EQ(PlaceOf("A").x, 0);
    StepSeconds(0.2);
    // The anchor has already placed its object once the 0.5 s clip is over, so a new side has no
    // effect until the component is enabled again.
    anchor->side = Side::Left;
    Step();
    EXPECT_EQ(PlaceOf("A").x, 960);
    anchor->SetEnabled(true);
    Step();
    EXPECT_EQ(PlaceOf("A").x, -960);
}

TEST_F(Anchors, ARowIsCentredAgainOnRequest) {
    const auto row = Build(R"(<object><uCenterAlign paddingX="10"/>
        <group name="A" size="100"/><group name="B" size="50"/><group name="C" size="100"/></object>)");
    Step();
    // The row is 100 + 10 + 50 + 10 + 100 = 270 wide, so A's centre lies at -135 + 50 = -85.
    EXPECT_THAT((std::array{PlaceOf("A").x, PlaceOf("B").x, PlaceOf("C").x}), testing::ElementsAre(-85, 0, 85));
    row->Find("B")->SetActive(false);
    Step();
    // Hiding a child does not move the others by itself. After the request the row is 210 wide and
    // C's centre is at 105 - 50 = 55.
    EXPECT_EQ(PlaceOf("C").x, 85);
    row->GetComponent<uCenterAlign>()->SetRepositionNow(true);
    Step();
    EXPECT_EQ(PlaceOf("C").x, 55);
}

TEST_F(Anchors, CamerasWidenOnlyOnNarrowScreens) {
    constexpr std::string_view kCameras = R"(<object><UiRoot manualWidth="1280" manualHeight="720"/>
        <object><Camera/><uCamCrossAspectAdapter/></object>
        <object><Camera orthographic="false" fieldOfView="90"/><uCamCrossAspectAdapter/></object>
        <object><Camera orthographicSize="3"/><uCamSimpleController mCamera="."/></object></object>)";
    const auto narrow = Build(kCameras)->GetComponentsInChildren<Camera>();
    Step();
    // The root is 16:9 and the screen 4:3, so views grow by (16/9) / (4/3) = 1.333 to keep their
    // width. The perspective camera scales the tangent of its half angle, not the angle: 2 *
    // atan(1.333 * tan 45°) = 106.26°.
    EXPECT_NEAR(narrow[0]->orthographicSize, 1.333, 0.001);
    EXPECT_NEAR(narrow[1]->fieldOfView, 106.26, 0.01);
    EXPECT_NEAR(narrow[2]->orthographicSize, 4, 0.001);

    Screen::SetSize({2400, 1080});
    const auto wide = Build(kCameras)->GetComponentsInChildren<Camera>();
    Step();
    // At 2400 x 1080 the screen is wider than 16:9, and the sizes stay as they were built.
    EXPECT_EQ(wide[0]->orthographicSize, 1);
    EXPECT_EQ(wide[1]->fieldOfView, 90);
    EXPECT_EQ(wide[2]->orthographicSize, 3);
}

}  // namespace
