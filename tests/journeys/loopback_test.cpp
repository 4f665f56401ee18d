#include "net/records/cdn_records.h"
#include "tests/support/foreign_listener.h"
#include "tests/support/journey.h"

using namespace testing;

namespace {

constexpr const char* kCannotConnect = "The server cannot be reached";

class Loopback : public Journey {
protected:
    /// The game looks up who listens before it connects, so such a listener is not even connected to.
    static void ExpectNothingArrived(ForeignListener& listener) {
        EXPECT_TRUE(listener.WaitClosed(listener.Accepted()));
        EXPECT_EQ(listener.Accepted(), 0);
        EXPECT_EQ(listener.Received(), "");
    }

    /// The stand-in's own, but for the web API.
    std::string ConnectingInfoNaming(const std::string& webApi) const {
        ConnectingInfo info = ConnectingInfoAt(mStandIn.Url());
        info.wu = webApi;
        return ConnectingInfoFile(info);
    }
};

}  // namespace

TEST_F(Loopback, AnotherUsersListenerOnTheContentHostHearsNothing) {
    ForeignListener foreign;
    if (!foreign.IsListening()) GTEST_SKIP() << "cannot listen as another user: this journey needs root";
    const std::string place = "127.0.0.1:" + std::to_string(foreign.Port());
    {
        Game game({"--content-host", "http://" + place, "--set", "mSceneType=0"});
        game.WaitText(kCannotConnect);
        game.Shot("loopback_refused");
        ExpectNothingArrived(foreign);
        game.WaitLog("Nothing is sent to " + place + ": user 65534 (nobody) holds it");
        game.Tap("OkRow/Ok");
        // The same text and the same untouched listener are expected after OK as before it:
        // dismissing the box must not open a connection either.
        game.WaitText(kCannotConnect);
        ExpectNothingArrived(foreign);
    }

    // The player's own stand-in, on the same machine, is trusted as before.
    SignIn();
}

TEST_F(Loopback, AWebApiOfAnotherUserGetsNoRequestAndTheNextStartSignsIn) {
    ForeignListener foreign;
    if (!foreign.IsListening()) GTEST_SKIP() << "cannot listen as another user: this journey needs root";
    mStandIn.Serve("/coninfo/", ConnectingInfoNaming(foreign.Url()));
    mGame.WaitText(kCannotConnect);
    ExpectNothingArrived(foreign);
    EXPECT_THAT(mStandIn.Requests("/controller/"), IsEmpty());

    // Without this the restarted game would be given the foreign listener's address again.
    mStandIn.ClearFaults();
    Restart();
    SignIn();
    EXPECT_THAT(mStandIn.Requests("LoginReq"), SizeIs(1));
    EXPECT_EQ(foreign.Accepted(), 0);
}
