#include <chrono>

#include "platform/app/pacing.h"
#include "platform/io/http_request.h"
#include "tests/support/engine_test.h"
#include "tests/support/stand_in.h"
#include "tests/support/stopwatch.h"

namespace {

Routine CoFetch(std::string url, std::shared_ptr<int> status) {
    const HttpRequest request = HttpRequest::Get(url);
    co_await request;
    *status = request.Status();
}

Routine CoFetchInTurn(std::string url, int count, std::shared_ptr<int> fetched) {
    for (int i = 0; i < count; ++i) {
        const HttpRequest request = HttpRequest::Get(url);
        co_await request;
        if (request.Status() == 200) ++*fetched;
    }
}

class HttpInARoutine : public EngineTest {
protected:
    StandIn standIn;
    const std::shared_ptr<int> status = std::make_shared<int>(0);
};

}  // namespace

TEST_F(HttpInARoutine, ALateReplyArrivesWithinItsTimeInGameSeconds) {
    standIn.Order({.delayMs = 200});
    Start(CoFetch(standIn.Url() + "/hashlist.json", status));
    EXPECT_TRUE(StepUntil([&] { return *status == 200; }, 10));
}

TEST_F(HttpInARoutine, StoppingTheRoutineDropsItsRequest) {
    standIn.Order({.hold = true});
    const RoutineHandle fetch = Start(CoFetch(standIn.Url() + "/hashlist.json", status));
    Step(3);
    fetch.Stop();
    standIn.ClearFaults();
    Step(3);
    EXPECT_EQ(*status, 0);
    EXPECT_FALSE(Pacing::NeedsRealTime());
}

TEST_F(HttpInARoutine, RepliesBesideAnOpenRequestGoOnAtOnceWithoutRunningFarAheadOfTheClock) {
    using Clock = std::chrono::steady_clock;
    standIn.Order({.on = "Card.txt", .hold = true});
    const HttpRequest open = HttpRequest::Get(standIn.Url() + "/tables/Card.txt");
    const std::string url = standIn.Url() + "/hashlist.json";
    const auto fetched = std::make_shared<int>(0);
    // What six fetches in turn cost here and now, with nothing but the network to wait for: a busy machine can make
    // that more than a frame's time, so the bound below grows with it.
    const auto alone = Clock::now();
    for (int i = 0; i < 6; ++i) {
        const HttpRequest request = HttpRequest::Get(url);
        while (!request.IsDone()) HttpRequest::Pump(std::chrono::milliseconds(100));
        ASSERT_EQ(request.Status(), 200);
    }
    const double byThemselves = SecondsSince(alone);
    const auto start = Clock::now();
    const double gameStart = Time::Real();

    // Each reply is taken up in the frame that it came in, not after that frame's whole time, which would take six
    // frames at least.
    Start(CoFetchInTurn(url, 6, fetched));
    ASSERT_TRUE(StepUntil([&] { return *fetched == 6; }, 10));
    EXPECT_LT(SecondsSince(start), 1.5 * byThemselves + 2 * App::kFrameSeconds) << byThemselves << " s by themselves";

    // However many come, the game's own time keeps within a few frames of the wall clock's.
    Start(CoFetchInTurn(url, 40, fetched));
    ASSERT_TRUE(StepUntil([&] { return *fetched == 46; }, 10));
    const double wall = SecondsSince(start);
    EXPECT_LE(Time::Real() - gameStart, wall + 0.1 + 2 * App::kFrameSeconds);
    EXPECT_FALSE(open.IsDone());
    standIn.ClearFaults();
}
