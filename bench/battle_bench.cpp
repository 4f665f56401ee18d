// A frame of a real match that waits for the player. Compare the drawn one with the single quad of `draw`.
#include "account/ui_controller.h"
#include "battleview/hud/game_ui_manager.h"
#include "bench/support/frames.h"
#include "tests/support/battle_test.h"

namespace {

constexpr int kTurnsBefore = 4;

/// Some turns in, so that the opponent has minions on the board.
struct RunningMatch : BattleTest {
    RunningMatch() {
        BattleSettings settings = Calm();
        settings.opponentIdle = false;
        StartMatch(settings);
        for (int turn = 0; turn < kTurnsBefore; ++turn) {
            RollDice();
            sMGRUIController::Instance()->PushEndTurnButton();
            if (!AwaitFlag(E_UI_FLAG::eUF_DICE)) throw std::runtime_error("the next turn does not come");
        }
        RollDice();
    }
    void TestBody() override {}
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const RunningMatch match;
    MeasureThisScreen("Battle");
}
