#include "platform/app/pacing.h"
#include "platform/io/http_request.h"
#include "tests/support/engine_test.h"
#include "tests/support/stand_in.h"

namespace {

Routine CoFetch(std::string url, std::shared_ptr<int> status) {
    const HttpRequest request = HttpRequest::Get(url);
    co_await request;
    *status = request.Status();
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
