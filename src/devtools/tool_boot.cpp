/*
 * Prepares a tool scene step by step: the system object, then the tables, the bundles with the
 * sounds, the loading images and the interface controller. Only after all of these does the tool
 * replace the waiting screen. If the bundles fail, the routine ends with a message and the tool
 * stays inactive.
 */
#include "devtools/tool_boot.h"

#include "account/ui_controller.h"
#include "frame/loading/loading_img_info.h"
#include "frame/scene/scene_names.h"
#include "frame/sound/game_sound.h"
#include "frame/system_manager.h"
#include "net/cdn/asset_bundle_manager.h"
#include "net/web/web_manager.h"
#include "platform/app/settings.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"

REGISTER_COMPONENT(uToolBoot);

namespace {

/// The start setting with which the boot scene opens nothing after itself.
constexpr const char* kNoFirstScene = "4";

}  // namespace

Routine uToolBoot::CoBoot() {
    // The system object exists already if the main scene was loaded earlier. Otherwise that scene
    // is added here, with its start setting written beforehand.
    if (!sMGRSystem::Check()) {
        Settings::Set("mSceneType", kNoFirstScene);
        co_await Scenes::Load(DF_SCENE_NAME::MAIN, LoadMode::Additive);
        co_await NextFrame();
    }
    co_await CoPatchTables();
    if (!co_await CoOpenBundles()) co_return _LabelStatus->SetText("The bundles cannot be downloaded.");
    co_await sLoadingImgInfo::Instance()->Init();
    // Now, while the tool scene is the current one and the tables are there for the dummy data.
    sMGRUIController::CreateInstance();
    _ObjWaiting->SetActive(false);
    _ObjTool->SetActive(true);
}

Routine uToolBoot::CoPatchTables() {
    // The callback shares ownership of the flag, so it can still set it if this routine is gone by
    // then.
    const auto patched = std::make_shared<bool>();
    sMGRSystem::Instance()->InitStep([patched] { *patched = true; });
    co_await sMGRSystem::Instance()->CoOpenStep();
    sMGR_Web::Instance()->Init_Web({sMGRSystem::Instance(), &sMGRSystem::RequestCoreHash});
    co_await Until([&] { return *patched; });
}

RoutineOf<bool> uToolBoot::CoOpenBundles() {
    co_await AssetBundleManager::CoLoadAssetBundleManifestToDownload();
    const auto stale = AssetBundleManager::GetDownloadAssetBundleList();
    const auto all = AssetBundleManager::GetAllAssetBundles();
    // Either list can be missing, which counts as a failure; an empty list of stale bundles is
    // fine.
    if (!stale || !all) co_return false;
    for (const std::string& bundle : *stale) co_await AssetBundleManager::CoDownloadAssetBundle(bundle);
    // Errors are looked at once, after all downloads and before any bundle is loaded.
    if (AssetBundleManager::IsDownloadError()) co_return false;
    for (const std::string& bundle : *all) co_await AssetBundleManager::CoLoadAssetBundleToDownloadAssets(bundle);
    sMGRGameSound::Instance()->Load(E_RESOURCE_LOAD_TYPE::eRL_ASSETBUNDLE);
    co_return true;
}
