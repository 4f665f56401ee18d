// An effect that runs along the ring of cells.
#pragma once

#include "battleview/board/effects/effect_parent.h"
#include "battleview/board/spline_root.h"

class uEffectSplineMove : public uEffectParent {
public:
    NESTED_ENUM(E_SPLINE_DIR, eSD_CW, eSD_CCW);

    void EffectLoading() override;
    /// The cell is counted clockwise, whichever way the player numbers the ring.
    void PlayEffect(int aiCellID, bool abIsCheckDestroy);
    void Remove(bool abUnitRemoveEffect);

private:
    Routine CoUpdate_Time(Ref<uSplineRoot> aSpline);

    Ref<SceneObject> _pObjEffect;
    int _iStartCellOffset = 0;
    int _iMoveCellCount = 1;
    E_SPLINE_DIR _eSplineDirType = E_SPLINE_DIR::eSD_CW;
    float _fMoveTime = 1;
    bool _bRotation = true;

    Visual mEffect;
    uSplineRoot::NodeList mSplineNodeList;
    float mfCurrTime = 0;
    int miCurrIndex = 1;

    FIELDS(_pObjEffect, _iStartCellOffset, _iMoveCellCount, _eSplineDirType, _fMoveTime, _bRotation);
};
