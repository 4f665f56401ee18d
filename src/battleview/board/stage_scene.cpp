/*
 * Sets up the board ring for one player's view and answers questions about it. Initialize makes
 * the camera first, then picks one of two stored cell orders, then links and numbers the cells in
 * that order. Cell lookup, step distance, touch and brightness all work on the order picked there,
 * so they depend on it having run. Brightness is kept as two separate values, and the darker one
 * is applied.
 */
#include "battleview/board/stage_scene.h"

#include "battleview/board/cam_controller.h"
#include "battleview/board/cell.h"
#include "battleview/board/spline_root.h"
#include "frame/attach.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/scene/registry.h"
#include "platform/ui/input.h"

REGISTER_COMPONENT(uStageScene);

namespace {

/// Inside the stage the plain name means its own constants.
using CellType = E_CELL_TYPE;

// The list stores touch objects, so the cell is first turned into the same reference type to be
// comparable with its entries.
bool IsListed(const TouchObjectList& list, const Ref<uCell>& cell) {
    return std::ranges::find(list, Ref<iTouchObject>(cell)) != list.end();
}

}  // namespace

void uStageScene::Initialize(int aiPlayerUserID, const std::vector<int>& aCellTypeList) {
    CreateCameraSet();
    // An id other than 0 or 1 picks no order, so on a new scene the ring stays empty and later
    // loops over it do nothing.
    if (aiPlayerUserID == 0) mCellArray = _CWCellArray;
    if (aiPlayerUserID == 1) mCellArray = _CCWCellArray;

    // Calling front() on an empty vector is undefined, so an empty ring hands the home cell null
    // instead.
    const Ref<uCell> first = mCellArray.empty() ? nullptr : mCellArray.front();
    _CellHome->Initialize(_DEFINE::siStartCellID, first, first, CellType::eCT_HOME);
    _CellCenter->Initialize(_DEFINE::siCenterCellID, CellType::eCT_CENTER);
    if (_CellHide) _CellHide->Initialize(_DEFINE::siHideCellID, CellType::eCT_CENTER);
    // Linking needs the order picked above, because a cell's id is its index in mCellArray.
    LinkRing(aCellTypeList);

    AllCellTouchSelect(true);
    SetWorldBright(nullptr, 1, 1);
    SetShopControl(uShopControl::E_SHOP_ANI::eSA_STAND_CLOSE);
    if (_SplineRoot) _SplineRoot->Initialize();
}

void uStageScene::CreateCameraSet() {
    _CamController = InstantiateUnder<uCamController>("prefabEtc/prCameraSet", Object());
    _GameCamera = _CamController->Get3DCamera();
    AddCamera(_GameCamera);
}

void uStageScene::LinkRing(const std::vector<int>& aCellTypeList) {
    const int count = GetCellCount();
    // A wrong length is logged but does not stop the setup. With 24 cells and 20 types, cells 20
    // to 23 become eCT_NONE, and surplus types are ignored.
    if (aCellTypeList.size() != mCellArray.size())
        Debug::LogError(Format("uStageScene::Initialize // {0} cell types for {1} cells", aCellTypeList.size(), count));
    for (int i = 0; i < count; ++i) {
        // E_CELL_TYPE here is the struct nested in the class, while CellType is the global enum.
        // Only the bush value is carried over, so a list of 1, 2, 0 gives eCT_NONE, eCT_BUSH,
        // eCT_NONE.
        const bool bush = i < std::ssize(aCellTypeList) && aCellTypeList[i] == E_CELL_TYPE::eCT_BUSH;
        // The remainder closes the ring: with 24 cells, cell 23 gets (23 + 1) % 24 = 0 as its next
        // cell. An empty ring never gets here, so there is no division by zero.
        mCellArray[i]->Initialize(i, mCellArray[(i + 1) % count], bush ? CellType::eCT_BUSH : CellType::eCT_NONE);
    }
}

void uStageScene::Clear() {
    if (_CamController) _CamController->Clear();
    ClearCellEffect();
}

void uStageScene::ClearCellEffect() {
    _CellCenter->ClearEffectControl();
    for (const auto& cell : mCellArray) cell->ClearEffectControl();
}

