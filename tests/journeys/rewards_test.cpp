#include "standin/accounts/account.h"
#include "tests/support/lobby_journey.h"

namespace {

using Rewards = LobbyJourney;

TEST_F(Rewards, TheFreeBoxOpensCardByCardOrAllAtOnce) {
    EnterLobby(R"({"gp":1000,"freeBoxStartedAt":1})");
    mGame.Tap("Menu/FreeBox");
    mGame.WaitShown("OpenAll");
    mGame.Step(60);
    mGame.Tap("Place0/prTakenCard");
    mGame.Step(90);
    mGame.Shot("free_box_dealt");

    // The back key cannot leave cards unseen.
    mGame.Key("escape");
    mGame.Step(10);
    mGame.Tap("OpenAll");
    mGame.WaitShown("Buttons/Close");
    mGame.Shot("free_box_turned");
    const int gp = mStandIn.ReadAccount().gp;
    // The label shows the gain, not the balance: an account at 1040 must read 40.
    EXPECT_EQ(mGame.Look().TextOf("GP/Amount"), std::to_string(gp - 1000));
    mGame.Tap("Buttons/Close");

    mGame.Tap("Menu/FreeBox");
    mGame.Tap("OpenAll");
    mGame.WaitShown("Buttons/Close");
    mGame.Key("escape");
    mGame.WaitUntil([](const View& view) { return view.CanTouch("Menu/FreeBox"); });
    mGame.Shot("free_box_done");
    EXPECT_EQ(mStandIn.ReadAccount().freeBoxesOpened, 2);
}

}  // namespace
