/*
 * Runs the visible board: it loads and drops the stage, updates the actors and hands out pooled
 * objects. Initialize gives the pools their parents, which has to happen before anything is taken
 * from them. Many board calls simply go on to the stage, and while none is loaded they do nothing
 * or return a neutral answer. Each update ticks the active champions and minions first and the
 * dice after them. Clear removes what is on the board before it empties the pools.
 */
#include "battleview/board/world_manager.h"

#include "battle/model/game_manager.h"
#include "battleview/actors/champ_control.h"
#include "battleview/actors/minion_control.h"
#include "battleview/actors/minion_control_ui.h"
#include "battleview/actors/model_control.h"
#include "battleview/board/cam_controller.h"
#include "battleview/board/cell.h"
#include "battleview/board/dice_control.h"
#include "battleview/board/gimmick_control.h"
#include "battleview/board/gold_control.h"
#include "battleview/hud/game_ui_manager.h"
#include "battleview/hud/head_number.h"
#include "battleview/hud/pendant_control.h"
#include "battleview/hud/pop_number.h"
#include "battleview/hud/ui_target_control.h"
#include "frame/system_manager.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/scene/game_time.h"
#include "platform/scene/registry.h"

REGISTER_COMPONENT(sMGRWorld);

namespace {

/// A pool makes its objects outside the interface, so they have yet to get its layer.
template <class T>
Ref<T> TakeForLayerOf(uMGRObjPool<T>& pool, const std::string& path, const SceneObject& parent) {
    // An empty pool result is passed on as null, so callers check before they use the item.
    const Ref<T> item = pool.GetObjectAtList(path);
    if (item) item->Object()->SetLayerWithChildren(parent.Layer());
    return item;
}

template <class T>
void AddOnce(std::vector<Ref<T>>& list, const Ref<T>& item) {
    if (std::ranges::find(list, item) == list.end()) list.push_back(item);
}

}  // namespace

sMGRWorld::sMGRWorld() = default;

void sMGRWorld::Initialize() {
    // The 3D camera belongs to the camera set that the stage creates, so the target control is set
    // up only when there is a stage.
    if (mStageScene && _UITargetControl) {
        _UITargetControl->Initialize(sMGRGame::Instance()->UI()->GetUIDownCamera(),
                                     uCamController::Instance()->Get3DCamera());
    }
    if (_PendantControl) _PendantControl->Initialize();
    InitializePools();
}

// Actors, models, gold and effects are kept under the loading parent, and interface items under
// the UI pool parent.
void sMGRWorld::InitializePools() {
    mMinionControlPool.Initialize(_TransResourceLoad);
    mModelControlPool.Initialize(_TransResourceLoad);
    mGimmickControlPool.Initialize(_TransResourceLoad);
    mGoldControlPool.Initialize(_TransResourceLoad);
    mEffectPool.Initialize(_TransResourceLoad);
    mMinionControlUIPool.Initialize(_TransUIPool);
    mPopNumberPool.Initialize(_TransUIPool);
    mHeadNumberPool.Initialize(_TransUIPool);
}

void sMGRWorld::Clear() {
    if (_UITargetControl) _UITargetControl->Clear();
    for (const auto& [userID, champ] : mChampControlDic) champ->Remove();
    // RemoveMinion does not change the map, so it can be called inside this loop. The map is
    // emptied further down.
    for (const auto& [uid, minion] : mMinionControlDic) RemoveMinion(*minion);
    // The exchange empties the member first, so the loop runs over its own copy whatever Remove
    // does to the list.
    for (const auto& number : std::exchange(mPopNumberList, {})) number->Remove();
    for (const auto& number : std::exchange(mHeadNumberList, {})) number->Remove();
    if (mStageScene) mStageScene->Clear();
    mChampControlDic.clear();
    mMinionControlDic.clear();
    // Both maps are empty by now, so this reaches only the stage and brings its system brightness
    // back to 1.
    SetWorldBright_System(nullptr, nullptr, nullptr, 1);

    // The pools are emptied last, because the removals above may still hand objects back to them.
    mMinionControlPool.Clear();
    mModelControlPool.Clear();
    mGimmickControlPool.Clear();
    mMinionControlUIPool.Clear();
    mPopNumberPool.Clear();
    mHeadNumberPool.Clear();
    mGoldControlPool.Clear();
    mEffectPool.Clear();
}

