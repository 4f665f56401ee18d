#include "tests/support/lobby_test.h"

namespace {

using LobbyScene = LobbyTest;

TEST_F(LobbyScene, Opens) {
    EnterLobby();
    OpenWindow("Menu/Ranking");
    EXPECT_TRUE(IsShown("prRankInfo"));
}

}  // namespace
