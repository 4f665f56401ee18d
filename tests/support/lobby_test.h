// The fixture for tests that stand in the real lobby, within the test's own process.
#pragma once

#include "account/player_manager.h"
#include "lobby/lobby_scene.h"
#include "tests/support/online_test.h"

/// New accounts have finished every tutorial. Arrange `mStandIn` further, and then call `EnterLobby`.
class LobbyTest : public OnlineTest {
protected:
    explicit LobbyTest(AppOptions options = {});

    /// Logs in and runs both scenes, until the lobby has faded in. `account` holds fields of `Account` as JSON.
    void EnterLobby(std::string_view account = "{}");
    /// The first half of that, which stops short of the loading scene.
    void PrepareEntry(std::string_view account = "{}");
    /// The second half, also for a return to the lobby.
    static void LoadLobby();

    static Ref<uLobbyScene> Lobby() { return uScene::Current<uLobbyScene>(); }
    static Ref<sMGRPlayer> Player() { return sMGRPlayer::Instance(); }
    /// A panel, window or popup, whether it is shown or not.
    template <class T>
    static Ref<T> Find() {
        const Ref<T> inScene = Lobby()->Object()->GetComponentInChildren<T>(Search::WithInactive);
        return inScene ? inScene : sMGRSystem::Instance()->Object()->GetComponentInChildren<T>(Search::WithInactive);
    }

    /// Runs frames until no request holds the screen, and fades and slides have ended.
    static void Settle();
    /// Taps "Champions", "Decks", "Battle", "Community" or "Shop" on the navigator, and settles.
    static void GoTo(std::string_view tab);
    /// Taps a button of the battle panel, such as "Menu/Quests", "Player/Profile" or "Corner/Mail", and settles.
    static void OpenWindow(std::string_view button);
};
