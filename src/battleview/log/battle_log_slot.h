// One portrait in the battle log's strip. Its entry is shown in full while the pointer is held on it.
#pragma once

#include "frame/object_pool.h"
#include "platform/anim/tween.h"

class Sprite;
class uBattleLog;
class uBattleLogUI;

class uBattleLogSlot : public uObjectPoolParent<uBattleLogSlot> {
public:
    /// The slot owns the entry from here on.
    void Initialize(std::shared_ptr<uBattleLog> aBattleLog, Ref<uBattleLogUI> aBattleLogUI,
                    const Ref<SceneObject>& aParent, Vector3 aLocalPosition);
    void ClearReturn();
    const std::shared_ptr<uBattleLog>& GetBattleLog() const { return mBattleLog; }
    void MoveY(float afDistance);

    void OnPress(bool abPressed);
    void OnDragOver();
    void OnDragOut();

private:
    void ShowPortrait();

    Ref<SceneObject> _Trans;
    Ref<Sprite> _SpritePortrait, _SpriteGlow;
    OptionalRef<SceneObject> _ObjIcon;

    std::shared_ptr<uBattleLog> mBattleLog;
    Ref<uBattleLogUI> mBattleLogUI;
    Tween mMove;

    FIELDS(_Trans, _SpritePortrait, _ObjIcon, _SpriteGlow);
    HANDLERS(OnPress, OnDragOver, OnDragOut);
};
