/*
 * Checks the order in which the event queue applies, plays and returns its events, and that a wait
 * for callbacks comes to an end. A test adds probes, steps frames and compares the diary they
 * share, which DiaryAfter empties at each reading. Adding applies an event at once, while playing
 * takes frames and a queue that has not been cleared since its last Initialize.
 */
#include "account/in_game_scene_value.h"
#include "battle/event_manager.h"
#include "battle/events/base_event.h"
#include "battle/events/completions.h"
#include "tests/support/engine_test.h"

namespace {

using testing::ElementsAre;
using enum E_MATCHING_TYPE;

/// Writes each thing that the queue does with it into a diary.
struct Probe : iBaseEvent {
    Probe(std::vector<std::string>& diary, std::string name, int frames)
        : diary(diary), name(std::move(name)), frames(frames) {}

    Routine CoUpdate() override {
        Write("plays");
        for (int i = 0; i < frames; ++i) co_await NextFrame();
        // Runs inside the routine, so a test can clear the queue or throw from the middle of an
        // event.
        atEnd();
        Write("ends");
    }
    void CheckTutorial() override { Write("checked"); }
    void PreProcessing() override { Write("applied"); }
    void ClearReturn() override { Write("returned"); }
    void Write(std::string_view what) { diary.push_back(Format("{0} {1}", name, what)); }

    std::vector<std::string>& diary;
    std::string name;
    int frames;
    Action atEnd;
};

class EventQueueTest : public EngineTest {
protected:
    Probe& Add(std::string name, int frames = 0) {
        const auto probe = std::make_shared<Probe>(mDiary, std::move(name), frames);
        mEvents->AddEvent(probe);
        // The local pointer ends here, so the reference lasts only as long as the queue holds the
        // event. Use it at once, as the tests do to set atEnd.
        return *probe;
    }
    std::vector<std::string> DiaryAfter(int frames) {
        Step(frames);
        return std::exchange(mDiary, {});
    }

    std::vector<std::string> mDiary;
    Ref<sMGREvent> mEvents = SceneObject::Create("Events")->AddComponent<sMGREvent>();
};

TEST_F(EventQueueTest, EventsApplyAtOnceAndPlayOneAtATime) {
    mEvents->Initialize(eMT_MATCHING_RANK);
    Add("a", 2);
    Add("b");
    EXPECT_THAT(DiaryAfter(0), ElementsAre("a applied", "b applied"));
    // The start of play is awaited, and from there the frames are exact: with a length of 2, the
    // first further frame adds nothing to "a plays" and the second ends it.
    ASSERT_TRUE(StepUntil([&] { return !mDiary.empty(); }));
    EXPECT_THAT(DiaryAfter(1), ElementsAre("a plays"));
    // Only b is counted, because the event being played no longer waits.
    EXPECT_EQ(mEvents->GetEventCount(), 1);
    EXPECT_THAT(DiaryAfter(1), ElementsAre("a ends", "a returned"));
    EXPECT_THAT(DiaryAfter(1), ElementsAre("b plays", "b ends", "b returned"));
}

TEST_F(EventQueueTest, OfflineBattlesCheckEachEventBeforeReturningIt) {
    for (const auto type : {eMT_TUTORIAL_1, eMT_TUTORIAL_2, eMT_SFG_PILOT}) {
        mEvents->Initialize(type);
        Add("a");
        // The tutorial check comes between the end and the return; the ranked queues of the other
        // tests never write it.
        EXPECT_THAT(DiaryAfter(3), ElementsAre("a applied", "a plays", "a ends", "a checked", "a returned"));
    }
}

TEST_F(EventQueueTest, ClearReturnsEverythingAndPlaysNoMore) {
    mEvents->Initialize(eMT_MATCHING_RANK);
    for (const char* name : {"a", "b", "c"}) Add(name, 10);
    DiaryAfter(3);
    // The 10 frames of a are not over yet, so the waiting b and c are returned first and a last,
    // without an "a ends".
    mEvents->Clear();
    Add("late");
    EXPECT_THAT(DiaryAfter(20), ElementsAre("b returned", "c returned", "a returned", "late applied"));
    mEvents->Initialize(eMT_MATCHING_RANK);
    // An event added to the cleared queue does not come up after the restart either.
    EXPECT_THAT(DiaryAfter(3), ElementsAre());
}

TEST_F(EventQueueTest, AnEventThatClearsTheQueueRunsToItsEnd) {
    mEvents->Initialize(eMT_MATCHING_RANK);
    // Clear is called from within a's own routine, which then runs on; that is why "a ends" comes
    // after "a returned".
    Add("a", 1).atEnd = [this] { mEvents->Clear(); };
    Add("b");
    EXPECT_THAT(DiaryAfter(9), ElementsAre("a applied", "b applied", "a plays", "b returned", "a returned", "a ends"));
}

TEST_F(EventQueueTest, AnEventThatThrowsDoesNotBlockTheQueue) {
    ExpectExceptions(1);
    mEvents->Initialize(eMT_MATCHING_RANK);
    Add("a", 1).atEnd = [] { throw std::runtime_error("broken"); };
    Add("b");
    // The throw leaves the routine before "a ends" is written, yet a is returned and b gets its
    // turn.
    EXPECT_THAT(DiaryAfter(9),
                ElementsAre("a applied", "b applied", "a plays", "a returned", "b plays", "b ends", "b returned"));
}

Routine CoAwaitTwo(std::shared_ptr<std::vector<Action>> callbacks) {
    Completions both;
    *callbacks = {both.Expect(), both.Expect()};
    co_await both.All();
}

TEST_F(EventQueueTest, AWaitNeedsEveryCallbackButNotForEver) {
    const auto callbacks = std::make_shared<std::vector<Action>>();
    // Start has to run the routine up to its wait, because the loop reads both callbacks before
    // any frame passes.
    const RoutineHandle answered = Start(CoAwaitTwo(callbacks));
    for (const Action& callback : *callbacks) {
        EXPECT_TRUE(answered.IsRunning());
        callback();
        Step(2);
    }
    EXPECT_FALSE(answered.IsRunning());
    EXPECT_FALSE(mLog.Has("gave up"));

    const RoutineHandle forgotten = Start(CoAwaitTwo(callbacks));
    StepSeconds(Completions::kPatienceSeconds + 1);
    EXPECT_FALSE(forgotten.IsRunning());
    EXPECT_TRUE(mLog.Has("gave up"));
    // The routine that owned the Completions is over, and a callback that comes this late must
    // still do no harm.
    callbacks->front()();
}

}  // namespace
