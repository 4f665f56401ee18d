/*
 * Opens the lobby inside the test's own process, without the title. PrepareEntry stores the
 * bundles, starts the managers and logs in, and LoadLobby then changes the scene; EnterLobby runs
 * both in that order. Each later move ends in Settle, so a test can look at the screen straight
 * after it.
 */
#include "tests/support/lobby_test.h"

#include "frame/sound/game_sound.h"
#include "net/cdn/asset_bundle_manager.h"
#include "net/socket/event_hub.h"
#include "platform/core/files.h"

namespace {

constexpr double kSettleSeconds = 0.6;

// Throws, so that a failed step also ends the helpers that called it.
void Require(bool holds, const char* problem) {
    if (!holds) throw std::runtime_error(problem);
}

/// As after the title's download.
void InstallBundles() {
    const std::string folder = Files::ProgramFolder() + "/cdn/bundles/Android/";
    for (const std::string& name : Files::List(folder))
        Require(Files::Write(AssetBundleManager::GetPathForAssetBundleFile(name), Files::Read(folder + name).value()),
                "a bundle cannot be stored");
}

}  // namespace

LobbyTest::LobbyTest(AppOptions options) : OnlineTest(std::move(options)) {
    mStandIn.SkipTutorials();
}

void LobbyTest::EnterLobby(std::string_view account) {
    PrepareEntry(account);
    LoadLobby();
}

void LobbyTest::PrepareEntry(std::string_view account) {
    InstallBundles();
    sMGRGameSound::InitExplicit();
    sMGR_aEventHub::InitProcessorType();
    LogIn();
    mStandIn.Arrange(account);
}

void LobbyTest::LoadLobby() {
    const auto before = Lobby();
    sMGRSystem::Instance()->ChangeLoadingScene();
    // On a return to the lobby, `before` is the scene being left. It has to be gone first, or it
    // would pass for the new one.
    Require(StepUntil([&] { return !before && Lobby() && !sMGRSystem::Instance()->IsChangingScene(); }),
            "the lobby does not open");
    Settle();
}

void LobbyTest::Settle() {
    // One frame first, so that a request begun by the last tap can put up its blocker before the
    // check looks for it.
    Step();
    Require(StepUntil([] { return !IsShown("ConnectBlocker"); }), "a request does not end");
    StepSeconds(kSettleSeconds);
}

void LobbyTest::GoTo(std::string_view tab) {
    Tap("Row/Tabs/" + std::string(tab));
    Settle();
}

void LobbyTest::OpenWindow(std::string_view button) {
    Tap("prBattlePanel/" + std::string(button));
    Settle();
}
