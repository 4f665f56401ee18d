/*
 * Loads what the lobby needs as a chain of routines: asset bundles first, then the card and
 * champion lists, then the player's standing, and the store last. The fetching steps each give a
 * bool and are joined with &&, so the first failure skips the rest and starts the way back to the
 * title. The bar climbs from 0 to 100 along the way. The count of failures that no box explained
 * is a file-level variable, so it outlives the scene object until the lobby resets it.
 */
#include "lobby/lobby_loading.h"

#include "account/player_manager.h"
#include "account/records/card_info.h"
#include "account/records/champ_info.h"
#include "account/title/login_steps.h"
#include "account/ui_controller.h"
#include "frame/loading/loading_screen.h"
#include "frame/sound/game_sound.h"
#include "frame/sound/instant_sound.h"
#include "frame/system_manager.h"
#include "net/cdn/asset_bundle_manager.h"
#include "platform/app/app.h"
#include "platform/scene/registry.h"
#include "platform/services/notifications.h"
#include "shop/product_manager.h"

REGISTER_COMPONENT(uLobbyLoading);

namespace {

constexpr float kFadeSeconds = 0.4f;
constexpr float kSlowIntroFade = 7, kQuickIntroFade = 2;

/// Each with the progress that is shown while it loads.
constexpr std::pair<const char*, int> kBundles[] = {{"sound/sound_ui", 10}, {"sound/sound_music", 20},
                                                    {"ui/cardillust", 30},  {"ui/champspine", 40},
                                                    {"ui/eventimg", 50},    {"ui/productimage", 50}};

void ShowProgress(int percent) {
    sLoadingScreen::Instance()->SetLoadingProgress(percent);
}

/// Since the lobby last opened.
int sUntoldFailures = 0;

bool IsBoxOpen() {
    return sMGRSystem::Instance()->GetPopupCount() > 0;
}

Routine CoLoadAssets() {
    for (const auto& [bundle, percent] : kBundles) {
        ShowProgress(percent);
        co_await AssetBundleManager::CoLoadAssetBundleToDownloadAssets(bundle);
    }
    ShowProgress(60);
    // The sounds are to be read from asset bundles, so this must stay behind the loop that brings
    // in the sound bundles.
    sMGRGameSound::Instance()->Load(E_RESOURCE_LOAD_TYPE::eRL_ASSETBUNDLE);
    ShowProgress(70);
    sInstantSound::Fadeout(kSlowIntroFade);
}

RoutineOf<bool> CoFetchCollections() {
    const auto player = sMGRPlayer::Instance();
    const auto ui = sMGRUIController::Instance();
    // A list that is held already is not fetched again. When both are held, this makes no request
    // and gives true; the skins count as held whenever the champions are.
    if (ui->IsEmpty<uCardInfo>() && !co_await player->CoRefreshCardList()) co_return false;
    ShowProgress(80);
    if (!ui->IsEmpty<uChampInfo>()) co_return true;
    co_return co_await player->CoRefreshChampList() && co_await player->CoSkinList();
}

RoutineOf<bool> CoFetchStanding() {
    sInstantSound::Fadeout(kQuickIntroFade);
    ShowProgress(90);
    NotificationService::Get().CancelAll();
    const auto player = sMGRPlayer::Instance();
    co_return co_await player->CoLobbyInfo() && co_await player->CoRefreshProfile() &&
        co_await player->CoNotificationList() && co_await player->CoAchieveEventList();
}

RoutineOf<bool> CoStartStore() {
    ShowProgress(100);
    const auto products = sMGRProduct::Instance();
    products->InitializePurchasing();
    // A failed store does not keep the player out: the wait also ends once its box is closed. The
    // result of the step is that of the gem list alone.
    co_await Until([products] { return products->IsInitializedIAP() || (products->IsFailedIAP() && !IsBoxOpen()); });
    co_return co_await products->CoRefreshGemlList();
}

}  // namespace

Routine uLobbyLoading::CoLoading() {
    ShowProgress(0);
    co_await sMGRSystem::Instance()->CoFadeIn(kFadeSeconds);
    co_await CoLoadAssets();
    if (co_await CoFetchCollections() && co_await CoFetchStanding() && co_await CoStartStore()) {
        sMGRSystem::Instance()->ChangeScene(DF_SCENE_NAME::LOBBY);
        co_await NextFrame();
    } else {
        StartRoutine(CoReturnToTitle());
    }
}

Routine uLobbyLoading::CoCloseAction() {
    co_await sMGRSystem::Instance()->CoFadeOut(kFadeSeconds);
}

Routine CoReturnToTitle() {
    const auto isStranded = [] { return !IsBoxOpen() && !sMGRSystem::Instance()->IsChangingScene(); };
    // The error's box may open in the frame after the failure.
    co_await NextFrame();
    // Taken before the loop, which ends only when no box is open, so afterwards the answer would
    // be lost.
    const bool isTold = !isStranded();
    // A scene change that the box has asked for may take a frame to begin.
    do {
        co_await Until(isStranded);
        co_await NextFrame();
    } while (!isStranded());
    if (App::IsQuitting()) co_return;
    // The count rises only for untold failures: the first makes it 1 and goes on to the title, the
    // second makes it 2 and ends in the quit box.
    if (!isTold && ++sUntoldFailures > 1) {
        Debug::LogError("@@ Error : the lobby cannot be loaded, and nothing says why");
        co_return ShowQuitBox("guide_client_error_06");
    }
    sMGRSystem::Instance()->ChangeScene(sMGRSystem::GetTitleSceneName());
}

void ForgetUntoldFailures() {
    sUntoldFailures = 0;
}
