/*
 * Asks the UI facade for the user behind hand-made actor statuses in a started match: the player's
 * champion gives that user's id, while a minion the board lacks and a type that is neither both
 * give -1.
 */
#include "account/ui_controller.h"

#include "battle/model/actor_status.h"
#include "battle/model/game_manager.h"
#include "frame/constants_battle.h"
#include "tests/support/battle_test.h"

namespace {

using Actor = E_ACTOR_TYPE;

class UIController : public BattleTest {};

TEST_F(UIController, AUnitsOwnerIsItsChampionsUserOrNone) {
    StartMatch();
    const int player = sMGRGame::Instance()->PlayerUserID();
    const auto status = [](int type, int oid) {
        uActorStatus actor;
        actor.type = type;
        actor.oid = oid;
        return actor;
    };
    const auto facade = sMGRUIController::Instance();
    EXPECT_EQ(facade->GetUserID(status(Actor::eAT_CHAMP, player)), player);
    EXPECT_EQ(facade->GetUserID(status(Actor::eAT_MINION, 987654)), -1) << "no such minion on the board";
    // The oid is the one that just found a champion, so the type alone decides here.
    EXPECT_EQ(facade->GetUserID(status(3, player)), -1);
}

}  // namespace
