/*
 * Checks the scene system through a component that writes its lifecycle calls into one shared
 * trace. A test builds objects in code or from XML, steps frames and compares what was written, so
 * the order of entries is what it judges. Routines, callbacks and template handlers write to the
 * same trace, which shows how they interleave with the hooks. The trace is global, so a test has
 * to empty it before the calls it wants to see.
 */
#include "platform/scene/registry.h"
#include "tests/support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> trace;
std::vector<std::string> TakeTrace() {
    return std::exchange(trace, {});
}

class Probe : public Component {
public:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { update(); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void Note(const std::string& what) { trace.push_back(Name() + " " + what); }

    // The note precedes the wait, so 0 is written while StartRoutine is still running, and 1 a
    // frame later.
    Routine CoCount(int frames) {
        for (int i = 0; i < frames; ++i) {
            Note(ToText(i));
            co_await NextFrame();
        }
    }
    RoutineOf<int> CoAnswer(double seconds) {
        co_await Seconds(seconds);
        co_return 42;
    }
    Routine CoDestroyHost() {
        Object()->Destroy();
        SetActive(false);
        Note("ran on");
        co_await NextFrame();
        Note("too far");
    }

    // OnUpdate calls this without a check, so probes that leave it unset rely on an empty Action
    // doing nothing.
    Action update;
};
REGISTER_COMPONENT(Probe);

// Wild is 8 and not 1, so a template's mood="wild" binds correctly only if names map to declared
// values, not positions.
NAMED_ENUM(Mood, Calm, Wild = 1 << 3);

class Holder : public Probe {
public:
    struct Slot {
        Ref<SceneObject> place;
        int count = 0;
        FIELDS(place, count);
    };

    // A Ref must be bound by the template or Check reports it; an OptionalRef may stay empty, as
    // _Spare does in kHolder.
    Ref<Probe> _Partner;
    OptionalRef<SceneObject> _Spare;
    std::vector<Ref<SceneObject>> _Items;
    std::vector<Slot> _Slots;
    // Templates write these fields without the m: size, mood and click.
    Vector2 mSize{};
    Mood mMood = Mood::Calm;
    NamedCall mClick;

private:
    void OnPick(int index, Ref<SceneObject> sender) {
        Note(Format("picked {0} {1}", index, sender ? sender->Name() : ""));
    }

    FIELDS(_Partner, _Spare, _Items, _Slots, mSize, mMood, mClick);
    HANDLERS(OnPick);
};
REGISTER_COMPONENT(Holder);

// Runs outside the probe but awaits a routine that belongs to it, so the probe's death decides
// what value comes back here.
Routine CoAsk(Ref<Probe> probe) {
    trace.push_back(ToText(co_await probe->CoAnswer(1)));
}

Routine CoThrow() {
    co_await NextFrame();
    throw std::runtime_error("boom");
}

Routine CoAwaitThrow() {
    co_await CoThrow();
    trace.push_back("too far");
}

class SceneTest : public EngineTest {
protected:
    // The step gets OnStart over with and the clear drops the first hooks, so a test sees just
    // what it causes itself.
    static Ref<Probe> NewProbe(const std::string& name) {
        const auto probe = SceneObject::Create(name)->AddComponent<Probe>();
        Step();
        trace.clear();
        return probe;
    }
};

TEST_F(SceneTest, HooksFollowActivationAndDestructionWaitsForTheFrameEnd) {
    const auto a = Build(R"(<object name="a"><Probe/><object name="b" active="false"><Probe/></object></object>)");
    const auto b = a->Find("b");
    // An inactive object gets no create until it is first activated, so b is silent here.
    EXPECT_THAT(TakeTrace(), ElementsAre("a create", "a enable"));
    b->SetActive(true);
    Step(2);
    EXPECT_THAT(TakeTrace(), ElementsAre("b create", "b enable", "a start", "b start"));

    App::SetPaused(true);
    App::SetPaused(true);
    b->SetActive(false);
    App::SetPaused(false);
    // The second SetPaused(true) changes nothing and is not reported. Being disabled does not keep
    // b from hearing the resume.
    EXPECT_THAT(TakeTrace(), ElementsAre("a pause", "b pause", "b disable", "a resume", "b resume"));

    a->Destroy();
    // Destroy only marks the objects: references hold until the frame ends, then turn false, and
    // using one throws. By then b is already disabled, so it reports destroy without a second
    // disable.
    EXPECT_TRUE(b);
    Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("a disable", "a destroy", "b destroy"));
    EXPECT_FALSE(b);
    EXPECT_THROW(b->Name(), EmptyRefError);
}

