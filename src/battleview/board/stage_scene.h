// The root of a stage: its cells, numbered for the local player, its camera, its shop and its brightness.
#pragma once

#include "battleview/board/shop_control.h"
#include "frame/define.h"
#include "frame/scene/sub_scene.h"
#include "platform/render/camera_effects.h"

class uCamController;
class uSplineRoot;

class uStageScene : public uSubScene {
public:
    /// The values of a match's cell-type list.
    struct E_CELL_TYPE {
        static constexpr int eCT_STORE = 0, eCT_NORMAL = 1, eCT_BUSH = 2;
    };

    using uSubScene::Initialize;
    /// User 0 numbers the ring clockwise and user 1 the other way.
    void Initialize(int aiPlayerUserID, const std::vector<int>& aCellTypeList);
    void Clear() override;
    void ClearCellEffect();

    /// Empty for -1, and, with a line in the log, for any other id that names no cell.
    Ref<uCell> GetCell(int aiCellID) const;
    Ref<uCell> GetCenterCell() const { return _CellCenter; }
    int GetCellCount() const { return static_cast<int>(mCellArray.size()); }
    /// Steps along the shorter way.
    int GetCellDistCount(int aiCellID_A, int aiCellID_B) const;
    /// Translates a ring cell's id between the two orders.
    int GetChangeCellID(int aiCellID, E_ROTATION_DIR aeCurrDir, E_ROTATION_DIR aeChangeDir) const;

    // The darker of the two brightnesses holds. The listed cells, if any, stay bright and are marked.
    void SetWorldBright_System(const TouchObjectList* aTouchCellList, float afBright);
    void SetWorldBright_Impact(const TouchObjectList* aTouchCellList, float afBright);
    void SetWorldBright(const TouchObjectList* aTouchCellList, float afSystemBright, float afImpactBright);

    void AllCellTouchSelect(bool abFlag);
    void SetCellTouchSelect(const TouchObjectList& aTouchObjectList);
    void SetShopControl(uShopControl::E_SHOP_ANI aShopAniType);

    const std::string& GetBGMName() const { return _strBGMName; }
    Vector3 GetDiceCenter() const { return _TransDiceCenter->LocalPosition(); }
    Ref<uSplineRoot> GetSplineRoot() const { return _SplineRoot; }
    Ray GetGameCameraRay() const;
    Vector3 WorldToScreenPos(Vector3 aPos) const;

    template <class T>
    void SetPostProcessSetting(bool abIsEnabled) {
        if (_PostProcessVolume) _PostProcessVolume->SetEffectEnabled<T>(abIsEnabled);
    }

private:
    void CreateCameraSet();
    void LinkRing(const std::vector<int>& aCellTypeList);

    std::string _strBGMName;
    OptionalRef<PostProcessVolume> _PostProcessVolume;
    Ref<SceneObject> _TransDiceCenter;
    Ref<uCell> _CellHome, _CellCenter;
    OptionalRef<uCell> _CellHide;
    std::vector<Ref<uCell>> _CWCellArray, _CCWCellArray;
    OptionalRef<uShopControl> _ShopControl;
    OptionalRef<uSplineRoot> _SplineRoot;

    Ref<uCamController> _CamController;
    Ref<Camera> _GameCamera;
    std::vector<Ref<uCell>> mCellArray;
    float mfSystemBright = 1, mfImpactBright = 1;

    FIELDS(_strBGMName, _PostProcessVolume, _TransDiceCenter, _CellHome, _CellCenter, _CellHide, _CWCellArray,
           _CCWCellArray, _ShopControl, _SplineRoot);
};
