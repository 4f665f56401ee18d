/*
 * Plays short XML clips on a small object tree and checks what they do to positions, fields,
 * visibility and events. `Make` builds the tree with either an `Animator` or a `ClipPlayer` as
 * host of the same clips, and a `Puppet` beside it records the event calls and holds the fields
 * that the clips drive. A second of game time is 60 steps, from which the expected values are
 * worked out. An animator begins with the first clip, "idle", unless a test plays another.
 */
#include "platform/anim/animator.h"

#include "platform/anim/clip_player.h"
#include "platform/anim/video_player.h"
#include "platform/scene/registry.h"
#include "tests/support/engine_test.h"

namespace {

using testing::ElementsAre;

// Stands in for a game component: clips write the members listed in `FIELDS` and call the methods
// listed in `HANDLERS`, both by name. `notes` keeps the calls in the order in which they came.
class Puppet : public Component {
public:
    void Note(std::string text) { notes.push_back(std::move(text)); }
    void Vanish() { SetActive(false); }

    float gauge = 0;
    Color color;
    std::string image;
    std::vector<std::string> notes;

    FIELDS(gauge, color, image);
    HANDLERS(Note, Vanish);
};
REGISTER_COMPONENT(Puppet);

class Herald : public StateBehaviour {
    void OnStateEnter(Animator& animator) override { animator.Object()->Send("Note", {std::string("enter")}); }
    void OnStateExit(Animator& animator) override { animator.Object()->Send("Note", {std::string("exit")}); }
};
REGISTER_STATE_BEHAVIOUR(Herald);

// A track with `by` adds to where the object stood, while one with `keys` sets the value itself.
// "swing" gives no length and lasts until its last key, at one second. Text and visibility jump at
// their keys instead of blending.
constexpr const char* kClips = R"(<clips>
  <clip name="idle" length="1" loop="true"><event time="0.5" call="Note" args="tick"/></clip>
  <clip name="swing" ease="Linear" next="rest">
    <move path="Arm" by="0: 0 0; 1: 100 0"/>
    <show path="Spark" keys="0: false; 0.5: true"/>
    <field name="Puppet.gauge" keys="0: 0; 1: 1"/>
    <field name="image" keys="0: first; 0.5: second"/>
    <alpha keys="0: 1; 1: 0"/>
  </clip>
  <clip name="rest" behaviours="Herald"/>
  <clip name="raised" length="1"><move path="Arm" keys="0: 10 200"/></clip>
  <clip name="leave"><event time="0.1" call="Vanish"/><event time="0.1" call="Note" args="late"/></clip>
</clips>)";

class ClipTest : public EngineTest {
protected:
    template <class Host>
    Ref<Host> Make(std::string_view component) {
        AddResources({{"anim/puppet.anim", kClips}});
        const auto root = Build(Format(R"(<object name="Root"><Puppet/><{0} clips="anim/puppet"/>
            <object name="Body"><object name="Arm" at="10 0"/></object><object name="Spark" active="false"/></object>)",
                                       component));
        mPuppet = root->GetComponent<Puppet>();
        mArm = root->Find("Body/Arm");
        return root->GetComponent<Host>();
    }

    Ref<Puppet> mPuppet;
    Ref<SceneObject> mArm;
};

TEST_F(ClipTest, AStateDrivesObjectsAndFieldsAndItsFollowerPutsThemBack) {
    const auto animator = Make<Animator>("Animator");
    EXPECT_THAT(animator->Problems(), testing::IsEmpty());
    animator->Play("swing");
    Step(45);
    // 45 frames are 0.75 seconds: the arm stands at 10 + 75 = 85, and the alpha has fallen from 1
    // to 0.25.
    EXPECT_NEAR(mArm->LocalPosition().x, 85, 0.01);
    EXPECT_NEAR(mPuppet->gauge, 0.75, 0.001);
    EXPECT_NEAR(mPuppet->color.a, 0.25, 0.001);
    EXPECT_EQ(mPuppet->image, "second");
    EXPECT_TRUE(animator->Object()->Find("Spark")->IsActiveSelf());

    Step(15);
    // Frame 60 brings the clip to its end but still belongs to it; the follower takes over in the
    // next frame.
    EXPECT_TRUE(animator->CurrentState().IsName("swing"));
    EXPECT_GE(animator->CurrentState().normalizedTime, 0.999);
    Step();
    EXPECT_TRUE(animator->CurrentState().IsName("rest"));
    // "rest" has no tracks of its own, so what "swing" moved and showed goes back to how it was
    // built.
    EXPECT_EQ(mArm->LocalPosition().x, 10);
    EXPECT_FALSE(animator->Object()->Find("Spark")->IsActiveSelf());

    animator->Play("raised");
    // Applies the new state at once, without a frame passing.
    animator->Evaluate();
    EXPECT_EQ(mArm->LocalPosition().y, 200);
    EXPECT_THAT(mPuppet->notes, ElementsAre("enter", "exit"));
}