void sMGRWorld::OnUpdate() {
    // Actors are copied into a list first, because an update may summon or remove others and so
    // change the maps during the loop. The activity check is made at each actor's turn, so one
    // switched off earlier in the same frame is skipped.
    mUpdateList.clear();
    for (const auto& [userID, champ] : mChampControlDic) mUpdateList.emplace_back(champ);
    for (const auto& [uid, minion] : mMinionControlDic) mUpdateList.emplace_back(minion);
    for (const auto& actor : mUpdateList) {
        if (actor && actor->Object()->IsActiveSelf()) actor->ActorUpdate(Time::Delta());
    }
    if (_DiceControl_Player) _DiceControl_Player->ActoinUpdate(Time::Delta());
    if (_DiceControl_Enemy) _DiceControl_Enemy->ActoinUpdate(Time::Delta());
}

void sMGRWorld::DestroyStage() {
    // The member is emptied before the stage is destroyed, so calls to the manager already see no
    // stage. A second call does nothing.
    if (const auto stage = std::exchange(mStageScene, {})) stage->Object()->Destroy();
}

// The strings and the list are taken by value because the routine continues over later frames,
// when the caller's own may be gone.
Routine sMGRWorld::CoLoadStageAssetBundle(int aiPlayerUserID, std::string astrAssetBundle,
                                          std::string astrStageSceneName, std::vector<int> aCellTypeList,
                                          bool abIsCameraActive) {
    DestroyStage();
    // The name is stored before the wait, so CoUnloadStage knows which scene to unload even if no
    // stage component turned up.
    mstrStageSceneName = astrStageSceneName;
    co_await sMGRSystem::CoLoadAddSceneAssetBundle<uStageScene>(
        astrAssetBundle, astrStageSceneName, abIsCameraActive,
        {this, [this](Ref<uStageScene> aStage) { mStageScene = aStage; }});
    // The callback above sets mStageScene during the load. If it was not called, the board stays
    // without a stage.
    if (mStageScene) mStageScene->Initialize(aiPlayerUserID, aCellTypeList);
}

// Loads nothing itself: one frame later it looks for a stage in the scenes that are already open.
// The bundle name and the camera flag are therefore ignored.
Routine sMGRWorld::CoLoadStage_Editor(int aiPlayerUserID, std::string, std::string astrStageSceneName,
                                      std::vector<int> aCellTypeList, bool) {
    DestroyStage();
    mstrStageSceneName = astrStageSceneName;
    co_await NextFrame();
    mStageScene = Scenes::FindComponent<uStageScene>();
    if (mStageScene) mStageScene->Initialize(aiPlayerUserID, aCellTypeList);
}

Routine sMGRWorld::CoUnloadStage() {
    // An empty name means that no stage has been asked for yet, so there is no scene to unload.
    if (mstrStageSceneName.empty()) co_return;
    DestroyStage();
    co_await sMGRSystem::CoUnloadAddScene(mstrStageSceneName);
}

void sMGRWorld::SetStagecCameraActive(bool abIsActive) {
    if (mStageScene) mStageScene->SetCameraActive(abIsActive);
}

int sMGRWorld::GetCellDistCount(int aiCellID_A, int aiCellID_B) const {
    return mStageScene ? mStageScene->GetCellDistCount(aiCellID_A, aiCellID_B) : 0;
}

int sMGRWorld::GetChangeCellID(int aiCellID, E_ROTATION_DIR aeCurrDir, E_ROTATION_DIR aeChangeDir) const {
    // Without a stage there is no second order to translate into, so the id comes back unchanged.
    return mStageScene ? mStageScene->GetChangeCellID(aiCellID, aeCurrDir, aeChangeDir) : aiCellID;
}

void sMGRWorld::AllCellTouchSelect(bool abFlag) {
    if (mStageScene) mStageScene->AllCellTouchSelect(abFlag);
}

void sMGRWorld::SetCellTouchSelect(const TouchObjectList& aTouchObjectList) {
    if (mStageScene) mStageScene->SetCellTouchSelect(aTouchObjectList);
}

void sMGRWorld::SetShopControl(uShopControl::E_SHOP_ANI aShopAniType) {
    if (mStageScene) mStageScene->SetShopControl(aShopAniType);
}

Vector3 sMGRWorld::WorldToUIPos(Vector3 aPos) const {
    const Vector3 screen = WorldToScreenPos(aPos);
    // The position passes through two cameras: the stage's turns it into a screen point, and the
    // UI camera turns that into a place in the interface. The depth is set to 0 because it was
    // measured from the first camera.
    return _UICamera->ScreenToWorldPoint({screen.x, screen.y, 0});
}

Vector3 sMGRWorld::UITopRightIn(const SceneObject& aSpace) const {
    // In viewport coordinates (1, 1) is the top right corner, whatever the resolution. The result
    // is local to aSpace.
    return aSpace.WorldToLocal(_UICamera->ViewportToWorldPoint({1, 1, 0}));
}

