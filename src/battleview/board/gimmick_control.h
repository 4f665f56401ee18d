// The marker on a cell that holds a gimmick.
#pragma once

#include "frame/object_pool.h"

class uEffectControl;

class uGimmickControl : public uObjectPoolParent<uGimmickControl> {
public:
    void Initialize(int aiUserID, int aiCellID, int aiGimmickUID, const std::string& astrResource);
    void Remove();

    Ref<SceneObject> Trans() const { return Object(); }
    int UserID() const { return miUserID; }
    int CellID() const { return miCellID; }
    int GimmickUID() const { return miGimmickUID; }

private:
    /// False once the effect has died out, and perhaps been handed to someone else.
    bool HoldsEffect() const;

    int miUserID = -1, miCellID = -1, miGimmickUID = -1;
    Ref<uEffectControl> mEffectControl;
    int miEffectID = 0;
};