TEST_F(ClipTest, ALoopFiresEveryPassAndItsTimeGrowsUnlessPaused) {
    const auto animator = Make<Animator>("Animator");
    animator->SetSpeed(2);
    // 1.5 seconds at double speed are three passes of the clip, with the event at 0.5, 1.5 and 2.5
    // seconds of clip time. The paused second adds nothing.
    StepSeconds(1.5);
    animator->SetSpeed(0);
    StepSeconds(1);
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 3, 0.001);
    EXPECT_THAT(mPuppet->notes, ElementsAre("tick", "tick", "tick"));
}

TEST_F(ClipTest, ACrossFadeBlendsWhileItsTargetIsTheNextState) {
    const auto animator = Make<Animator>("Animator");
    Step();
    animator->CrossFadeNormalized("raised", 0.5f);
    // Both clips last a second, so the fade takes 30 frames. Halfway through, the arm's y is
    // halfway from 0 to 200.
    Step(15);
    EXPECT_TRUE(animator->CurrentState().IsName("idle"));
    EXPECT_TRUE(animator->NextState().IsName("raised"));
    EXPECT_NEAR(mArm->LocalPosition().y, 100, 0.1);
    Step(16);
    EXPECT_TRUE(animator->CurrentState().IsName("raised"));

    animator->CrossFade("raised", 0.1f);
    // Fading into the state that is already current starts it again from zero.
    EXPECT_EQ(animator->CurrentState().normalizedTime, 0);
    animator->Play("nothing");
    EXPECT_TRUE(animator->CurrentState().IsName("raised"));
    EXPECT_TRUE(mLog.Has("Missing clip: nothing"));
}

TEST_F(ClipTest, AnEventMayHideItsOwnAnimatorWhichThenStartsOver) {
    const auto animator = Make<Animator>("Animator");
    // Both events are due at 0.1 seconds. "Vanish" comes first and hides the object, so "late" is
    // not delivered. Shown again, the animator begins with "idle", whose tick falls within the 0.6
    // seconds.
    animator->Play("leave");
    StepSeconds(0.2);
    animator->SetActive(true);
    StepSeconds(0.6);
    EXPECT_THAT(mPuppet->notes, ElementsAre("tick"));
}

TEST_F(ClipTest, APlayerKeepsItsValuesWhenStoppedAndEndsByItself) {
    const auto player = Make<ClipPlayer>("ClipPlayer");
    player->SetClipSpeed("swing", 2);
    player->Play("swing");
    // 15 frames at double speed reach the middle of the clip, and `Stop` leaves the gauge at 0.5.
    Step(15);
    player->Stop();
    Step(5);
    EXPECT_NEAR(mPuppet->gauge, 0.5, 0.001);

    player->Play("swing");
    // Played afresh, one second of clip at double speed takes 30 frames, so frame 29 is the last
    // in which it still plays.
    Step(29);
    EXPECT_TRUE(player->IsPlaying("swing"));
    Step();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(mPuppet->gauge, 1);
}

TEST_F(ClipTest, FaultyClipsAreReported) {
    // In turn: keys out of order, a value that is no number, an unknown track, and a track without
    // keys.
    for (const char* track :
         {R"(<move keys="1: 0; 0: 1"/>)", R"(<move keys="0: up"/>)", R"(<wobble keys="0: 1"/>)", "<scale/>"}) {
        const auto xml =
            Format(R"(<object><Animator><clips><clip name="a">{0}</clip></clips></Animator></object>)", track);
        EXPECT_FALSE(Template::Parse(xml).Check().empty()) << track;
    }
    // Each of these names is well formed but leads nowhere: the follower "b", the object "Nobody"
    // and the handler "Nothing". They make the three problems.
    const auto lost = Build(R"(<object><Animator><clips><clip name="a" next="b">
        <move path="Nobody" keys="0: 1"/><event call="Nothing"/></clip></clips></Animator></object>)");
    Step(3);
    EXPECT_EQ(lost->GetComponent<Animator>()->Problems().size(), 3u);
}

TEST_F(ClipTest, AVideoShowsItsFramesOnce) {
    const auto screen = Build(R"(<object><Puppet/><VideoPlayer frames="a, b, c" framesPerSecond="2"/></object>)");
    const auto video = screen->GetComponent<VideoPlayer>();
    video->Play();
    // Each picture stands for half a second, so 0.75 seconds show the second one. After 1.55
    // seconds the video is over and its last picture stays.
    StepSeconds(0.75);
    EXPECT_EQ(screen->GetComponent<Puppet>()->image, "b");
    EXPECT_TRUE(video->IsPlaying());
    StepSeconds(0.8);
    EXPECT_FALSE(video->IsPlaying());
    EXPECT_EQ(screen->GetComponent<Puppet>()->image, "c");
}

}  // namespace
