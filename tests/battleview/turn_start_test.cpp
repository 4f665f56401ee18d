// The start of the player's turn, whichever of its presentations is still running when the next one comes.
#include "account/ui_controller.h"
#include "battle/model/game_manager.h"
#include "battleview/board/world_manager.h"
#include "battleview/hud/dice_roll_ui.h"
#include "battleview/hud/game_ui_manager.h"
#include "battleview/hud/pendant_control.h"
#include "tests/support/battle_test.h"

namespace {

class TurnStart : public BattleTest {};

/// The player ends a turn, which flips the pendant to the opponent's side. The opponent's turn and the player's next
/// one (its pendant flip, its draw and its roll) come at once, or late into that flip, or once it has ended.
TEST_F(TurnStart, OffersTheRollHoweverLateTheTurnComesIntoThePendantsFlip) {
    StartMatch();
    const Ref<sMGRGameUI> ui = sMGRGame::Instance()->UI();
    for (const int delayMs : {0, 300, 800, 1600}) {
        RollDice();
        mStandIn.Match({.delayMs = delayMs});
        sMGRUIController::Instance()->PushEndTurnButton();
        ASSERT_EQ(sMGRWorld::Instance()->GetPendantAniType(), E_PENDANT_ANI::ePA_ENEMY_TURN);

        ASSERT_TRUE(AwaitFlag(E_UI_FLAG::eUF_DICE)) << "no roll after a delay of " << delayMs << " ms";
        EXPECT_TRUE(ui->GetDiceRollUI()->Object()->IsActiveSelf()) << delayMs;
        EXPECT_TRUE(ui->CheckUIFlag(E_UI_FLAG::eUF_PLAYER_UI_ENABLE)) << delayMs;
        EXPECT_EQ(sMGRWorld::Instance()->GetPendantAniType(), E_PENDANT_ANI::ePA_PLAYER_TURN) << delayMs;
    }
}

}  // namespace
