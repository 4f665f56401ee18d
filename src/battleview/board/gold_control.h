// A coin that jumps up where gold is gained.
#pragma once

#include "frame/object_pool.h"

class ClipPlayer;

class uGoldControl : public uObjectPoolParent<uGoldControl> {
public:
    /// Plays one of its animations and goes back to its pool.
    void PlayAction(Vector3 aPos, const Ref<SceneObject>& aTransParent);
    void ActionEnd() { ReturnObjectPool(); }

private:
    Routine CoAniEndCheck();

    Ref<ClipPlayer> _Ani;
    std::vector<std::string> _strAniNameArray;

    FIELDS(_Ani, _strAniNameArray);
};
