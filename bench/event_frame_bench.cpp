// One battle frame of many emotes in the real program, headless, beside a plain match of the same game: the slowest
// game frame (a step of one frame through the control channel) while it is taken in, and the game's peak memory,
// against those of the plain match's turns; and the game's processor time for it against that for a frame of a quarter
// of the events. `tools/bench event_frame` runs it.
#include <benchmark/benchmark.h>

#include "platform/core/text.h"
#include "tests/support/meddled_match.h"

namespace {

constexpr int kPlainTurns = 4;
constexpr int kManyEvents = 65536, kFewerEvents = kManyEvents / 4;
/// Every emote but the last is a greeting, with its voice; the last is a thought, whose text tells that all are in.
constexpr int kGreeting = 1, kThought = 11;
constexpr std::string_view kThoughtText = "What to do, what to do...";
constexpr int kStepFrames = 30;
constexpr double kPatienceSeconds = 120;

class EventFrames : public MeddledMatch {
public:
    EventFrames() {
        EnterThroughLink();
        StartMatch();
        PlayToDice();
        mGame.StepFrameByFrame();
    }

    struct Figures {
        /// The game's processor time.
        double slowestStep = 0, peakMegabytes = 0, seconds = 0;
    };

    /// Some turns of a plain match, from the player's first roll on.
    Figures PlayPlainTurns() {
        using Prompt = MatchPlayer::Prompt;
        (void)mGame.TakeSlowestStep();
        const double processor = mGame.ProcessorSeconds();
        for (int turns = 0; turns < kPlainTurns;) {
            const Prompt prompt = mPlayer.Await();
            if (prompt == Prompt::Result) throw std::runtime_error("the plain match has ended");
            if (prompt == Prompt::Dice) ++turns;
            mPlayer.Answer(prompt);
        }
        PlayToDice();
        return {mGame.TakeSlowestStep(), mGame.PeakMegabytes(), mGame.ProcessorSeconds() - processor};
    }

    /// One frame of so many emotes of the rival's, until the last of them is shown.
    Figures SendEmotes(int count) {
        const int rival = mStandIn.Match().Enemy().id;
        const auto text = [&](int emotionId) {
            return Format(R"({{"actor_guid":{0},"emotion_id":{1}}})", rival, emotionId);
        };
        std::vector<std::string> texts(static_cast<size_t>(count) - 1, text(kGreeting));
        texts.push_back(text(kThought));
        mLink->Repeat(Batch(std::vector<int>(static_cast<size_t>(count), ToInt(E_PACKET::JSON_EMOTION)), texts), 1, 1);
        (void)mGame.TakeSlowestStep();
        const auto start = std::chrono::steady_clock::now();
        const double processor = mGame.ProcessorSeconds();
        while (mGame.Look().TextOf("EnemyPanel/Column/Bubble/Speech") != kThoughtText) {
            if (SecondsSince(start) > kPatienceSeconds) mGame.Fail("the emotes are not all shown");
            mGame.Step(kStepFrames);
        }
        const Figures figures{mGame.TakeSlowestStep(), mGame.PeakMegabytes(), mGame.ProcessorSeconds() - processor};
        // Until the bubble has gone, so that the next frame's last emote is a new sight.
        mGame.WaitUntil([](const View& view) { return view.TextOf("EnemyPanel/Column/Bubble/Speech").empty(); });
        return figures;
    }

private:
    static double SecondsSince(std::chrono::steady_clock::time_point start) {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    void TestBody() override {}
};

void ManyEvents(benchmark::State& state) {
    EventFrames frames;
    for ([[maybe_unused]] auto once : state) {
        const EventFrames::Figures plain = frames.PlayPlainTurns();
        const EventFrames::Figures fewer = frames.SendEmotes(kFewerEvents);
        const EventFrames::Figures many = frames.SendEmotes(kManyEvents);
        state.counters["plain_slowest_step_ms"] = plain.slowestStep * 1000;
        state.counters["plain_peak_mb"] = plain.peakMegabytes;
        state.counters["many_slowest_step_ms"] = many.slowestStep * 1000;
        state.counters["many_peak_mb"] = many.peakMegabytes;
        state.counters["step_ratio"] = many.slowestStep / plain.slowestStep;
        state.counters["memory_ratio"] = many.peakMegabytes / plain.peakMegabytes;
        state.counters["fewer_cpu_s"] = fewer.seconds;
        state.counters["many_cpu_s"] = many.seconds;
        state.counters["growth_for_4x"] = many.seconds / fewer.seconds;
    }
}
BENCHMARK(ManyEvents)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
