/*
 * Checks tweens started from code and tweens that live as components. Frames are stepped by hand
 * at sixty to the second, so a test can stop halfway, compare the value with the one worked out
 * for that time, and then run past the end. A shared counter shows whether completion callbacks
 * ran, and how often.
 */
#include "platform/anim/tween.h"

#include "platform/anim/widget_tween.h"
#include "platform/render/mesh_renderer.h"
#include "tests/support/engine_test.h"

namespace {

class TweenTest : public EngineTest {
protected:
    float X() const { return mObject->LocalPosition().x; }
    Action Count() {
        return [this] { ++mCalls; };
    }

    // Initialised after the EngineTest base, so the engine is up before the object is made. Each
    // test gets a new fixture and with it a new target.
    Ref<SceneObject> mObject = SceneObject::Create("Target");
    int mCalls = 0;
};

TEST(EaseTest, EveryCurveRunsFromZeroToOneWithoutAJump) {
    for (const auto& member : EnumTableOf<Ease>().Members()) {
        const auto ease = static_cast<Ease>(member.value);
        // Step jumps by design and would fail the limit of 0.05 between neighbouring samples.
        if (ease == Ease::Step) continue;
        for (int i = 0; i < 1000; ++i) {
            ASSERT_NEAR(ApplyEase(ease, i / 1000.f), ApplyEase(ease, (i + 1) / 1000.f), 0.05) << member.name << i;
        }
    }
    // 1 - (1 - 0.5)² = 0.75. OutBack goes past its goal before it settles, so values above 1 are
    // right.
    EXPECT_FLOAT_EQ(ApplyEase(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_GT(ApplyEase(Ease::OutBack, 0.7f), 1);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndCompletesOnce) {
    const Tween tween = Tween::MoveLocalX(mObject, 100, 1).After(0.5f).Eased(Ease::Linear).OnComplete(Count());
    Step(20);
    // Moved at frame 20, inside the 30 frames of delay, so the tween has to start from 50. Frame
    // 60 is halfway: 50 + 50 / 2 = 75. It ends on frame 90, not 89, and y stays 7.
    mObject->SetLocalPosition({50, 7, 0});
    Step(40);
    EXPECT_NEAR(X(), 75, 0.01);
    Step(29);
    EXPECT_TRUE(tween.IsAlive());
    Step(1);
    EXPECT_FALSE(tween.IsAlive());
    Step(5);
    EXPECT_EQ(mObject->LocalPosition(), Vector3(100, 7, 0));
    EXPECT_EQ(mCalls, 1);
}

TEST_F(TweenTest, ThereAndBackEndsWhereItBegan) {
    // Each direction is a loop of its own, six frames long, so two loops make one trip there and
    // back.
    Tween::Scale(mObject, 2, 0.1f).Loops(2, LoopMode::ThereAndBack);
    Step(6);
    EXPECT_NEAR(mObject->LocalScale().x, 2, 0.01);
    Step(6);
    EXPECT_EQ(mObject->LocalScale(), kOne);
}

TEST_F(TweenTest, EndsWithoutItsCallbackWhenKilledOrWhenTheTargetDies) {
    const auto other = SceneObject::Create("Other");
    Tween::MoveLocalX(mObject, 100, 0.2f).OnComplete(Count());
    const Tween orphan = Tween::MoveLocalX(other, 100, 0.2f).OnComplete(Count());
    Step(2);
    // Killing goes by target, so the tween on the other object lives until that object is
    // destroyed.
    Tween::KillAll(*mObject);
    EXPECT_TRUE(orphan.IsAlive());
    other->Destroy();
    const float stoppedAt = X();
    StepSeconds(1);
    EXPECT_EQ(X(), stoppedAt);
    EXPECT_EQ(mCalls, 0);
}

TEST_F(TweenTest, ALoopingSequenceRepeatsItsStepsAndTheirCallbacks) {
    const auto jump = [this] {
        ++mCalls;
        mObject->SetLocalPosition({200, 0, 0});
    };
    Tween::Sequence(*mObject)
        .Append(Tween::MoveLocalX(mObject, -100, 1).Eased(Ease::Linear).OnComplete(jump))
        .Append(Tween::MoveLocalX(mObject, 0, 1).Eased(Ease::Linear))
        .Loops(Tween::kForever);
    // The second step reads its start when its turn comes, after jump has set 200, so halfway it
    // is at 100 and not -50. Four seconds make two rounds and two calls of jump.
    for (const float expected : {-50, 100, -50, 100}) {
        StepSeconds(0.5);
        EXPECT_NEAR(X(), expected, 0.1);
        StepSeconds(0.5);
    }
    EXPECT_EQ(mCalls, 2);
}

TEST_F(TweenTest, OnlyRealTimeTweensMoveWhileTimeStands) {
    float fixed = 0, real = 0;
    Tween::Value(*mObject, 0.f, 1, 0.1f, [&](float value) { fixed = value; }).OnFixedStep();
    Tween::Value(*mObject, 0.f, 1, 0.1f, [&](float value) { real = value; }).InRealTime();
    Time::SetScale(0);
    Step(10);
    EXPECT_EQ(fixed, 0);
    EXPECT_EQ(real, 1);
    Time::SetScale(1);
    // The tween lasts six frames; the seventh leaves room for the fixed clock to catch up.
    Step(7);
    EXPECT_EQ(fixed, 1);
}

TEST_F(TweenTest, AComponentTweenIsTakenOverAndCanBePlayedAgain) {
    ScaleTween::Begin(mObject, 1, kZero)->onFinished.Add(Count());
    Step(30);
    const auto tween = ScaleTween::Begin(mObject, 0.5f, Vector3(2));
    // The new tween starts from where the first had got to. The first never finishes, and its
    // listener is not carried over, so the count stays 0.
    EXPECT_NEAR(tween->from.x, 0.5, 0.02);
    StepSeconds(1);
    EXPECT_EQ(mObject->LocalScale(), Vector3(2));
    EXPECT_FALSE(tween->IsEnabled());
    EXPECT_EQ(mCalls, 0);

    tween->onFinished.Add(Count());
    tween->Restart();
    // Restart puts the starting value back at once, before a frame has passed.
    EXPECT_EQ(mObject->LocalScale(), tween->from);
    StepSeconds(1);
    EXPECT_EQ(mCalls, 1);
}

TEST_F(TweenTest, AColourTweenBlendsEveryChannelAndCanGoThereAndBack) {
    const auto mesh = mObject->AddComponent<MeshRenderer>();
    const Color red{1, 0, 0, 0.5f};
    const auto tween = ColorTween::Begin(mObject, 1, red);
    EXPECT_EQ(tween->from, kWhite);
    StepSeconds(0.5);
    // Red is 1 at both ends and must stay exact; alpha runs from 1 to 0.5 and is 0.75 halfway.
    EXPECT_EQ(mesh->color.r, 1);
    EXPECT_NEAR(mesh->color.g, 0.5, 0.02);
    EXPECT_NEAR(mesh->color.a, 0.75, 0.02);
    StepSeconds(0.6);
    EXPECT_EQ(mesh->color, red);
    EXPECT_FALSE(tween->IsEnabled());

    tween->style = TweenStyle::ThereAndBack;
    tween->Restart();
    // One second there and half a second back leaves blue at 0.5 again. This style does not stop
    // after one round, so the tween is still enabled at the end.
    StepSeconds(1.5);
    EXPECT_NEAR(mesh->color.b, 0.5, 0.02);
    StepSeconds(0.5);
    EXPECT_NEAR(mesh->color.b, 1, 0.02);
    EXPECT_TRUE(tween->IsEnabled());
}

}  // namespace
