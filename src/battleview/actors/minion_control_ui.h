// A minion's status box on screen: its attack, its health and its keywords.
#pragma once

#include "frame/object_pool.h"

class Label;
class Sprite;
class uActorStatus;
class uMinion;

class uMinionControlUI : public uObjectPoolParent<uMinionControlUI> {
public:
    void RefreshStatus(const uActorStatus& aActorStatus, int aiUserID);
    void RefreshStatus(const uMinion& aMinion);
    void UpdatePos(const Ref<SceneObject>& aTransName, const Ref<SceneObject>& aTransStatus);
    /// Right over that point of the board, without the offset.
    void UpdatePos(const Ref<SceneObject>& aTransName, float x, float y, float z);
    void SetBright(bool abIsBright);

    /// The next minion's first numbers are no change.
    void OnDisable() override { miBeforeAp = miBeforeHp = -1; }

private:
    Ref<SceneObject> _TransHead;
    Ref<Sprite> _SpriteTrigger, _SpriteDead, _SpriteArrival;
    Ref<SceneObject> _TransStatus;
    Ref<Sprite> _SpriteAp, _SpriteHp;
    Ref<Label> _LabelAp, _LabelHp;
    /// In the interface's units.
    Vector3 _Offset = kZero;

    int miApColorType = 0, miHpColorType = 0;
    int miBeforeAp = -1, miBeforeHp = -1;

    FIELDS(_TransHead, _SpriteTrigger, _SpriteDead, _SpriteArrival, _TransStatus, _SpriteAp, _SpriteHp, _LabelAp,
           _LabelHp, _Offset);
};