Ref<uCell> uStageScene::GetCell(int aiCellID) const {
    Ref<uCell> cell;
    if (aiCellID == _DEFINE::siStartCellID) {
        cell = _CellHome;
    } else if (aiCellID == _DEFINE::siHideCellID) {
        Debug::LogWarning("Hide Cell ");
        cell = _CellHide;
    } else if (aiCellID == _DEFINE::siCenterCellID) {
        Debug::LogWarning("Center Cell ");
        cell = _CellCenter;
    } else if (_DEFINE::Verify::InArray(aiCellID, GetCellCount())) {
        cell = mCellArray[aiCellID];
    }
    // This also catches a known id whose cell is not set, such as the optional hide cell, so
    // callers must be ready for null.
    if (!cell && aiCellID != -1) Debug::Log(Format("sMGRStage::GetCell // Error Cell ID // {0}", aiCellID));
    return cell;
}

int uStageScene::GetCellDistCount(int aiCellID_A, int aiCellID_B) const {
    const int count = GetCellCount();
    if (aiCellID_A == aiCellID_B || count == 0) return 0;
    // Adding count keeps the difference positive for ring ids. With 24 cells, from 1 to 22 is 21
    // steps and from 22 to 1 is (1 - 22 + 24) % 24 = 3, so the distance is 3.
    const auto steps = [count](int from, int to) { return std::abs((to - from + count) % count); };
    return std::min(steps(aiCellID_A, aiCellID_B), steps(aiCellID_B, aiCellID_A));
}

int uStageScene::GetChangeCellID(int aiCellID, E_ROTATION_DIR aeCurrDir, E_ROTATION_DIR aeChangeDir) const {
    // The check comes before the arrays are indexed. An id it refuses is handed back unchanged.
    if (!_DEFINE::Verify::InArray(aiCellID, GetCellCount()) || aeCurrDir == aeChangeDir) return aiCellID;
    if (aeChangeDir == E_ROTATION_DIR::eRD_CW) return _CWCellArray[aiCellID]->CellID();
    if (aeChangeDir == E_ROTATION_DIR::eRD_CCW) return _CCWCellArray[aiCellID]->CellID();
    return aiCellID;
}

void uStageScene::SetWorldBright_System(const TouchObjectList* aTouchCellList, float afBright) {
    // Passing the stored impact value keeps that side as it was. With system at 0.5, an impact of
    // 0.3 shows 0.3, and raising impact back to 1 shows 0.5 again.
    SetWorldBright(aTouchCellList, afBright, mfImpactBright);
}

void uStageScene::SetWorldBright_Impact(const TouchObjectList* aTouchCellList, float afBright) {
    SetWorldBright(aTouchCellList, mfSystemBright, afBright);
}

void uStageScene::SetWorldBright(const TouchObjectList* aTouchCellList, float afSystemBright, float afImpactBright) {
    mfSystemBright = afSystemBright;
    mfImpactBright = afImpactBright;
    const float bright = std::min(afSystemBright, afImpactBright);
    Shader::SetGlobalFloat("_GlobalBrightness", bright);
    for (const auto& cell : mCellArray) {
        // Marks are worked out afresh on each call, so a null list unmarks the whole ring, even
        // when the marks came from the other setter.
        const bool offered = aTouchCellList && IsListed(*aTouchCellList, cell);
        cell->SetBright(offered ? 1 : bright);
        cell->SetSelEffect(offered);
    }
}

void uStageScene::AllCellTouchSelect(bool abFlag) {
    for (const auto& cell : mCellArray) cell->SetTouchSelect(abFlag);
}

void uStageScene::SetCellTouchSelect(const TouchObjectList& aTouchObjectList) {
    // This sets both states: cells not in the list are switched off, and an empty list switches
    // off the whole ring.
    for (const auto& cell : mCellArray) cell->SetTouchSelect(IsListed(aTouchObjectList, cell));
}

void uStageScene::SetShopControl(uShopControl::E_SHOP_ANI aShopAniType) {
    if (_ShopControl) _ShopControl->PlayShopAni(aShopAniType);
}

Ray uStageScene::GetGameCameraRay() const {
    return _GameCamera->ScreenPointToRay(Input::PointerPosition());
}

Vector3 uStageScene::WorldToScreenPos(Vector3 aPos) const {
    return _GameCamera->WorldToScreenPoint(aPos);
}
