// A frame of the real lobby, with no input. Compare the drawn one with the single quad of `draw`.
#include "bench/support/frames.h"
#include "tests/support/lobby_test.h"

namespace {

struct OpenLobby : LobbyTest {
    OpenLobby() { EnterLobby(); }
    void TestBody() override {}
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const OpenLobby lobby;
    MeasureThisScreen("Lobby");
}