TEST_F(SceneTest, AnExceptionEndsOnlyItsOwnStep) {
    NewProbe("bad")->update = [] { throw std::runtime_error("boom"); };
    // Stepping inside NewProbe("good") makes "bad" throw once, Step(2) makes it throw twice more,
    // and the awaited routine throws once: 1 + 2 + 1 = 4.
    ExpectExceptions(4);
    NewProbe("good")->update = [] { trace.push_back("updated"); };
    Start(CoAwaitThrow());
    Step(2);
    EXPECT_THAT(TakeTrace(), ElementsAre("updated", "updated"));
    EXPECT_EQ(mLog.Lines().front().context, "bad");
}

TEST_F(SceneTest, ARoutineOutlastsDisablingButNotDeactivation) {
    const auto probe = NewProbe("p");
    const RoutineHandle handle = probe->StartRoutine(probe->CoCount(9));
    probe->SetEnabled(false);
    Step();
    // Deactivating the object ends the routine for good; reactivating does not revive it. The
    // probe itself is still disabled, so neither call adds an enable or disable.
    probe->SetActive(false);
    probe->SetActive(true);
    Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("p 0", "p disable", "p 1"));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(SceneTest, ARoutineThatDestroysItsHostRunsToItsNextWait) {
    const auto probe = NewProbe("p");
    // The host goes inactive in mid-routine, yet the code runs on to its next co_await, where it
    // is dropped. Destroy follows at the frame's end.
    probe->StartRoutine(probe->CoDestroyHost());
    Step(3);
    EXPECT_THAT(TakeTrace(), ElementsAre("p disable", "p ran on", "p destroy"));
}

TEST_F(SceneTest, AWholeNumberOfSecondsOfFramesIsWithinThatMany) {
    for (const int seconds : {1, 3, 5, 10}) {
        const double since = Time::Now();
        // Sixty steps make a second, so 180 steps land exactly on the limit of 3. That still
        // counts as within, whatever rounding the summed frame times carry; one more frame does
        // not.
        Step(seconds * 60);
        EXPECT_TRUE(Time::IsWithin(since, seconds)) << seconds;
        Step();
        EXPECT_FALSE(Time::IsWithin(since, seconds)) << seconds;
    }
}

TEST_F(SceneTest, SecondsFollowTheTimeScaleAndADeadObjectsRoutineGivesNothing) {
    const auto probe = NewProbe("p");
    // At double speed one scaled second takes 30 frames, so 29 must not be enough.
    Time::SetScale(2);
    Start(CoAsk(probe));
    Step(29);
    EXPECT_THAT(trace, IsEmpty());
    Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("42"));

    Start(CoAsk(probe));
    probe->Object()->Destroy();
    // Two frames are far too few for the wait to finish, so the 0 comes from the host's death: the
    // awaiting routine goes on with a default value. The probe's own hooks write too, hence the
    // look at the last entry alone.
    Step(2);
    EXPECT_EQ(trace.back(), "0");
}

TEST_F(SceneTest, CallbacksSurviveRemovalDuringACallAndTheirObjectsEnd) {
    const auto first = NewProbe("first"), second = NewProbe("second");
    CallbackList<const std::string&> list;
    Callback<void(const std::string&)> once;
    once = [&](const std::string&) {
        // The callback leaves the list and empties its own variable while it runs, so the list
        // must cope with removal in mid-call and still reach the two probes.
        list.Remove(std::exchange(once, {}));
        trace.push_back("once");
    };
    list.Add(once);
    list.Add({first, &Probe::Note});
    list.Add({second, &Probe::Note});
    list("x");
    EXPECT_THAT(TakeTrace(), ElementsAre("once", "first x", "second x"));

    // A newly made pair removes the earlier one, so callbacks compare by object and method. The
    // other entry lapses with its object.
    list.Remove({first, &Probe::Note});
    second->Object()->Destroy();
    Step();
    trace.clear();
    list("y");
    EXPECT_THAT(trace, IsEmpty());
    EXPECT_TRUE(list.IsEmpty());
}

TEST_F(SceneTest, WorldTransformsComposeAndYawTurnsForwardToTheRight) {
    const auto parent =
        Build(R"(<object at="10 0 0" rotate="0 90 0" scale="2"><object name="c" at="0 0 1"/></object>)");
    const auto child = parent->Find("c");
    // Yaw of 90 turns the child's forward offset of 1 to the right and scale doubles it: 10 + 2 =
    // 12.
    EXPECT_LT(glm::distance(child->Position(), {12, 0, 0}), 1e-4);
    parent->SetLocalPosition(kZero);
    child->SetParentKeepingWorld({});
    EXPECT_LT(glm::distance(child->LocalPosition(), {2, 0, 0}), 1e-4);
    EXPECT_NEAR(child->LocalEuler().y, 90, 1e-3);
    EXPECT_EQ(child->LocalScale(), Vector3(2));
}

