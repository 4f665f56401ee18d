// No batch may crash a running match, throw in it, or hold up its queue. An input is the lines of `BattleTest::Feed`.
#include <algorithm>
#include <cstdlib>

#include "battle/model/game_manager.h"
#include "tests/support/battle_test.h"

namespace {

constexpr size_t kLongestInput = 4096;
/// Enough for an input full of the slowest events.
constexpr double kLongestPlaySeconds = 3600;

class Match : public BattleTest {
public:
    Match() {
        StartMatch();
        RollDice();
    }

    /// False when the batch has ended the match, whose result then waits for the player.
    bool Play(std::string_view lines) {
        mLog.Clear();
        const int exceptions = EngineLog::ExceptionCount();
        const Ref<sMGRGame> game = sMGRGame::Instance();
        Feed(lines);
        const bool goesOn = !game->IsGameEnd();
        // A maintenance count that runs out leaves the battle too.
        const bool blocked = goesOn && !PlayOut(kLongestPlaySeconds) && game;
        if (blocked || GaveUpWaiting() || EngineLog::ExceptionCount() != exceptions) std::abort();
        sMGRSystem::Instance()->ClearPopup();
        return goesOn && game;
    }

private:
    /// The game's own error, not the batch's text, which the game logs as it reads it.
    bool GaveUpWaiting() {
        return std::ranges::any_of(mLog.Lines(), [](const LogLine& line) {
            return line.level == LogLevel::Error && line.text.starts_with("A battle event gave up waiting");
        });
    }

    void TestBody() override {}
};

/// Inputs share a match, since loading one takes far longer than playing a batch.
std::unique_ptr<Match> match;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > kLongestInput) return 0;
    if (!match) {
        match = std::make_unique<Match>();
        // Registered after the engine's own statics have been made, so it runs before they go.
        std::atexit([] { match.reset(); });
    }
    if (!match->Play({reinterpret_cast<const char*>(data), size})) match.reset();
    return 0;
}
