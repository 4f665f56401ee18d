// A seeded player who taps, drags, types and presses back at random. tools/random-play runs the long form.
#include <regex>

#include "platform/core/random.h"
#include "platform/core/text.h"
#include "tests/support/lobby_journey.h"

namespace {

constexpr int kShortSeconds = 240;
/// A screen that no input changes for this long is dead.
constexpr double kDeadSeconds = 200;
constexpr int kLongestPause = 40;
constexpr Vector2 kScreen{1280, 720};

// The fallback serves only when the variable is absent; one that is set must hold a number, since
// the parsed value is unwrapped as it is.
int FromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? ParseInt(value).value() : fallback;
}

/// A string key, the text for a missing one, or an argument that nobody filled in.
bool IsRaw(const View::Item& item) {
    // The whole text has to match, so Shop_Title_2 counts as a key while a sentence with an
    // underscore in it does not.
    static const std::regex kKey("[A-Za-z]+(_[A-Za-z0-9]+)+");
    return Contains(item.text, "###") || Contains(item.text, "{0") || Contains(item.text, "{1") ||
           (Contains(item.text, "_") && std::regex_match(item.text, kKey));
}

class RandomPlay : public LobbyJourney, public testing::WithParamInterface<int> {
protected:
    // Static, because the constructor needs it before the base class exists. A first seed of 10
    // turns the parameters 1 and 2 into 11 and 12.
    static int Seed() { return GetParam() + FromEnvironment("VELLOMAR_FIRST_SEED", 0); }

    RandomPlay()
        : LobbyJourney({"--seed", std::to_string(Seed()), "--set", Seed() % 2 ? "Language=ko" : "Language=en"}) {}

    void Act(const View& view) {
        std::vector<Vector2> places;
        for (const View::Item& item : view.items) {
            if (item.touch && std::ranges::count(places, item.Centre()) == 0) places.push_back(item.Centre());
        }
        const Vector2 place = places.empty() ? Anywhere() : places[mRandom.Range(0, static_cast<int>(places.size()))];
        // Range leaves out its upper end, so this is 0 to 99: 3 in 100 press back, 3 type, 4 tap
        // at random, 15 drag and 75 tap the chosen place.
        const int percent = mRandom.Range(0, 100);
        if (percent < 3) {
            mGame.Key("escape");
        } else if (percent < 6) {
            mGame.Try("type", "text", "Dice 용사");
        } else if (percent < 10) {
            mGame.Pointer("tap", Anywhere());
        } else if (percent < 25) {
            mGame.Drag(place, Anywhere());
        } else {
            mGame.Pointer("tap", place);
        }
        mGame.Step(mRandom.Range(1, kLongestPause));
    }

    /// The player may well say yes to "Quit the game?".
    void ActAndComeBack(const View& view) {
        try {
            Act(view);
            // Looking once more makes a quit that follows the last step surface inside the try,
            // not in the test's own loop.
            mGame.Look();
        } catch (const std::runtime_error&) {
            if (!mGame.HasQuitCleanly()) throw;
            mGame.Start();
        }
    }

private:
    // Braces fix the order of the two draws, x before y, so a seed repeats its points.
    Vector2 Anywhere() { return {mRandom.Range(0.0f, kScreen.x), mRandom.Range(0.0f, kScreen.y)}; }

    RandomSource mRandom{static_cast<uint64_t>(Seed())};
};

TEST_P(RandomPlay, MeetsNoExceptionRawKeyOrDeadScreen) {
    mStandIn.SetBattle({.rankWaitMs = 0, .rig = {.maxTurn = 6}});
    EnterLobby(R"({"gp":50000,"gem":5000})", Seed() % 4 < 2 ? "Google" : "Guest");

    std::vector<std::string> lastPaths;
    double played = 0, lastChange = 0, lastTime = mGame.Look().time;
    for (const int seconds = FromEnvironment("VELLOMAR_PLAY_SECONDS", kShortSeconds); played < seconds;) {
        const View view = mGame.Look();
        // After a restart the clock may read less than before; a fall from 90 to 2 adds 0, not
        // -88.
        played += std::max(view.time - std::exchange(lastTime, view.time), 0.0);
        if (view.exceptions > 0) mGame.Fail("an exception was logged");
        std::vector<std::string> paths;
        for (const View::Item& item : view.items) {
            if (IsRaw(item)) mGame.Fail(Format("{0} reads \"{1}\"", item.path, item.text));
            paths.push_back(item.path);
        }
        // Only paths are compared, so a label that ticks on a stuck screen does not pass for a
        // change.
        if (std::exchange(lastPaths, paths) != paths) lastChange = played;
        if (played - lastChange > kDeadSeconds) mGame.Fail("the screen is dead");
        ActAndComeBack(view);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Values(1, 2));

}  // namespace