// T1 and T2 use the "far" step of 100, so their x is 101 and 201; Last keeps the defaults and sits
// at 1. The mate is written inside Last but lands in the slot In, and "Row/T*" leaves Last out.
constexpr const char* kHolder = R"x(
<object name="root" size="3 4">
  <style name="tile.far" step="100"/>
  <define name="tile" step="10" index="0"><object at="$(index * step + 1) 0"><object name="In" slot="true"/></object></define>
  <Holder _Partner="#mate" _Items="Row/T*" mood="wild" click="OnPick(7, @Row)">
    <_Slots><item place="Row" count="2"/></_Slots>
  </Holder>
  <object name="Row" layer="UI">
    <repeat count="2" from="1"><tile name="T$i" index="$i" style="far"/></repeat>
    <tile name="Last"><object name="mate"><Probe/></object></tile>
  </object>
</object>)x";

TEST_F(SceneTest, TemplatesBindFieldsAndACopyPointsIntoItself) {
    const auto original = Build(kHolder);
    // Paths are looked up from the root in hand, so the second pass fails if the clone still
    // points into the original.
    for (const auto& root : {original, original->Clone()}) {
        const auto holder = root->GetComponent<Holder>();
        EXPECT_EQ(holder->_Partner->Object(), root->Find("Row/Last/In/mate"));
        EXPECT_EQ(holder->_Partner->Object()->Layer(), Layers::Index("UI"));
        ASSERT_THAT(holder->_Items, ElementsAre(root->Find("Row/T1"), root->Find("Row/T2")));
        EXPECT_EQ(holder->_Items[1]->LocalPosition().x, 201);
        EXPECT_EQ(holder->_Slots.at(0).place, root->Find("Row"));
        EXPECT_EQ(holder->mSize, Vector2(3, 4));
        EXPECT_EQ(holder->mMood, Mood::Wild);
        trace.clear();
        holder->mClick();
        // The message climbs from T1 through Row to the Holder on root. With one argument sent,
        // sender arrives empty and the entry ends in a blank.
        EXPECT_TRUE(root->Find("Row/T1")->SendUp("OnPick", {3}));
        EXPECT_THAT(TakeTrace(), ElementsAre("root picked 7 Row", "root picked 3 "));
    }
}

TEST_F(SceneTest, AFaultyTemplateIsReportedWithItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Nothing/>", "no known component"},
        {"<Holder/>", "leaves _Partner unbound"},
        {"<Holder _Partner='Gone'/>", "no object \"Gone\""},
        {"<Holder _Partner='.' click='OnGone'/>", "unknown handler OnGone"},
        {"<Holder _Partner='.' size='wide'/>", "size:"},
        {"<object colour='red'/>", "takes \"colour\""}};
    for (const auto& [body, problem] : cases) {
        EXPECT_THAT(Template::Parse(Format("<object>\n{0}</object>", body), "t.xml").Check(),
                    ElementsAre(testing::AllOf(testing::StartsWith("t.xml:2: "), HasSubstr(problem))));
    }
    // No hook has run, so checking a template creates no components.
    EXPECT_THAT(trace, IsEmpty());
    EXPECT_THROW(Template::Parse("<object>"), XmlError);
}

TEST_F(SceneTest, ASingleLoadKeepsOnlyPersistentObjectsAndABadSceneChangesNothing) {
    AddResources({{"scenes/one.xml", R"(<scene><object name="one"><Probe/></object></scene>)"},
                  {"scenes/extra.xml", R"(<scene><object name="extra"/></scene>)"},
                  {"scenes/bad.xml", R"(<scene><object><Nothing/></object></scene>)"}});
    const auto kept = NewProbe("kept"), lost = NewProbe("lost");
    kept->Object()->MakePersistent();
    // Loads wait for the frame's end, so both are queued here and the old roots still live.
    const SceneLoad load = Scenes::Load("one");
    Scenes::Load("extra", LoadMode::Additive);
    EXPECT_FALSE(load.IsDone());
    Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("lost disable", "lost destroy", "one create", "one enable"));
    EXPECT_TRUE(kept && Scenes::FindRoot("extra"));

    // The failure has to be known before old roots are dropped, since "one" must remain. The
    // unload queued beside it still goes through.
    const SceneLoad bad = Scenes::Load("bad");
    Scenes::Unload("extra");
    Step();
    EXPECT_TRUE(bad.Failed());
    EXPECT_EQ(Scenes::CurrentName(), "one");
    EXPECT_TRUE(Scenes::FindRoot("one") && !Scenes::FindRoot("extra"));
}

}  // namespace