MaterialPtr sMGRWorld::GetMaterial(E_MATERIAL_TYPE aeMaterialType) const {
    switch (aeMaterialType) {
        case E_MATERIAL_TYPE::eMT_HIT: return _MatHit;
        case E_MATERIAL_TYPE::eMT_HIDE_PLAYER: return _MatHidePlayer;
        case E_MATERIAL_TYPE::eMT_HIDE_ENEMY: return _MatHideEnemy;
        case E_MATERIAL_TYPE::eMT_DISSOLVE: return _MatDissolve;
        case E_MATERIAL_TYPE::eMT_DISSOLVE_Y: return _MatDissolveY;
        // Types without a material of their own give null, so callers have to allow for it.
        default: return nullptr;
    }
}

void sMGRWorld::DiceRoll(int aiUserID, int aiDiceNumber, const Action& aCallback) {
    const bool isPlayer = sMGRGame::Instance()->CheckPlayer(aiUserID);
    (isPlayer ? _DiceControl_Player : _DiceControl_Enemy)->PlayAction(isPlayer, aiDiceNumber, aCallback);
}

void sMGRWorld::DiceReset() {
    for (const auto& dice : {_DiceControl_Player, _DiceControl_Enemy}) {
        // Dice that are not showing are skipped, so a reset does not start anything on a hidden
        // one.
        if (dice->Object()->IsActiveSelf()) dice->PlayReset();
    }
}

E_PENDANT_ANI sMGRWorld::GetPendantAniType() const {
    return _PendantControl ? _PendantControl->GetPendantAniType() : E_PENDANT_ANI::ePA_NONE;
}

void sMGRWorld::PendantFlip(E_PENDANT_ANI aePendantAni, const Action& aCallback) {
    // Without a pendant the callback runs at once, so whatever waits for the flip to end still
    // goes on.
    _PendantControl ? _PendantControl->PlayAction(aePendantAni, aCallback) : aCallback();
}

Ref<uMinionControlUI> sMGRWorld::CreateMinionUI() {
    const auto ui =
        TakeForLayerOf(mMinionControlUIPool, "prefabUI/control/prMinionControlUI_0919", *_TransActorUIParent);
    if (ui) ui->SetParent(_TransActorUIParent);
    return ui;
}

void sMGRWorld::CreatePopNumber(const Ref<uActorControl>& aActorControl, int aiNumber, bool abIsPowerDamage) {
    if (!aActorControl) return Debug::LogWarning("sMGRWorld::CreatePopNumber // no actor");
    if (const auto number = TakeForLayerOf(mPopNumberPool, "prefabUI/control/prPopNumber_0614", *_TransPopUIParent))
        number->Initialize(aActorControl, aiNumber, abIsPowerDamage, _TransPopUIParent);
}

void sMGRWorld::CreateHeadNumber(const Ref<uActorControl>& aActorControl, E_HEAD_NUMBER aHeadNumberType, bool mbIsPlus,
                                 int aiNumber) {
    // The single form fills the second slot with eHN_NONE and 0, so both forms share one path.
    CreateHeadNumber(aActorControl, aHeadNumberType, mbIsPlus, aiNumber, E_HEAD_NUMBER::eHN_NONE, true, 0);
}

void sMGRWorld::CreateHeadNumber(const Ref<uActorControl>& aActorControl, E_HEAD_NUMBER aHeadNumberType1,
                                 bool mbIsPlus1, int aiNumber1, E_HEAD_NUMBER aHeadNumberType2, bool mbIsPlus2,
                                 int aiNumber2) {
    if (!aActorControl) return Debug::LogWarning("sMGRWorld::CreateHeadNumber // no actor");
    if (const auto number = TakeForLayerOf(mHeadNumberPool, "prefabUI/control/prHeadNumber_0614", *_TransPopUIParent)) {
        number->Initialize(aActorControl, aHeadNumberType1, mbIsPlus1, aiNumber1, aHeadNumberType2, mbIsPlus2,
                           aiNumber2, _TransPopUIParent);
    }
}

// Numbers listed here are the ones Clear removes. Adding the same one twice has no effect, so
// Clear calls Remove on it once.
void sMGRWorld::AddPopNumber(const Ref<uPopNumber>& aPopNumber) {
    AddOnce(mPopNumberList, aPopNumber);
}

void sMGRWorld::AddHeadNumber(const Ref<uHeadNumber>& aHeadNumber) {
    AddOnce(mHeadNumberList, aHeadNumber);
}

void sMGRWorld::CreateGold(int aiCellID) {
    // An id that names no cell simply produces no gold.
    if (const auto cell = GetCell(aiCellID)) CreateGold(cell->Trans()->Position());
}

void sMGRWorld::CreateGold(Vector3 aPos) {
    if (const auto gold = mGoldControlPool.GetObjectAtList("prefabEtc/prGold"))
        gold->PlayAction(aPos, _TransEffectParent);
}
