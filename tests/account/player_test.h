// The fixture for tests of the player state: a new player, logged in at the stand-in.
#pragma once

#include "account/player_manager.h"
#include "tests/support/online_test.h"

class PlayerTest : public OnlineTest {
protected:
    explicit PlayerTest(AppOptions options = {}) : OnlineTest(std::move(options)) { LogIn(); }

    static sMGRPlayer& Player() { return *sMGRPlayer::Instance(); }

    /// Runs a request routine to its end, and gives its result.
    bool Run(RoutineOf<bool> routine) {
        const auto result = std::make_shared<bool>();
        RunToEnd(CoKeepResult(std::make_shared<RoutineOf<bool>>(std::move(routine)), result));
        return *result;
    }

    /// The next request of that name succeeds with this data, and is not carried out.
    void Answer(std::string request, const std::string& data) {
        mStandIn.Order({.on = std::move(request), .body = R"({"retCode":0,"data":)" + data + "}"});
    }
    /// The next request of that name gets an error that only shows a toast.
    void Refuse(std::string request) { mStandIn.Order({.on = std::move(request), .retCode = 11005}); }

    static bool IsIndicatorShown() { return IsShown("UI/ConnectBlocker"); }

private:
    static Routine CoKeepResult(std::shared_ptr<RoutineOf<bool>> routine, std::shared_ptr<bool> result) {
        *result = co_await *routine;
    }
};
