/*
 * Runs small animated widgets for a set time and checks where their objects end up or whether they
 * have hidden themselves. Each test builds its object tree from inline markup and then steps the
 * engine, so the expected numbers follow from the attributes and the time stepped.
 */
#include "platform/anim/animator.h"
#include "tests/support/engine_test.h"

namespace {

using MotionWidgets = EngineTest;

std::vector<float> Places(const Ref<SceneObject>& parent) {
    std::vector<float> places;
    for (const auto& child : parent->Children()) places.push_back(child->LocalPosition().x);
    return places;
}

// Compares place by place and allows 15 units either way, since whole frames seldom end exactly on
// the wanted moment.
auto Near(std::vector<float> places) {
    return testing::Pointwise(testing::FloatNear(15), places);
}

TEST_F(MotionWidgets, ATickerWrapsRoundAndStartsAfreshWhenShownAgain) {
    const auto ticker = Build("<object><uFlowObject/><object/><object/><object/></object>");
    StepSeconds(0.5 + 1.5 + 0.75);
    // Each child is 750 left of its start, and the first has wrapped round by 1500: 0 - 750 + 1500
    // = 750. Another 4.5 s is one whole round, so the places repeat.
    EXPECT_THAT(Places(ticker), Near({750, -250, 250}));
    StepSeconds(4.5);
    EXPECT_THAT(Places(ticker), Near({750, -250, 250}));
    ticker->SetActive(false);
    StepSeconds(1);
    EXPECT_THAT(Places(ticker), Near({750, -250, 250}));
    ticker->SetActive(true);
    EXPECT_THAT(Places(ticker), Near({0, 500, 1000}));
}

TEST_F(MotionWidgets, ParallaxCrossesTheAxesAndStopsAtItsLimit) {
    const auto layers = Build(R"(<object><uSimpleParallaxScroll initialOrientationX="100" initialOrientationY="-2">
        <Nodes><item _Trans="Far" _Weight="10" _MaxValue="30" _ActiveAxisX="true" _ActiveAxisY="true"/></Nodes>
        </uSimpleParallaxScroll><object name="Far" at="5 5"/></object>)");
    Step(3);
    // The axes cross: x is 5 + (-2 * 10) = -15, while y would gain 100 * 10 = 1000 but is held to
    // 30, giving 35.
    EXPECT_EQ(layers->Find("Far")->LocalPosition(), Vector3(-15, 35, 0));
}

TEST_F(MotionWidgets, PlaceholdersAndFinishedAnimationsHideThemselves) {
    const auto root =
        Build(R"(<object><uKX_COMMON/><slider><uSliderUIUpdator/></slider><object name="Back"><uTempCardBack/></object>
        <object name="Flash"><Animator initial="on"><clips>
          <clip name="on" length="0.5" next="off" behaviours="uAnimationStateInActive"/><clip name="off" length="1"/>
        </clips></Animator></object></object>)");
    Step();
    EXPECT_FALSE(root->Find("Back")->IsActiveSelf());
    EXPECT_TRUE(root->Find("Flash")->IsActiveSelf());
    // The "on" clip lasts 0.5 s and then gives way to "off", so a second is enough for its
    // behaviour to hide the object.
    StepSeconds(1);
    EXPECT_FALSE(root->Find("Flash")->IsActiveSelf());
}

}  // namespace
