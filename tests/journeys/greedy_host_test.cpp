// A content host or web API that sends without end, or a byte at a time, neither fills the game's memory nor holds it
// without a word; once the host behaves, the game goes on to the lobby.
#include "standin/accounts/account.h"
#include "tests/support/lobby_journey.h"

namespace {

/// Far above what a game in the lobby holds, even under the sanitizers.
constexpr double kMostMegabytes = 400;
constexpr const char* kUnreachable = "The server cannot be reached";
constexpr const char* kNoData = "could not be downloaded";
constexpr const char* kTooLarge = "The reply is larger than";
constexpr const char* kStalled = "moved less than 1024 bytes a second";

struct Spoilt {
    const char* name;
    std::vector<Fault> faults;
    /// The box that it ends in; none where the game goes on by itself.
    const char* box;
    double seconds;
    /// What the game logs of it.
    const char* cause;
};

Fault Endless(const char* address) {
    return {.on = address, .times = Fault::kAlways, .noLength = true, .blanks = Fault::kAlways};
}

const Spoilt kSpoilt[] = {
    {"EndlessConnectingInfo", {Endless("/coninfo/")}, kUnreachable, 60, kTooLarge},
    // Without the CDN's list the tables come from the web server.
    {"EndlessHashList", {Endless("/hashlist.json")}, nullptr, 60, kTooLarge},
    {"EndlessStrings", {Endless("/GlobalString.txt"), Endless("key=GlobalString")}, kNoData, 60, kTooLarge},
    {"TrickledConnectingInfo",
     {{.on = "/coninfo/", .bytesPerSecond = 2, .length = 100'000}},
     kUnreachable,
     90,
     kStalled},
    // The notices are not needed to play, but the title waits for them.
    {"TrickledNoticeList",
     {{.on = "/banners/notice.json", .noLength = true, .bytesPerSecond = 2, .blanks = Fault::kAlways}},
     nullptr,
     60,
     kStalled},
    {"TrickledTable",
     {{.on = "/tables/Card.txt", .bytesPerSecond = 2, .length = 100'000}, {.on = "key=Card", .status = 500}},
     kNoData,
     90,
     kStalled},
};

class GreedyHost : public LobbyJourney {
protected:
    /// Until the view holds, or the game has taken more memory than it may.
    View WaitWithin(const std::function<bool(const View&)>& condition, double seconds) {
        return mGame.WaitUntil(
            [&](const View& view) { return mGame.PeakMegabytes() > kMostMegabytes || condition(view); }, seconds);
    }

    /// The game ends by itself, and cleanly, after the box's OK; then it starts again.
    void QuitByTheBoxAndStartAgain() {
        mGame.Tap("OkRow/Ok");
        const auto playOn = [this] {
            for (int frame = 0; frame < 60; ++frame) mGame.Step();
        };
        EXPECT_THAT(playOn, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("ended with status 0")));
        mGame.Kill();
        mGame.Start();
    }
};

class SpoiltDownload : public GreedyHost, public testing::WithParamInterface<Spoilt> {};

TEST_P(SpoiltDownload, EndsInItsBoxWithMemoryToSpareAndThenTheGameGoesOn) {
    const Spoilt& spoilt = GetParam();
    for (const Fault& fault : spoilt.faults) mStandIn.Order(fault);
    const char* awaited = spoilt.box ? spoilt.box : "Fair play";
    const View seen = WaitWithin([&](const View& view) { return view.Shows(awaited); }, spoilt.seconds);
    EXPECT_LT(mGame.PeakMegabytes(), kMostMegabytes);
    ASSERT_TRUE(seen.Shows(awaited)) << "within " << spoilt.seconds << " seconds";
    EXPECT_THAT(mGame.Log(), testing::HasSubstr(spoilt.cause));

    mStandIn.ClearFaults();
    if (spoilt.box == kUnreachable) mGame.Tap("OkRow/Ok");
    if (spoilt.box == kNoData) QuitByTheBoxAndStartAgain();
    EnterLobby();
    // Without the CDN's list, the tables came from the web server.
    if (spoilt.faults.front().on == "/hashlist.json")
        EXPECT_THAT(mStandIn.Requests("ViewTable.php"), testing::Not(testing::IsEmpty()));
}

INSTANTIATE_TEST_SUITE_P(Each, SpoiltDownload, testing::ValuesIn(kSpoilt),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(GreedyHost, AHugeWebReplyGetsTheRetryBoxAndLeavesWhatThePlayerHasAlone) {
    EnterLobby();
    const Account before = mStandIn.ReadAccount();
    GoTo("Champions");
    // Declared, and then without a length.
    mStandIn.Order({.on = "/ChampDeckReq", .blanks = 137 << 20});
    mStandIn.Order({.on = "/ChampDeckReq", .noLength = true, .blanks = Fault::kAlways});
    mGame.Tap("Choices/ChampSlot_1");
    for (int reply = 0; reply < 2; ++reply) {
        const View seen = WaitWithin([](const View& view) { return view.Shows(kUnreachable); }, 30);
        EXPECT_LT(mGame.PeakMegabytes(), kMostMegabytes);
        ASSERT_TRUE(seen.Shows(kUnreachable));
        mGame.Tap("OkRow/Ok");
    }
    mGame.WaitUntil([](const View& view) { return view.Find("ChampSlot_1/Select/Name") != nullptr; });
    EXPECT_THAT(mGame.Log(), testing::HasSubstr("The reply is larger than 4194304 bytes"));
    const Account after = mStandIn.ReadAccount();
    EXPECT_EQ(ToJson(after.champions), ToJson(before.champions));
    EXPECT_EQ(ToJson(after.cards), ToJson(before.cards));
    EXPECT_EQ(after.gp, before.gp);
}

}  // namespace
