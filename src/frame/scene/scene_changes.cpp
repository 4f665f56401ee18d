// The scene changes of `sMGRSystem`.
#include "account/player_manager.h"
#include "frame/scene/base_scene.h"
#include "frame/system_manager.h"
#include "net/cdn/asset_bundle_manager.h"
#include "platform/core/scope_exit.h"
#include "tutorial/tutorial_manager.h"

namespace {

// Makes a routine of the plain call, so that `CoStep` can await it and log what it throws.
Routine CoInitialize(Ref<uBaseScene> scene) {
    scene->OnInitialize();
    co_return;
}

/// A step that throws ends alone: giving up the change would leave the player on a dead screen.
Routine CoStep(Ref<uBaseScene> scene, Routine step) {
    // Read before the step runs, as the scene may be gone by the time something is logged.
    const std::string name = scene->Name();
    try {
        co_await step;
    } catch (...) {
        EngineLog::CurrentException(name);
    }
}

Routine CoLeave(Ref<uBaseScene> scene) {
    scene->SetEnabled(false);
    co_await CoStep(scene, scene->CoCloseAction());
    co_await CoStep(scene, scene->CoFinalize());
}

Routine CoEnter(Ref<uBaseScene> scene) {
    scene->SetEnabled(false);
    co_await CoStep(scene, scene->CoLoading());
    co_await CoStep(scene, CoInitialize(scene));
    scene->SetEnabled(true);
    co_await CoStep(scene, scene->CoOpenAction());
    // Started on the scene and not awaited: awaiting it would hold the change lock for as long as
    // the scene's update runs.
    scene->StartRoutine(scene->CoUpdate());
}

/// False when the scene is missing or faulty, which the engine logs.
RoutineOf<bool> CoLoad(std::string path, LoadMode mode) {
    const SceneLoad load = Scenes::Load(std::move(path), mode);
    co_await load;
    co_return !load.Failed();
}

}  // namespace

void sMGRSystem::ChangeScene(std::string astrSceneName) {
    StartRoutine(CoChangeScene(std::move(astrSceneName)));
}

void sMGRSystem::ChangeLoadingScene() {
    ChangeScene(DF_SCENE_NAME::LOBBY_LOADING);
}

void sMGRSystem::ChangeTossScene(std::string astrSceneName, std::string aNeedAcionList_d) {
    // Stored before the change starts, because `uTossScene::CoUpdate` reads the name once the
    // scene is up.
    sMGRPlayer::Instance()->SetTossSceneName(std::move(astrSceneName));
    StartRoutine(CoChangeScene(DF_SCENE_NAME::TOSS, std::move(aNeedAcionList_d)));
}

Routine sMGRSystem::CoChangeScene(std::string astrSceneName, std::string aNeedAcionList_d) {
    // A request made during a change waits here for its turn and is not dropped.
    co_await Until([this] { return !mbChangeSceneLock; });
    mbChangeSceneLock = true;
    // Releases the lock on each way out, early returns and exceptions included. A lock left set
    // would block later changes for good. The manager itself may be gone by then, hence the check.
    const ScopeExit unlock([self = Ref<sMGRSystem>(this)] {
        if (self) self->mbChangeSceneLock = false;
    });

    ClearPopup();
    // The old scene runs its closing steps to the end before anything new loads.
    if (const auto previous = uScene::CurrScene()) co_await CoLeave(previous);
    if (!aNeedAcionList_d.empty()) sMGRTutorial::Instance()->LoadActionList(aNeedAcionList_d);
    // An empty name ends here, with the old scene closed and no new one loaded.
    if (astrSceneName.empty()) co_return;
    if (!co_await CoLoad(astrSceneName, LoadMode::Single)) co_return;

    const Ref<SceneObject> root = Scenes::FindRoot(astrSceneName);
    if (!root) co_return;
    // Empty when the root has no `uBaseScene`; the scene then stays loaded but gets no steps.
    uScene::SetScene(root->GetComponent<uBaseScene>());
    if (const auto next = uScene::CurrScene()) co_await CoEnter(next);
}

RoutineOf<Ref<SceneObject>> sMGRSystem::CoLoadAddRoot(std::string astrSceneName) {
    if (astrSceneName.empty()) co_return nullptr;
    if (!co_await CoLoad(astrSceneName, LoadMode::Additive)) co_return nullptr;
    co_return Scenes::FindRoot(astrSceneName);
}

RoutineOf<Ref<SceneObject>> sMGRSystem::CoLoadAddBundleRoot(std::string astrAssetBundleName,
                                                            std::string astrSceneName) {
    if (astrSceneName.empty()) co_return nullptr;
    const auto path = AssetBundleManager::GetScenePathToAssetBundle(astrAssetBundleName, astrSceneName).value_or("");
    if (path.empty()) {
        Debug::LogWarning("CoLoadAddSceneAssetBundle Null: " + astrAssetBundleName + "/" + astrSceneName);
        co_return nullptr;
    }
    co_await Scenes::Load(path, LoadMode::Additive);
    // The load's result is not read here: a root that cannot be found counts as the failure.
    const Ref<SceneObject> root = Scenes::FindRoot(astrSceneName);
    if (!root) Debug::LogWarning("@@ cannot found scene :" + astrSceneName);
    co_return root;
}

Routine sMGRSystem::CoUnloadAddScene(std::string astrStageSceneName) {
    if (!astrStageSceneName.empty()) co_await Scenes::Unload(astrStageSceneName);
}
